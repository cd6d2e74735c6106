/*
 * Reads the manifest's JSON into a map from a bundle's name to the names it needs, and answers
 * look-ups from that map. Parse is all or nothing: one bad entry rejects the whole text, so no
 * partly filled manifest gets out.
 */
#include "platform/io/bundle_manifest.h"

#include <algorithm>
#include <deque>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace plinkora {

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text) {
  const auto fail = [](std::string_view reason) {
    Log::Warning(fmt::format("the bundle manifest is unreadable: {}", reason));
    return std::nullopt;
  };
  const std::optional<Json> json = TryParseJson(text);
  // The key must be known to exist before the const operator[] below, which cannot insert a
  // missing one.
  if (!json || !json->is_object() || !json->contains("bundles")) return fail("no list of bundles");
  const Json& bundles = (*json)["bundles"];
  if (!bundles.is_object()) return fail("no list of bundles");
  BundleManifest manifest;
  for (const auto& [name, needs] : bundles.items()) {
    if (!needs.is_array()) return fail(fmt::format("\"{}\" lists no bundles", name));
    auto& list = manifest.needs_[name];
    for (const Json& need : needs) {
      if (!need.is_string())
        return fail(fmt::format("\"{}\" lists a bundle that is no name", name));
      list.push_back(need.get<std::string>());
    }
  }
  return manifest;
}

std::vector<std::string> BundleManifest::GetDirectDependencies(std::string_view bundle) const {
  const auto found = needs_.find(bundle);
  return found == needs_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view bundle) const {
  std::vector<std::string> all;
  // The search goes breadth first, with the bundle itself seen from the start. If a needs b and c,
  // and b needs a and d, the queue runs a, b, c, d; a is skipped when b names it, and the result
  // is b, c, d.
  std::set<std::string, std::less<>> seen{std::string(bundle)};
  std::deque<std::string> next{std::string(bundle)};
  while (!next.empty()) {
    for (const std::string& need : GetDirectDependencies(next.front())) {
      if (!seen.insert(need).second) continue;
      all.push_back(need);
      next.push_back(need);
    }
    next.pop_front();
  }
  return all;
}

}  // namespace plinkora
