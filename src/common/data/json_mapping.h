#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/text.h"
#include "platform/core/json.h"

// Records to and from JSON. A record lists its members once, in the order they are written:
//
//   struct Asset {
//     static void MapJson(auto& self, auto& member) {
//       member("code", self.Code);
//       member("value", self.Value);
//     }
//     OptionalText Code;
//     int64_t Value = 0;
//   };
//
// Reading matches names without regard to case and skips members it does not know. A member that
// is missing keeps its default, and so does a null one unless it is a std::optional. Peers write
// ids and scores either way, so a whole number reads as a text and a text of digits as a number.
// Any other mismatch throws std::runtime_error.
namespace plinkora::common {

// Wraps a text member for which a number will not do: `member("name", TextOnly{self.Name})`.
template <class Field>
struct TextOnly {
  Field& field;
};
template <class Field>
TextOnly(Field&) -> TextOnly<Field>;

// Everything that needs the whole JSON library lies behind these functions.
namespace json_detail {

using Reader = std::function<void(const Json&)>;

std::string Dump(const std::function<void(Json&)>& write);
void Parse(std::string_view text, const Reader& read);

void MakeObject(Json& out);
void MakeArray(Json& out);
Json& AddMember(Json& object, std::string_view name);
Json& AddElement(Json& array);

bool IsNull(const Json& value);
void ExpectObject(const Json& value);
void ExpectText(const Json& value);
void ReadMember(const Json& object, std::string_view name, const Reader& read);
void ReadElements(const Json& array, const Reader& read);

struct AnyMember {
  void operator()(std::string_view /*name*/, const auto& /*field*/) const {}
};

}  // namespace json_detail

template <class T>
concept JsonRecord = requires(T& record, json_detail::AnyMember& member) {
  T::MapJson(record, member);
};

void WriteJson(Json& out, bool value);
void WriteJson(Json& out, int value);
void WriteJson(Json& out, int64_t value);
void WriteJson(Json& out, const std::string& value);
void WriteJson(Json& out, const TextMap& value);
template <class T>
void WriteJson(Json& out, const std::optional<T>& value);
template <class T>
void WriteJson(Json& out, const std::vector<T>& values);
template <class T>
void WriteJson(Json& out, const TextOnly<T>& value);
template <JsonRecord T>
void WriteJson(Json& out, const T& record);

void ReadJson(const Json& in, bool& value);
void ReadJson(const Json& in, int& value);
void ReadJson(const Json& in, int64_t& value);
void ReadJson(const Json& in, std::string& value);
void ReadJson(const Json& in, TextMap& value);
template <class T>
void ReadJson(const Json& in, std::optional<T>& value);
template <class T>
void ReadJson(const Json& in, std::vector<T>& values);
template <class T>
void ReadJson(const Json& in, TextOnly<T>& value);
template <JsonRecord T>
void ReadJson(const Json& in, T& record);

// Compact text.
template <class T>
std::string ToJson(const T& value) {
  return json_detail::Dump([&](Json& out) { WriteJson(out, value); });
}

// Nothing for a blank text or the literal null. Throws std::runtime_error for any other text that
// is not a T.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  std::optional<T> value;
  json_detail::Parse(text, [&](const Json& in) { ReadJson(in, value); });
  return value;
}

template <class T>
void WriteJson(Json& out, const std::optional<T>& value) {
  if (value) WriteJson(out, *value);
}

template <class T>
void WriteJson(Json& out, const std::vector<T>& values) {
  json_detail::MakeArray(out);
  for (const T& value : values) WriteJson(json_detail::AddElement(out), value);
}

template <class T>
void WriteJson(Json& out, const TextOnly<T>& value) {
  WriteJson(out, value.field);
}

template <JsonRecord T>
void WriteJson(Json& out, const T& record) {
  json_detail::MakeObject(out);
  const auto member = [&out](std::string_view name, const auto& field) {
    WriteJson(json_detail::AddMember(out, name), field);
  };
  T::MapJson(record, member);
}

template <class T>
void ReadJson(const Json& in, std::optional<T>& value) {
  value.reset();
  if (!json_detail::IsNull(in)) ReadJson(in, value.emplace());
}

template <class T>
void ReadJson(const Json& in, std::vector<T>& values) {
  values.clear();
  json_detail::ReadElements(in, [&](const Json& each) { ReadJson(each, values.emplace_back()); });
}

template <class T>
void ReadJson(const Json& in, TextOnly<T>& value) {
  json_detail::ExpectText(in);
  ReadJson(in, value.field);
}

template <JsonRecord T>
void ReadJson(const Json& in, T& record) {
  if (json_detail::IsNull(in)) return;
  json_detail::ExpectObject(in);
  const auto member = [&in](std::string_view name, auto&& field) {
    json_detail::ReadMember(in, name, [&field](const Json& value) { ReadJson(value, field); });
  };
  T::MapJson(record, member);
}

}  // namespace plinkora::common
