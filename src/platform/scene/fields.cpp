/*
 * Turns template JSON into component members and copies those members from a component to its
 * clone. Read matches each JSON name to a declared field and calls its type-erased reader, which
 * ends in a ReadField overload. A value of the wrong kind goes to Fail, which throws with the path
 * that `where` has gathered on the way down.
 */
#include "platform/scene/fields.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/strings.h"

namespace plinkora {
namespace {

template <size_t Count>
std::array<float, Count> ReadNumbers(const FieldValue& value) {
  std::array<float, Count> numbers{};
  // A single number fills every slot: 8 read as Insets gives 8 on all four sides.
  if (value.json.is_number()) {
    numbers.fill(value.json.get<float>());
    return numbers;
  }
  if (!value.json.is_array() || value.json.size() != Count ||
      !std::all_of(value.json.begin(), value.json.end(), std::mem_fn(&Json::is_number))) {
    value.Fail(fmt::format("expected a number or a list of {}", Count));
  }
  return value.json.get<std::array<float, Count>>();
}

}  // namespace

void FieldValue::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}", where, problem));
}

std::string FieldValue::AsText() const {
  if (!json.is_string()) Fail("expected a text");
  return json.get<std::string>();
}

std::vector<FieldValue> FieldValue::AsList() const {
  if (!json.is_array()) Fail("expected a list");
  std::vector<FieldValue> items;
  for (const Json& item : json) {
    // The size before the push is the index of this item, so the first one is reported as [0].
    items.push_back({item, node, assets, fmt::format("{}[{}]", where, items.size())});
  }
  return items;
}

Node& FieldValue::AsNode() const {
  const std::string path = AsText();
  Node* found = &node;
  for (const std::string& step : Split(path, "/")) {
    if (step == ".") continue;
    // At the top of the scene parent() is null, so ".." fails there just as an unknown child does.
    found = step == ".." ? found->parent() : found->Find(step);
    if (found == nullptr) Fail(fmt::format("no node \"{}\"", path));
  }
  return *found;
}

void Fields::Read(const FieldValue& object) const {
  if (!object.json.is_object()) object.Fail("expected an object");
  for (const auto& [name, json] : object.json.get_ref<const Json::object_t&>()) {
    // Members that the object does not name keep their values. Those read before a failure stay
    // set.
    const FieldValue value{json, object.node, object.assets, object.where + "." + name};
    const auto field = std::ranges::find(fields_, name, &Field::name);
    if (field == fields_.end()) value.Fail("no such field");
    field->read(value, field->member);
  }
}

void Fields::CopyFrom(const Fields& original, const CloneMap& twins) const {
  // Fields are paired by position and their pointers are cast unchecked, so both lists must come
  // from the same DeclareFields of the same type.
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].copy(original.fields_.at(i).member, fields_[i].member, twins);
  }
}

void ReadField(const FieldValue& value, bool& out) {
  if (!value.json.is_boolean()) value.Fail("expected true or false");
  out = value.json.get<bool>();
}

void ReadField(const FieldValue& value, int& out) {
  // The range is tested as a double before narrowing, so 3000000000 is refused instead of
  // wrapping. A value written as 3.0 is refused too, since JSON holds it as a float.
  if (!value.json.is_number_integer() ||
      std::abs(value.json.get<double>()) > std::numeric_limits<int>::max()) {
    value.Fail("expected a whole number");
  }
  out = value.json.get<int>();
}

void ReadField(const FieldValue& value, float& out) {
  if (!value.json.is_number()) value.Fail("expected a number");
  out = value.json.get<float>();
}

void ReadField(const FieldValue& value, std::string& out) { out = value.AsText(); }

void ReadField(const FieldValue& value, Vec2& out) {
  const auto [x, y] = ReadNumbers<2>(value);
  out = {x, y};
}

void ReadField(const FieldValue& value, Insets& out) {
  const auto [left, bottom, right, top] = ReadNumbers<4>(value);
  out = {left, bottom, right, top};
}

void ReadField(const FieldValue& value, Color& out) {
  const std::optional<Color> color = Color::Parse(value.AsText());
  if (!color) value.Fail(R"(expected "#rrggbb" or "#rrggbbaa")");
  out = *color;
}

void ReadField(const FieldValue& value, Handle<Node>& out) { out = value.AsNode(); }

}  // namespace plinkora
