#include "common/data/json_mapping.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/strings.h"

namespace plinkora::common {
namespace {

[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& found) {
  throw std::runtime_error(fmt::format("expected {}, found {}", expected, found.type_name()));
}

template <class Integer>
void ReadInteger(const Json& in, Integer& value) {
  if (in.is_null()) return;
  std::optional<Integer> number;
  if (in.is_string()) number = ParseNumber<Integer>(in.get_ref<const std::string&>());
  if (in.is_number_integer()) number = ParseNumber<Integer>(in.dump());
  if (!number) ThrowMismatch(fmt::format("a whole number of {} bits", sizeof(Integer) * 8), in);
  value = *number;
}

const Json* FindMember(const Json& object, std::string_view name) {
  const Json* inOtherCase = nullptr;
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (key == name) return &value;
    if (key.size() == name.size() && ToLowerAscii(key) == ToLowerAscii(name)) inOtherCase = &value;
  }
  return inOtherCase;
}

}  // namespace

namespace json_detail {

std::string Dump(const std::function<void(Json&)>& write) {
  Json value;
  write(value);
  return DumpJson(value);
}

void Parse(std::string_view text, const Reader& read) {
  if (!Trim(text).empty()) read(ParseJson(text));
}

void MakeObject(Json& out) { out = Json::object(); }
void MakeArray(Json& out) { out = Json::array(); }
Json& AddMember(Json& object, std::string_view name) { return object[std::string(name)]; }
Json& AddElement(Json& array) { return array.emplace_back(); }

bool IsNull(const Json& value) { return value.is_null(); }

void ExpectObject(const Json& value) {
  if (!value.is_object()) ThrowMismatch("an object", value);
}

void ExpectText(const Json& value) {
  if (!value.is_string() && !value.is_null()) ThrowMismatch("a text", value);
}

void ReadMember(const Json& object, std::string_view name, const Reader& read) {
  const Json* member = FindMember(object, name);
  if (member == nullptr) return;
  try {
    read(*member);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
  }
}

void ReadElements(const Json& array, const Reader& read) {
  if (!array.is_array() && !array.is_null()) ThrowMismatch("an array", array);
  for (const Json& element : array) read(element);
}

}  // namespace json_detail

void WriteJson(Json& out, bool value) { out = value; }
void WriteJson(Json& out, int value) { out = value; }
void WriteJson(Json& out, int64_t value) { out = value; }
void WriteJson(Json& out, const std::string& value) { out = value; }

void WriteJson(Json& out, const TextMap& value) {
  out = Json::object();
  for (const auto& [name, text] : value) out[name] = text;
}

void ReadJson(const Json& in, bool& value) {
  if (in.is_null()) return;
  if (!in.is_boolean()) ThrowMismatch("true or false", in);
  value = in.get<bool>();
}

void ReadJson(const Json& in, int& value) { ReadInteger(in, value); }
void ReadJson(const Json& in, int64_t& value) { ReadInteger(in, value); }

void ReadJson(const Json& in, std::string& value) {
  if (in.is_number_integer()) {
    value = in.dump();
    return;
  }
  json_detail::ExpectText(in);
  if (in.is_string()) value = in.get<std::string>();
}

void ReadJson(const Json& in, TextMap& value) {
  if (in.is_null()) return;
  json_detail::ExpectObject(in);
  value = {};
  for (const auto& [name, member] : in.get_ref<const Json::object_t&>()) {
    std::string text;
    ReadJson(member, text);
    value.Set(name, std::move(text));
  }
}

}  // namespace plinkora::common
