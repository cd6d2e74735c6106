#include "common/data/text.h"

#include <algorithm>
#include <stdexcept>

namespace plinkora::common {

bool Contains(const TextList& list, std::string_view text) {
  return std::ranges::find(list, text) != list.end();
}

void AddOnce(TextList& list, const std::string& text) {
  if (!Contains(list, text)) list.push_back(text);
}

TextMap::TextMap(std::initializer_list<Entry> entries) {
  for (const auto& [name, value] : entries) Set(name, value);
}

const std::string* TextMap::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

void TextMap::Set(std::string name, std::string value) {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  if (found == entries_.end()) {
    entries_.emplace_back(std::move(name), std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void TextMap::SetAll(const TextMap& other) {
  for (const auto& [name, value] : other) Set(name, value);
}

bool TextMap::TryAdd(std::string name, std::string value) {
  if (Contains(name)) return false;
  entries_.emplace_back(std::move(name), std::move(value));
  return true;
}

void TextMap::Add(const std::string& name, std::string value) {
  if (!TryAdd(name, std::move(value))) {
    throw std::invalid_argument("there already is an entry named \"" + name + "\"");
  }
}

}  // namespace plinkora::common
