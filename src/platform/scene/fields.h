#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/json.h"
#include "platform/scene/node.h"

namespace plinkora {

class AssetSource;
class Fields;

// One value of a template, with what is needed to resolve it and to say where it is wrong.
struct FieldValue {
  // Throws an error that names the file, the node and the member.
  [[noreturn]] void Fail(std::string_view problem) const;
  std::string AsText() const;
  std::vector<FieldValue> AsList() const;
  // A path from the component's own node: "Icon", "../Label", or "." for the node itself.
  Node& AsNode() const;

  const Json& json;
  Node& node;
  AssetSource& assets;
  std::string where;
};

// From the nodes and components of a tree to their twins in its clone.
using CloneMap = std::unordered_map<const Owner*, Owner*>;

// The members of a component that templates set and clones copy; this takes the place of
// reflection. A member may be any type with a ReadField, a vector of such, or a struct with a
// DeclareFields of its own.
//
//   void Multi::DeclareFields(Fields& fields) {
//     Behaviour::DeclareFields(fields);
//     fields.Add("maxRotation", maxRotation);
//   }
class Fields {
 public:
  template <class T>
  void Add(std::string_view name, T& member);

  // Sets the members that a JSON object names, and fails on a name that is none of them.
  void Read(const FieldValue& object) const;
  void CopyFrom(const Fields& original, const CloneMap& twins) const;

 private:
  struct Field {
    std::string_view name;
    void* member;
    void (*read)(const FieldValue&, void*);
    void (*copy)(void*, void*, const CloneMap&);
  };
  std::vector<Field> fields_;
};

// An enumeration becomes a field type through a function beside it:
//   constexpr auto EnumNames(Side) { return std::array{EnumName{"left", Side::Left}, ...}; }
template <class Enum>
struct EnumName {
  std::string_view name;
  Enum value;
};
template <class Enum>
EnumName(const char*, Enum) -> EnumName<Enum>;

template <class T>
concept HasFields = requires(T value, Fields fields) {
  value.DeclareFields(fields);
};

void ReadField(const FieldValue& value, bool& out);
void ReadField(const FieldValue& value, int& out);
void ReadField(const FieldValue& value, float& out);
void ReadField(const FieldValue& value, std::string& out);
// [x, y], or one number for both.
void ReadField(const FieldValue& value, Vec2& out);
// [left, bottom, right, top], or one number for all four.
void ReadField(const FieldValue& value, Insets& out);
// "#rrggbb" or "#rrggbbaa".
void ReadField(const FieldValue& value, Color& out);
void ReadField(const FieldValue& value, Handle<Node>& out);

template <class T>
void ReadField(const FieldValue& value, Handle<T>& out) {
  out = value.AsNode().GetComponent<T>();
  if (!out) value.Fail("that node lacks the component");
}

template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(const FieldValue& value, Enum& out) {
  const std::string text = value.AsText();
  std::string known;
  for (const auto& each : EnumNames(out)) {
    if (each.name == text) {
      out = each.value;
      return;
    }
    known.append(" ").append(each.name);
  }
  value.Fail("expected one of:" + known);
}

template <HasFields T>
void ReadField(const FieldValue& value, T& out) {
  Fields fields;
  out.DeclareFields(fields);
  fields.Read(value);
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& out) {
  out.clear();
  for (const FieldValue& item : value.AsList()) ReadField(item, out.emplace_back());
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& out) {
  ReadField(value, out.emplace());
}

template <class T>
void CopyField(T& from, T& to, const CloneMap& twins) {
  if constexpr (HasFields<T>) {
    Fields original;
    Fields copy;
    from.DeclareFields(original);
    to.DeclareFields(copy);
    copy.CopyFrom(original, twins);
  } else {
    to = from;
  }
}

template <class T>
void CopyField(Handle<T>& from, Handle<T>& to, const CloneMap& twins) {
  const auto twin = twins.find(from.get());
  to = twin == twins.end() ? from.get() : static_cast<T*>(twin->second);
}

template <class T>
void CopyField(std::vector<T>& from, std::vector<T>& to, const CloneMap& twins) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], twins);
}

template <class T>
void Fields::Add(std::string_view name, T& member) {
  fields_.push_back(
      {name, &member,
       [](const FieldValue& value, void* out) { ReadField(value, *static_cast<T*>(out)); },
       [](void* from, void* to, const CloneMap& twins) {
         CopyField(*static_cast<T*>(from), *static_cast<T*>(to), twins);
       }});
}

}  // namespace plinkora
