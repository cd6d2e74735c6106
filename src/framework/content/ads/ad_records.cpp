/*
 * Reads the house-ad list from JSON and gives the ad records their few helpers. FromJson rejects a
 * text of the wrong overall shape with an exception, but handles the ads one by one through
 * CheckedAd, so a bad ad costs only itself.
 */
#include "framework/content/ads/ad_records.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/json.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string Member(const Json& ad, const char* name) {
  const auto found = ad.find(name);
  // Checking the type here keeps the JSON library's own exceptions from being thrown by get; they
  // do not derive from std::runtime_error and would pass the handler in FromJson.
  if (found == ad.end() || !found->is_string()) {
    throw std::runtime_error(fmt::format("the member \"{}\" is missing or not a text", name));
  }
  return found->get<std::string>();
}

// Its id and icon become file names in the cache, and its addresses are fetched or opened, so an
// ad that could reach anything else is refused.
AdUrlData CheckedAd(const Json& ad) {
  if (!ad.is_object()) throw std::runtime_error("an ad is not an object");
  AdUrlData data{.id = Member(ad, "id"),
                 .url = Member(ad, "url"),
                 .icon = Member(ad, "icon"),
                 .target = Member(ad, "target")};
  // The video is cached under the id, so the last part of its address needs no such check, unlike
  // the icon's.
  if (!IsPlainFileName(data.id)) throw std::runtime_error("its id is no plain file name");
  if (!IsPlainFileName(AdUrlData::FileNameOf(data.icon))) {
    throw std::runtime_error("its icon address names no plain file");
  }
  for (const std::string* url : {&data.url, &data.icon, &data.target}) {
    if (!IsWebAddress(*url)) throw std::runtime_error("an address is neither http nor https");
  }
  return data;
}

}  // namespace

const AdImpressionData AdImpressionData::instance;

std::string AdUrlData::FileNameOf(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  return std::string(url.substr(url.rfind('/') + 1));
}

AdAllData AdAllData::FromJson(const std::string& text) {
  const Json json = ParseJson(text);
  const auto ads = json.is_object() ? json.find("allAds") : json.end();
  // For a text that is no object the iterator is just a placeholder; testing is_object first keeps
  // it from being read.
  if (!json.is_object() || ads == json.end() || !ads->is_array()) {
    throw std::runtime_error("the house-ad list has no array \"allAds\"");
  }
  AdAllData list;
  for (const Json& ad : *ads) {
    try {
      list.allAds.push_back(CheckedAd(ad));
    } catch (const std::runtime_error& error) {
      QLogger::Error(fmt::format("A house ad is left out: {}.", error.what()));
    }
  }
  return list;
}

std::string OfferWallShowData::ToString() const {
  return fmt::format("isError={} credits {} totalCredits {}", isError ? "True" : "False", credits,
                     totalCredits);
}

}  // namespace plinkora::framework
