/*
 * Scans JSON text in one pass, without building it, and throws when nesting, members or values
 * pass their limits.
 */
#include "platform/core/json_limits.h"

#include <stdexcept>
#include <vector>

namespace plinkora {

void CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
  std::vector<size_t> memberCounts;
  size_t values = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      // After an escape c is still the backslash, so an escaped quote does not end the string.
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++values;
      memberCounts.push_back(0);
      if (memberCounts.size() > limits.maxDepth) {
        throw std::runtime_error("JSON is nested too deeply");
      }
    } else if (memberCounts.empty()) {
      // Keeps a stray closing bracket from popping an empty list.
      continue;
    } else if (c == ']' || c == '}') {
      memberCounts.pop_back();
    } else if (c == ',') {
      // A container and each comma inside it count one, so [1,2] counts 2.
      ++values;
    } else if (c == ':' && ++memberCounts.back() > limits.maxMembers) {
      throw std::runtime_error("a JSON object has too many members");
    }
  }
  if (values > limits.maxValues) throw std::runtime_error("JSON has too many values");
}

}  // namespace plinkora
