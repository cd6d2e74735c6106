#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/account_records.h"
#include "backend/records/tavoro_core_config.h"
#include "backend/records/tavoro_data.h"
#include "backend/tavoro_global_behaviour.h"
#include "backend/transport/tavoro_http_response.h"
#include "common/events/log_event.h"
#include "common/services/senbrel_base.h"
#include "common/tasks/times_task_manager.h"
#include "common/user/user_asset.h"
#include "common/user/user_records.h"
#include "platform/core/event.h"
#include "platform/core/task.h"

namespace plinkora::common {
class AssetChangedEventGenerator;
}

namespace plinkora::backend {

// The client of the backend service: start-up (tavoro.cpp), the remote configuration
// (tavoro_configuration.cpp), the account (tavoro_account.cpp) and the user's balances
// (tavoro_assets.cpp). It works without a network, from what it has stored, and no call fails for
// want of one. Main thread only.
class Tavoro final : public common::SenbrelBase, public Owner {
 public:
  using BindResponse = TavoroHttpResponse<ThirdPartyBindResponseInfo>;

  static constexpr const char* Version = "0.6.1";
  static constexpr const char* AssetsLocalStoragePrefixKey = "TavoroAssetsLocalStorageKey";
  static constexpr const char* BehavioursLocalStoragePrefixKey = "TavoroBehavioursLocalStorageKey";

  // The first use installs the common services, loads what was stored and starts the event hub.
  static Tavoro& Application();

  Tavoro();
  ~Tavoro() override;

  // Applies the cached or default configuration, tries once to fetch the remote one, and restores
  // or makes the account. Completes when that has succeeded or a retry has been scheduled.
  Task<> Init(std::string appId, std::string appDevKey, const std::string& configJson,
              common::CommonEventParameter commonEventParameters = {});
  Task<> Init(std::string appId, std::string appDevKey,
              std::optional<TavoroCoreConfig> defaultConfig,
              common::CommonEventParameter commonEventParameters = {});
  void GetTavoroData();
  void SaveTavoroData();

  // Ends in "/".
  std::string BaseUrl() const;
  // `User.TavoroId`, or "" while there is no account.
  std::string AccountId() const { return User.TavoroId.value_or(""); }

  // Milliseconds since 1970: local time counted as if it were UTC, the device's UTC, and the
  // server's as far as it is known.
  int64_t LocalTimestamp() const;
  int64_t LocalUtcTimestamp() const;
  int64_t RemoteUtcTimestamp() const { return LocalTimestamp() + deltaTimestamp_; }
  int64_t gameStartTime() const { return gameStartTime_; }

  // Done once every reporter has the event, which is before it returns.
  Task<> LogEvent(const std::string& name, common::EventParameters eventParameters = {});
  void AddCommonEventParameter(const std::string& parameterName, const std::string& value);
  // See TimesTaskManager::AddTask.
  template <class Func, class... Args>
  std::string AddTask(int delay, int interval, int maxTimes, Func func, Args... args) {
    return common::TimesTaskManager::AddTask(delay, interval, maxTimes, std::move(func),
                                             std::move(args)...);
  }
  // To the client's node, which outlives every scene.
  template <class T>
  T& AddComponent() {
    return TavoroGlobalBehaviour::Global().AddComponent<T>();
  }

  // The control data for this user. The first call may draw the user's A/B groups.
  std::string ControlData();
  std::string ConfigUrl() const;
  Task<> InitConfiguration(std::optional<TavoroCoreConfig> defaultConfig);
  // One attempt, which may schedule its own retry.
  Task<> GetConfig();
  // Sets the event hub up as `Config` says.
  void InitByConfig();
  std::optional<TavoroCoreConfig> GetConfigFromFile() const;
  void SaveConfigToFile(const TavoroCoreConfig& config) const;
  static OptionalText GetAbGroupValueByConfig(const AbGroupConfigurationDto& abGroupConfiguration);
  void EnableAbGroup(std::vector<common::AbGroupEvent> abGroupEvents);
  void EnableEventCounter(std::vector<common::EventCounterConfiguration> eventCounters);
  void UseTavoroEventReporter(std::optional<common::TextList> eventNames = std::nullopt,
                              common::TextMap eventNameMap = {},
                              common::TextMap eventParameterNameMap = {});

