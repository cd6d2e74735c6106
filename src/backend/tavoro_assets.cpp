/*
 * Keeps the user's wallet and behaviour record in local storage, each loaded on first use and then
 * held in memory. Asset changes are made on the held wallet and written back whole. The
 * asset-changed generator subscribes to that same object, and an intercept gives event reporting a
 * way to read it. Attribution is recorded here too and saved with the rest of the client's data.
 */
#include <functional>

#include "backend/tavoro.h"
#include "common/events/event_intercepts.h"
#include "common/events/log_event_reporter.h"
#include "common/storage/local_storage.h"

namespace plinkora::backend {
namespace {

class TavoroAssetAccessor final : public common::IAssetAccessor {
 public:
  explicit TavoroAssetAccessor(Tavoro& tavoro) : tavoro_(tavoro) {}

  // Reads the wallet at call time, so the caller gets the balances of that moment in a list of its
  // own.
  std::vector<common::Asset> GetAssets() override { return tavoro_->GetUserAsset().Assets; }

 private:
  Handle<Tavoro> tavoro_;
};

}  // namespace

int64_t Tavoro::AddAsset(const std::string& code, int64_t value) {
  const int64_t balance = GetUserAsset().AddAsset(code, value);
  // Until this write the new balance exists only in memory and would not survive a restart.
  SetUserAsset();
  return balance;
}

int64_t Tavoro::GetAsset(const std::string& code, int64_t /*value*/) {
  return GetUserAsset().GetAsset(code);
}

common::UserAsset& Tavoro::GetUserAsset() {
  if (!userAsset_) userAsset_ = LocalStorage().Get<common::UserAsset>(AssetsLocalStoragePrefixKey);
  // With nothing stored, a new wallet is created and stored at once. Callers get a reference to
  // the held object, so a change made through it lasts only if SetUserAsset follows.
  if (!userAsset_) LocalStorage().Set(AssetsLocalStoragePrefixKey, userAsset_.emplace());
  return *userAsset_;
}

void Tavoro::SetUserAsset() {
  if (!userAsset_) return;
  const std::string json = common::ToJson(*userAsset_);
  Logger().LogDebug("set userAssets:Key:{0},{1}", AssetsLocalStoragePrefixKey, json);
  LocalStorage().SetString(AssetsLocalStoragePrefixKey, json);
}

common::UserBehaviour& Tavoro::GetUserBehaviour() {
  if (!userBehaviour_) {
    userBehaviour_ = LocalStorage().Get<common::UserBehaviour>(BehavioursLocalStoragePrefixKey);
  }
  if (!userBehaviour_) {
    userBehaviour_.emplace().BehaviourChanged.Subscribe(
        *this, std::bind_front(&common::ValueChanged::Raise, &BehaviourChanged));
    LocalStorage().Set(BehavioursLocalStoragePrefixKey, *userBehaviour_);
  }
  return *userBehaviour_;
}

void Tavoro::EnableAssetChangedEvent(
    std::vector<common::AssetChangedEventConfiguration> assetChangedEventConfigurations) {
  using Generator = common::AssetChangedEventGenerator;
  // The earlier generator's subscription ends with it.
  assetChangedEventGenerator_ =
      std::make_unique<Generator>(std::move(assetChangedEventConfigurations));
  GetUserAsset().AssetIncreased.Subscribe(
      *assetChangedEventGenerator_,
      std::bind_front(&Generator::AssetIncreasedCallback, assetChangedEventGenerator_.get()));
}

void Tavoro::EnableAssetEventParameter(const OptionalText& assetEventParameterName) {
  common::LogEventReporter::AddIntercept(std::make_shared<common::AssetEventIntercept>(
      std::make_unique<TavoroAssetAccessor>(*this), assetEventParameterName.value_or("")));
}

void Tavoro::SetAttribution(bool organic, const std::string& mediaSource) {
  // The flag is settled once: after a time is stamped, a later call changes only the media source.
  if (Attribution.LastModifiedTime == 0) {
    Attribution.IsOrganic = organic;
    Attribution.LastModifiedTime = RemoteUtcTimestamp();
    AddCommonEventParameter("isOrganic", organic ? "true" : "false");
  }
  Attribution.MediaSource = mediaSource;
  SaveTavoroData();
}

}  // namespace plinkora::backend
