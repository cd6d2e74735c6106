/*
 * Serves ads from a downloaded list, playing only those whose video and icon are both on disk.
 * Load fetches the list until one is usable; CheckCache then collects the playable ads, reports
 * success if there are any, and lets NextLoad fetch the files of one incomplete ad. When those
 * downloads end, CompleteLoad calls CheckCache again, and the cycle goes on until the whole list
 * is cached. The downloads share loadAdUrl, loadIconUrl, loadId and mTotalLoading, so just one ad
 * is in flight at a time. Show picks a cached ad at random, and the runtime hears the outcome from
 * VideoShowOver or from a failed play.
 */
#include "framework/content/ads/vodiz_reward_video_inst.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "framework/content/ads/ad_assist_data.h"
#include "framework/content/ads/ad_runtime_base.h"
#include "framework/content/ads/ad_video_player.h"
#include "framework/runtime/collections/random_tool.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/core/web_request_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/telemetry/statistics/reporter_manager.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "platform/media/texture.h"
#include "platform/media/video_clip.h"

namespace plinkora::framework {
namespace {

constexpr std::string_view kPlayerTemplate = "VideoCanvas";
constexpr int kIconPixels = 72;

// The player is laid out for icons of 72 pixels square. A picture of another size gives its lower
// left square of that size, and where it is smaller the rest of the square stays clear.
TextureRef IconTexture(const Texture& picture) {
  auto icon = std::make_shared<Texture>(kIconPixels, kIconPixels);
  for (int y = 0; y < std::min(kIconPixels, picture.height()); ++y) {
    for (int x = 0; x < std::min(kIconPixels, picture.width()); ++x) {
      icon->SetPixel(x, y, picture.GetPixel(x, y));
    }
  }
  icon->Apply();
  return icon;
}

}  // namespace

std::string VodizRewardVideoInst::GetName(std::string_view url) {
  return AdUrlData::FileNameOf(url);
}

std::filesystem::path VodizRewardVideoInst::CacheFolder() {
  return Device::Instance().dataDir / "houseads";
}

std::filesystem::path VodizRewardVideoInst::GetLocalPath(std::string_view url) {
  return CacheFolder() / GetName(url);
}

// Videos are filed by ad id, while icons go by the file name taken from their URL.
std::filesystem::path VodizRewardVideoInst::GetLocalVideoPath(std::string_view id) {
  return CacheFolder() / fmt::format("{}.mp4", id);
}

bool VodizRewardVideoInst::HasCached(std::string_view url) {
  std::error_code error;
  // With the error code passed in, a missing folder or an unreadable path counts as not cached
  // instead of throwing.
  return std::filesystem::is_regular_file(GetLocalPath(url), error);
}

bool VodizRewardVideoInst::HasCachedVideo(std::string_view id) {
  std::error_code error;
  return std::filesystem::is_regular_file(GetLocalVideoPath(id), error);
}

AdVideoPlayer* VodizRewardVideoInst::player() const { return adPlayer.get(); }

void VodizRewardVideoInst::Load() {
  // The cache is looked at again, since a file that did not play is gone from it.
  if (mHasLoadConfig) {
    CheckCache();
    // CheckCache reports only success, so the empty case is answered here. A download it has
    // started can still report success later.
    if (mCacheList.empty()) runtime().OnAdLoadFailed(id);
    return;
  }
  ModuleHub::Web()
      .Request(AdAssistData::customAdUrl())
      .OnComplete(VeGameAction<const std::string&>(
          *this, [this](const std::string& text) { OnAdConfigCallback(text); }));
}

// A list that cannot be used is a failed load, so the runtime asks again after its reload delay.
void VodizRewardVideoInst::OnAdConfigCallback(const std::string& text) {
  if (text.empty()) return runtime().OnAdLoadFailed(id);
  try {
    mAdAllData = AdAllData::FromJson(text);
  } catch (const std::exception& error) {
    QLogger::LogEx(error, "The house-ad list is unreadable.");
    if (!mAdAllData) return runtime().OnAdLoadFailed(id);
  }
  if (mAdAllData->allAds.empty()) {
    QLogger::Error("The house-ad list holds no ads.");
    // With the list dropped and mHasLoadConfig still false, the next Load asks for it again.
    mAdAllData.reset();
    return runtime().OnAdLoadFailed(id);
  }
  mHasLoadConfig = true;
  CheckCache();
}

void VodizRewardVideoInst::CheckCache() {
  if (!mAdAllData) return;
  mCacheList.clear();
  for (const AdUrlData& ad : mAdAllData->allAds) {
    if (HasCachedVideo(ad.id) && HasCached(ad.icon)) mCacheList.push_back(ad);
  }
  if (!mCacheList.empty()) {
    LoadPlayer();
    runtime().OnAdLoadSuccess(id);
  }
  if (mCacheList.size() < mAdAllData->allAds.size()) NextLoad();
}

// Looks for the next ad with a file missing, from where the last search ended and round to it.
void VodizRewardVideoInst::NextLoad() {
  if (!mAdAllData || mTotalLoading > 0) return;
  loadAdUrl.clear();
  loadIconUrl.clear();
  const auto& ads = mAdAllData->allAds;
  const int count = static_cast<int>(ads.size());
  if (loadIndex >= count) loadIndex = 0;
  // With three ads and loadIndex 2 the search goes 2, 0, 1. CompleteLoad steps past the ad just
  // tried, so one that keeps failing does not hold back the others.
  for (int step = 0; step < count; ++step) {
    const int index = (loadIndex + step) % count;
    const AdUrlData& ad = ads[static_cast<size_t>(index)];
    const bool videoMissing = !HasCachedVideo(ad.id);
    const bool iconMissing = !HasCached(ad.icon);
    if (!videoMissing && !iconMissing) continue;
    loadIndex = index;
    if (videoMissing) {
      loadAdUrl = ad.url;
      loadId = ad.id;
      ++mTotalLoading;
    }
    if (iconMissing) {
      loadIconUrl = ad.icon;
      ++mTotalLoading;
    }
    // Both counts are raised before either request goes out, so a request answered at once cannot
    // complete the load while its partner is still due.
    if (videoMissing) RequestLater(loadAdUrl, true);
    if (iconMissing) RequestLater(loadIconUrl, false);
    return;
  }
}

void VodizRewardVideoInst::RequestLater(const std::string& url, bool video) {
  if (!mFailedUrls.ContainsKey(url)) return Request(url, video);
  const int last = static_cast<int>(mAdReloadTime.size()) - 1;
  // Each wait moves one step along the delays and the last one repeats: with four entries the
  // indexes run 0, 1, 2, 3, 3. All failed URLs share this index, and mAdReloadTime must not be
  // empty.
  if (mRetryIndex > last) mRetryIndex = last;
  const auto delay = static_cast<float>(mAdReloadTime[static_cast<size_t>(mRetryIndex++)]);
  // The url passed in refers to a member, so the timer's action keeps its own copy.
  ModuleHub::Timer().WaitGameSecond(
      delay, VeGameAction<>(*this, [this, url, video] { Request(url, video); }));
}

void VodizRewardVideoInst::Request(const std::string& url, bool video) {
  auto done = video ? VeGameAction<const std::string*>(
                          *this, [this](const std::string* bytes) { OnDataCallback(bytes); })
                    : VeGameAction<const std::string*>(
                          *this, [this](const std::string* bytes) { OnIconCallback(bytes); });
  ModuleHub::Web().Request(url).SetTimeOut(kDownloadSeconds).OnComplete(std::move(done));
}

void VodizRewardVideoInst::OnDataCallback(const std::string* bytes) {
  --mTotalLoading;
  // A reply that does not look like an MP4 is treated like no reply, so it is not written to the
  // cache.
  const bool fine = bytes && VideoClip::LooksLikeMp4(*bytes);
  Downloaded(fine ? bytes : nullptr, GetLocalVideoPath(loadId), loadAdUrl, "加载AdURL失败 ");
}

void VodizRewardVideoInst::OnIconCallback(const std::string* bytes) {
  --mTotalLoading;
  const bool fine = bytes && Texture::Decode(*bytes) != nullptr;
  Downloaded(fine ? bytes : nullptr, GetLocalPath(loadIconUrl), loadIconUrl, "加载IconURL失败 ");
}

// Written beside and renamed, so that a file in the cache is always whole.
void VodizRewardVideoInst::Downloaded(const std::string* bytes, const std::filesystem::path& path,
                                      const std::string& url, std::string_view failure) {
  if (bytes && WriteFile(path, *bytes)) {
    mFailedUrls.Remove(url);
    // The delays start over only when no URL is left in failure.
    if (mFailedUrls.empty()) mRetryIndex = 0;
  } else {
    QLogger::Error(fmt::format("{}{}", failure, url));
    mFailedUrls.Set(url, true);
  }
  // This stays last: CompleteLoad can lead to NextLoad, which clears the very string that url
  // refers to. Failures come here too, so the search moves on after them.
  if (mTotalLoading <= 0) CompleteLoad();
}

void VodizRewardVideoInst::CompleteLoad() {
  ++loadIndex;
  CheckCache();
}

void VodizRewardVideoInst::LoadPlayer() {
  if (adPlayer) return;
  Node& canvas = Resources::Instance().Instantiate(kPlayerTemplate);
  canvas.SetName(std::string(kPlayerTemplate));
  adPlayer = canvas.GetComponentInChildren<AdVideoPlayer>();
  canvas.SetActive(false);
  if (!adPlayer) QLogger::ToEx("The template VideoCanvas has no AdVideoPlayer.");
}

void VodizRewardVideoInst::Show() {
  LoadPlayer();
  Report(kShowEvent);
  RandomPlay();
}

void VodizRewardVideoInst::RandomPlay() {
  if (mCacheList.empty()) QLogger::ToEx("No house ad is cached.");
  const int count = static_cast<int>(mCacheList.size());
  const AdUrlData& ad = mCacheList[static_cast<size_t>(RandomTool::Range(0, count))];
  const auto video = GetLocalVideoPath(ad.id);
  // True means the show is under way; VideoShowOver answers the runtime when the viewer closes the
  // player.
  if (adPlayer->PlayWithUrl(video, IconOf(ad), ad.target,
                            VeGameAction<>(*this, [this] { VideoShowOver(); }))) {
    return;
  }
  // A cached file that does not play is downloaded again; the viewer saw nothing to be paid for.
  std::error_code error;
  // The next CheckCache then finds the video missing and leaves the ad out until it is fetched.
  // With the error code, a file that cannot be removed does not stop the report below.
  std::filesystem::remove(video, error);
  runtime().OnAdFailedToPlay();
}

SpriteRef VodizRewardVideoInst::IconOf(const AdUrlData& ad) {
  const std::string name = GetName(ad.icon);
  if (const SpriteRef* known = mIconDic.Find(name)) return *known;
  const auto bytes = ReadFile(GetLocalPath(ad.icon));
  const TextureRef picture = bytes ? Texture::Decode(*bytes) : nullptr;
  SpriteRef sprite = picture ? Sprite::FromTexture(IconTexture(*picture), name) : nullptr;
  // Only a good sprite is remembered, so an icon that does not decode is tried again at the ad's
  // next show. Until then the ad plays with a null icon.
  if (sprite) mIconDic.Set(name, sprite);
  return sprite;
}

void VodizRewardVideoInst::VideoShowOver() {
  // The result is set before FinishShow, as no separate reward or close report is sent for this
  // show.
  mShowResult = AdAssistData::standard | AdShowResult::ReceivedReward;
  Report(kRewardEvent);
  runtime().FinishShow();
}

// A reporter that fails (its batch file cannot be written) is logged: it must not cost the viewer
// the show, nor leave the show unanswered.
void VodizRewardVideoInst::Report(std::string_view event) {
  QLogger::Guard([&] { VellixApp::Reporter().Send(std::string(event)); });
}

}  // namespace plinkora::framework
