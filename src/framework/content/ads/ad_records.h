#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/ads/ad_types.h"

namespace plinkora::framework {

struct AdLoadParam {
  std::string customId;
};

// Handed through a show to the unit.
struct AdShowParam {
  std::string customData;
  std::string placement;
};

// One of the product's own video ads.
struct AdUrlData {
  // The file-name part of an address, without its query.
  static std::string FileNameOf(std::string_view url);

  // Also the name of the cached video file.
  std::string id;
  std::string url;
  std::string icon;
  // Opened when the viewer taps the ad.
  std::string target;
};

// The list of house ads, {"allAds":[{"id":…, "url":…, "icon":…, "target":…}, …]}.
struct AdAllData {
  // Throws std::runtime_error when the text is not such a list, or an ad in it could reach a file
  // or an address it has no business with.
  static AdAllData FromJson(const std::string& text);

  std::vector<AdUrlData> allAds;
};

struct OfferWallShowData {
  // As in "isError=False credits 10 totalCredits 30".
  std::string ToString() const;

  bool isError = false;
  std::string credits;
  std::string totalCredits;
};

// What a network may say of an impression. Nothing fills it yet.
struct AdImpressionData {
  static const AdImpressionData instance;

  std::string revalue = "0";
  std::string networkName = "NONE";
  std::string groupId = "NONE";
  std::string placementId = "NONE";
  std::string unitId = "NONE";
  std::string rawData;
  AdType showType = AdType::None;
};

}  // namespace plinkora::framework
