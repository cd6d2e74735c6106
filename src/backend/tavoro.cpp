#include "backend/tavoro.h"

#include <exception>
#include <tuple>
#include <utility>

#include "backend/transport/http_utility.h"
#include "backend/transport/tavoro_signature_http_request_handler.h"
#include "common/events/event_intercepts.h"
#include "common/events/log_event_reporter.h"
#include "common/storage/local_storage.h"
#include "common/util/senbrel_application.h"
#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/io/app_settings.h"

namespace plinkora::backend {
namespace {

using common::IocContainer;
using common::LogEventReporter;
using common::SenbrelApplication;

constexpr const char* kTavoroDataKey = "tavoroData";
constexpr int kReportIntervalMillis = 15'000;
// A retry is scheduled while no more than this many have been: 31 in all.
constexpr int kMaxRetryTimes = 30;
// The n-th retry waits n times this long.
constexpr int kInitRetryStepMillis = 10'000;

void InstallCommonServices() {
  IocContainer::SetContainer(std::make_unique<common::InjectorContainer>());
  IocContainer::Build();
  // Transient, so that each object's logger has its own tag and threshold.
  IocContainer::Register<common::ILogger, common::EngineLogger>("", common::LifeStyle::Transient);
  IocContainer::RegisterInstance<common::ILocalStorage>(
      std::make_shared<common::EngineLocalStorage>());
}

}  // namespace

Tavoro& Tavoro::Application() { return EngineOwned<Tavoro>(); }

Tavoro::Tavoro() : gameStartTime_(LocalUtcTimestamp()), lastReportSuccessTime_(gameStartTime_) {
  deltaTimestamp_ = Clock::Instance().LocalOffsetSeconds(gameStartTime_) * int64_t{-1000};
  InstallCommonServices();
  GetTavoroData();
  Config = GetConfigFromFile();
  InitLogEventReporter();
  // Events are delivered before LogEvent returns, so there is nothing to wait for here.
  if (IsFirstOpen) std::ignore = LogEvent("first_open");
  TavoroGlobalBehaviour::Global().Tavoro = this;
}

Tavoro::~Tavoro() = default;

void Tavoro::InitLogEventReporter() {
  LogEventReporter::Initialize();
  if (Config) AddConfigEventParameters();
  if (!std::exchange(appStartReported_, true)) std::ignore = LogEvent("app_start");
}

Task<> Tavoro::Init(std::string appId, std::string appDevKey, const std::string& configJson,
                    common::CommonEventParameter commonEventParameters) {
  std::optional<TavoroCoreConfig> defaultConfig;
  try {
    defaultConfig = common::FromJson<TavoroCoreConfig>(configJson);
  } catch (const std::exception& error) {
    Logger().LogError("Read config from local file error:{0}", error.what());
  }
  return Init(std::move(appId), std::move(appDevKey), std::move(defaultConfig),
              std::move(commonEventParameters));
}

Task<> Tavoro::Init(std::string appId, std::string appDevKey,
                    std::optional<TavoroCoreConfig> defaultConfig,
                    common::CommonEventParameter commonEventParameters) {
  Logger().SetEnableLogLevel(LogLevel);
  AppId = appId;
  appDevKey_ = appDevKey;
  const std::string freshDeviceId = SenbrelApplication::GetDeviceId();
  if (common::IsEmpty(DeviceId)) DeviceId = freshDeviceId;
  AddCommonEventParameter("deviceId", *DeviceId);
  // Once a process: a retry runs this again.
  if (!std::exchange(tavoroSignatureHttpRequestHandlerAdded_, true)) {
    HttpUtility::AddHttpRequestHandler(
        std::make_shared<TavoroSignatureHttpRequestHandler>(AppId, appDevKey_, Version));
  }
  for (const auto& [name, value] : commonEventParameters) AddCommonEventParameter(name, value);

  auto configuration = InitConfiguration(defaultConfig);
  co_await configuration;

  if (!common::IsEmpty(User.TavoroId)) {
    // An earlier run may have ended between its bind and its login.
    auto owedLogin = AppLogin();
    co_await owedLogin;
    FinishInit("Tavoro init finished (cached).");
    co_return;
  }

  auto bind = ThirdPartyBind(kDeviceAccountType, SenbrelApplication::PlatfromName(), freshDeviceId);
  const BindResponse answer = co_await bind;
  if (answer.Succeeded()) {
    FinishInit("Tavoro init finished.");
  } else if (initRetryTimes_ <= kMaxRetryTimes) {
    ++initRetryTimes_;
    Logger().Log(answer.FailureLevel(common::LogLevel::Warning), "Init method retry, times:${0}",
                 initRetryTimes_);
    RetryAfter(initRetryTimes_ * kInitRetryStepMillis,
               [=, this] { return Init(appId, appDevKey, defaultConfig, commonEventParameters); });
  }
}

void Tavoro::FinishInit(const char* message) {
  SaveTavoroData();
  AddTask(0, kReportIntervalMillis, 0, [this] { return ReportUserInfo(); });
  Logger().LogInformation(message);
  OnInitialSuccessed.ForEach([this](const auto& subscriber) {
    Guarded("OnInitialSuccessed", [&] { subscriber(AccountId()); });
  });
}

void Tavoro::GetTavoroData() {
  TavoroData data = LocalStorage().Get<TavoroData>(kTavoroDataKey).value_or(TavoroData());
  IsFirstOpen = data.IsFirstOpen;
  FirstLoginSuccessed = data.FirstLoginSuccessed;
  DeviceId = std::move(data.DeviceId);
  abGroups_ = std::move(data.AbGroups);
  User = std::move(data.User);
  controlData_ = std::move(data.ControlData);
  Attribution = std::move(data.Attribution);
  ThirdPartyUsers = std::move(data.ThirdPartyUsers);
}

void Tavoro::SaveTavoroData() {
  LocalStorage().Set(kTavoroDataKey, TavoroData{.IsFirstOpen = false,
                                                .FirstLoginSuccessed = FirstLoginSuccessed,
                                                .DeviceId = DeviceId,
                                                .AbGroups = abGroups_,
                                                .User = User,
                                                .ControlData = controlData_,
                                                .Attribution = Attribution,
                                                .ThirdPartyUsers = ThirdPartyUsers});
  LocalStorage().Save();
}

std::string Tavoro::BaseUrl() const {
  return AppSettings::Instance().GetString(IsSandbox ? "backend.sandboxUrl" : "backend.url");
}

int64_t Tavoro::LocalTimestamp() const { return Clock::Instance().LocalMillis(); }
int64_t Tavoro::LocalUtcTimestamp() const { return Clock::Instance().UtcMillis(); }

void Tavoro::AdoptServerTime(const TavoroHttpStatus& answer) {
  if (answer.HasTimestamp()) deltaTimestamp_ = answer.DeltaTimestamp();
}

// Every reporter takes an event before the hub returns, so the result is done at once. A failure
// escapes to the caller as it does from the hub, rather than waiting in a result that most callers
// drop.
Task<> Tavoro::LogEvent(const std::string& name, common::EventParameters eventParameters) {
  TaskSource<> delivered;
  Task<> result = delivered.MakeTask();
  LogEventReporter::LogEvent(name, std::move(eventParameters));
  delivered.Complete();
  return result;
}

void Tavoro::AddCommonEventParameter(const std::string& parameterName, const std::string& value) {
  LogEventReporter::AddCommonEventParameter(parameterName, value);
}

}  // namespace plinkora::backend
