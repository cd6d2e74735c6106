/*
 * Keeps one JSON tree of settings, read from a defaults file with the overlay files merged into it
 * in order, so that a later overlay wins. Lay notes which file set each member it visits, and
 * Reject looks that note up to name the file in its error, or the defaults file when there is
 * none. The getters reach a value through Get, then check its type.
 */
#include "platform/io/app_settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/engine_owned.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"

namespace plinkora {
namespace {

// The throws inside the try block are caught just below, where the file's path is put in front of
// their message.
Json ReadObject(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot be read");
    Json json = ParseJson(*text);
    if (!json.is_object()) throw std::runtime_error("expected a JSON object");
    return json;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

AppSettings::AppSettings(const std::filesystem::path& defaults,
                         const std::vector<std::filesystem::path>& overlays)
    : root_(std::make_unique<Json>(ReadObject(defaults))), defaultsFile_(defaults.string()) {
  for (const auto& file : overlays) Lay(*root_, ReadObject(file), "", file.string());
}

AppSettings::~AppSettings() = default;

AppSettings& AppSettings::Instance() { return Installed<AppSettings>(); }

void AppSettings::Lay(Json& base, const Json& overlay, const std::string& prefix,
                      const std::string& file) {
  for (const auto& [name, value] : overlay.get_ref<const Json::object_t&>()) {
    const std::string member = prefix + name;
    // Noted before the checks, so that a refusal below names this overlay and not the defaults.
    fileByMember_[member] = file;
    if (!base.contains(name)) Reject(member, "no such setting");
    Json& target = base[name];
    // JSON has one type name for all numbers, so 1.5 may be laid over 1 here; GetInt is what
    // refuses it later.
    if (std::string_view(target.type_name()) != value.type_name()) {
      Reject(member, fmt::format("expected a JSON {}", target.type_name()));
    }
    // An empty default is a map for the user to fill.
    if (target.is_object() && !target.empty()) {
      Lay(target, value, member + ".", file);
    } else {
      target = value;
    }
  }
}

// "backend.url" steps from the root to "backend" and then to "url". `contains` is false on
// anything but an object, so a path that runs on past a text ends as missing too. The reference
// points into the tree and lasts as long as this object.
const Json& AppSettings::Get(std::string_view member) const {
  const Json* value = root_.get();
  for (const std::string& name : Split(member, ".")) {
    if (!value->contains(name)) Reject(member, "missing");
    value = &value->at(name);
  }
  return *value;
}

std::string AppSettings::GetString(std::string_view member) const {
  const Json& value = Get(member);
  if (!value.is_string()) Reject(member, "expected a text");
  return value.get<std::string>();
}

bool AppSettings::GetBool(std::string_view member) const {
  const Json& value = Get(member);
  if (!value.is_boolean()) Reject(member, "expected true or false");
  return value.get<bool>();
}

int64_t AppSettings::GetInt(std::string_view member) const {
  const Json& value = Get(member);
  if (!value.is_number_integer()) Reject(member, "expected a whole number");
  return value.get<int64_t>();
}

// With the choices "low" and "high", the text "high" gives 1, so the order of the choices matters
// to the caller.
size_t AppSettings::GetChoice(std::string_view member,
                              std::initializer_list<std::string_view> choices) const {
  const auto* found = std::ranges::find(choices, GetString(member));
  if (found == choices.end()) {
    Reject(member, fmt::format("expected one of \"{}\"", fmt::join(choices, "\", \"")));
  }
  return found - choices.begin();
}

void AppSettings::Reject(std::string_view member, std::string_view problem) const {
  const auto overlay = fileByMember_.find(member);
  const std::string& file = overlay == fileByMember_.end() ? defaultsFile_ : overlay->second;
  throw std::runtime_error(fmt::format("{}: {}: {}", file, member, problem));
}

}  // namespace plinkora