  // Binds an account of that kind to the backend account, making that first if there is none.
  Task<BindResponse> ThirdPartyBind(std::string type, OptionalText appId, OptionalText userId,
                                    OptionalText userId2, OptionalText token,
                                    OptionalText refreshToken, OptionalText userName,
                                    OptionalText userHeader, OptionalText userEmail,
                                    OptionalText originalMessage);
  Task<BindResponse> ThirdPartyBind(std::string type, OptionalText appId, OptionalText userId,
                                    OptionalText originalMessage = std::nullopt);
  // The one login of an install. Does nothing once that is done, or while it is under way.
  Task<> AppLogin();
  // False on any failure. An answer also brings the user's name and avatar.
  Task<bool> IsBound(std::string thirdPartyType);
  Task<> ReportUserInfo();
  std::string ThirdPartyBindUrl() const { return BaseUrl() + "thirdPartyUser/bind"; }
  std::string AppLoginUrl() const { return BaseUrl() + "account/appLogin"; }
  std::string ReportUserInfoUrl() const { return BaseUrl() + "application/userInfo"; }
  std::string IsBoundUrl() const { return BaseUrl() + "thirdPartyUser/isBound"; }

  // Stored at once, and sent with the next user report. Returns the new balance.
  int64_t AddAsset(const std::string& code, int64_t value);
  // The second argument has no effect.
  int64_t GetAsset(const std::string& code, int64_t value = 0);
  common::UserAsset& GetUserAsset();
  void SetUserAsset();
  common::UserBehaviour& GetUserBehaviour();
  void EnableAssetChangedEvent(
      std::vector<common::AssetChangedEventConfiguration> assetChangedEventConfigurations);
  void EnableAssetEventParameter(const OptionalText& assetEventParameterName);
  // Only the first call of an install decides whether it is organic.
  void SetAttribution(bool organic, const std::string& mediaSource);

  std::string AppId;
  bool IsSandbox = false;
  // The threshold that Init gives the client's own logger.
  common::LogLevel LogLevel = common::LogLevel::Debug;
  std::optional<TavoroCoreConfig> Config;

  UserInfo User;
  common::AttributionData Attribution;
  std::vector<common::ThirdPartyUser> ThirdPartyUsers;
  // The id of the install's first run; it stays when the device's own changes.
  OptionalText DeviceId;
  // True for the whole first run.
  bool IsFirstOpen = false;
  bool FirstLoginSuccessed = false;

  // With the account id. In these two, a subscriber that throws is logged and the rest still run.
  Event<const std::string&> OnInitialSuccessed;
  Event<const TavoroCoreConfig&> OnGetConfigurationSuccessed;
  common::ValueChanged BehaviourChanged;

 private:
  void InitLogEventReporter();
  void FinishInit(const char* message);
  void AdoptServerTime(const TavoroHttpStatus& answer);
  template <class Func>
  void RetryAfter(int millis, Func func) {
    AddTask(millis, millis, 1, std::move(func));
  }

  void AdoptFetchedConfig(TavoroCoreConfig config);
  void AddConfigEventParameters();
  OptionalText ChooseAbControlData();
  const AbGroupDto& FindOrDrawAbGroup(const AbGroupConfigurationDto& definition);

  Task<BindResponse> Bind(ThirdPartyBindRequestInfo request);
  Task<BindResponse> PostBind(ThirdPartyBindRequestInfo request);
  void RememberThirdPartyUser(const ThirdPartyBindRequestInfo& request);
  AppLoginInfoDto LoginInfo() const;
  UserInfoDto UserReport(int64_t now);

  // The server's clock minus the local one.
  int64_t deltaTimestamp_ = 0;
  int64_t gameStartTime_;
  int64_t lastReportSuccessTime_;
  // Given to Init, for the request signer.
  std::string appDevKey_;
  int initRetryTimes_ = 0;
  int getConfigRetyTimes_ = 0;
  int appLoginRetryTimes_ = 0;
  bool tavoroSignatureHttpRequestHandlerAdded_ = false;
  bool appStartReported_ = false;
  Lifetime loginInFlight_;
  bool loginGivenUp_ = false;

  std::vector<AbGroupDto> abGroups_;
  OptionalText controlData_;
  bool tavoroLogEventReporterAdded_ = false;
  std::string tavoroReporterName_;

  std::optional<common::UserAsset> userAsset_;
  std::optional<common::UserBehaviour> userBehaviour_;
  std::unique_ptr<common::AssetChangedEventGenerator> assetChangedEventGenerator_;
};

}  // namespace plinkora::backend
