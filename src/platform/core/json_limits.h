#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

namespace plinkora {

// How much JSON is safe to handle. Copying and printing recurse, so deep nesting would overflow the
// stack; and an object that keeps its order finds members by search, so a huge one would stall the
// frame. ParseJson applies these defaults.
struct JsonLimits {
  size_t maxDepth = 100;
  // Of any one object.
  size_t maxMembers = 10'000;
  // The members and elements of the whole text.
  size_t maxValues = std::numeric_limits<size_t>::max();
};

// One cheap pass that builds nothing. Throws std::runtime_error saying which limit is exceeded.
void CheckJsonLimits(std::string_view text, const JsonLimits& limits = {});

}  // namespace plinkora
