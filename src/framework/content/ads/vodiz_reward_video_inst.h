#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/ads/ad_inst.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "platform/media/sprite.h"

namespace plinkora::framework {

class AdVideoPlayer;

// The fallback rewarded unit: the product's own video ads. It fetches their list, downloads each
// ad's video and icon into a cache folder one ad at a time, and plays a random cached one in its
// own player. It counts as loaded once one ad is cached, and as cached only what was written
// whole.
class VodizRewardVideoInst final : public AdInst {
 public:
  static constexpr int kDownloadSeconds = 120;
  static constexpr std::string_view kShowEvent = "qovu_ads_show";
  static constexpr std::string_view kRewardEvent = "qovu_ads_receive_reward";

  void Load() override;
  void Show() override;

  void OnAdConfigCallback(const std::string& text);
  void CheckCache();
  void NextLoad();
  void OnDataCallback(const std::string* bytes);
  void OnIconCallback(const std::string* bytes);
  void CompleteLoad();
  void LoadPlayer();
  void RandomPlay();
  void VideoShowOver();

  // The file-name part of an address.
  static std::string GetName(std::string_view url);
  // Where the ads are cached, a folder of their own in the data folder.
  static std::filesystem::path CacheFolder();
  static std::filesystem::path GetLocalPath(std::string_view url);
  static std::filesystem::path GetLocalVideoPath(std::string_view id);
  static bool HasCached(std::string_view url);
  static bool HasCachedVideo(std::string_view id);

  const std::vector<AdUrlData>& cacheList() const { return mCacheList; }
  AdVideoPlayer* player() const;

 private:
  void Report(std::string_view event);
  // A download that failed before waits, with growing pauses, before it is tried again.
  void RequestLater(const std::string& url, bool video);
  void Request(const std::string& url, bool video);
  void Downloaded(const std::string* bytes, const std::filesystem::path& path,
                  const std::string& url, std::string_view failure);
  SpriteRef IconOf(const AdUrlData& ad);

  std::optional<AdAllData> mAdAllData;
  Handle<AdVideoPlayer> adPlayer;
  std::vector<AdUrlData> mCacheList;
  int mTotalLoading = 0;
  std::string loadAdUrl;
  std::string loadId;
  std::string loadIconUrl;
  int loadIndex = 0;
  ExDictionary<std::string, SpriteRef> mIconDic;
  bool mHasLoadConfig = false;
  // Addresses whose last download failed.
  ExDictionary<std::string, bool> mFailedUrls;
  int mRetryIndex = 0;
};

}  // namespace plinkora::framework
