#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plinkora::common {

// A text of a stored or sent record, where null and "" are written differently.
using OptionalText = std::optional<std::string>;
using TextList = std::vector<std::string>;

inline bool IsEmpty(const OptionalText& text) { return !text || text->empty(); }

bool Contains(const TextList& list, std::string_view text);
// Appends the text unless the list has it.
void AddOnce(TextList& list, const std::string& text);

// Texts by name, in the order they were added. Names are compared exactly. Made for the handful
// of entries that an event or a request has: look-ups are linear.
class TextMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  TextMap() = default;
  TextMap(std::initializer_list<Entry> entries);

  // Null when there is no such entry.
  const std::string* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  // An entry that is replaced keeps its place.
  void Set(std::string name, std::string value);
  void SetAll(const TextMap& other);
  // Leaves an existing entry alone and returns false.
  bool TryAdd(std::string name, std::string value);
  // Throws std::invalid_argument when the name is taken.
  void Add(const std::string& name, std::string value);

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  using value_type = Entry;
  using const_iterator = std::vector<Entry>::const_iterator;
  friend bool operator==(const TextMap&, const TextMap&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace plinkora::common
