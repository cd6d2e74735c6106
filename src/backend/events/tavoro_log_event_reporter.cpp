#include "backend/events/tavoro_log_event_reporter.h"

#include <functional>
#include <unordered_set>
#include <utility>

#include "backend/tavoro.h"
#include "backend/transport/http_utility.h"
#include "common/storage/local_storage.h"
#include "platform/core/random.h"
#include "platform/io/device.h"

namespace plinkora::backend {
namespace {

using common::IsEmpty;
using common::TextList;

constexpr const char* kWaitingListKey = "TavoroLogEventWaitingListKey";
constexpr int kUploadIntervalMillis = 15'000;

// A JSON array, built from elements that are encoded already.
class JsonArrayText {
 public:
  void Add(const std::string& element) {
    text_.append(text_.size() > 1 ? "," : "").append(element);
  }
  std::string Take() { return std::move(text_ += ']'); }

 private:
  std::string text_ = "[";
};

const char* DevicePlatformName(RuntimePlatform platform) {
  if (platform == RuntimePlatform::IPhone) return "iOS";
  return platform == RuntimePlatform::Android ? "Android" : "Other";
}

}  // namespace

TavoroLogEventReporter::Waiting::Waiting(const LogEventDto& event)
    : id(event.Id.value_or("")),
      hasAccount(!IsEmpty(event.AccountId)),
      json(common::ToJson(event)) {}

TavoroLogEventReporter::TavoroLogEventReporter(Tavoro& tavoro, TextList eventNames)
    : tavoro_(tavoro), eventNames_(std::move(eventNames)) {
  tavoro.OnInitialSuccessed.Subscribe(
      *this, std::bind_front(&TavoroLogEventReporter::TavoroOnInitialSuccessed, this));
  tavoro.OnGetConfigurationSuccessed.Subscribe(
      *this, std::bind_front(&TavoroLogEventReporter::OnGetConfigurationSuccessed, this));
}

std::string TavoroLogEventReporter::BaseUrl() const { return tavoro_->BaseUrl(); }

void TavoroLogEventReporter::AfterInitialize(const TextList& /*enabledEventNames*/,
                                             const common::TextMap& /*eventNameMap*/,
                                             const common::TextMap& /*eventParameterNameMap*/) {
  AddDeviceParameters();
  GetWaitingList();
  tavoro_->AddTask(0, kUploadIntervalMillis, 0,
                   [self = Handle(*this)] { return self->ReportWaitingList(); });
}

void TavoroLogEventReporter::AddDeviceParameters() {
  const Device& device = Device::Instance();
  AddCommonEventParameter("deviceModel", device.model);
  AddCommonEventParameter("deviceName", device.name);
  AddCommonEventParameter("deviceType", device.type);
  AddCommonEventParameter("devicePlatform", DevicePlatformName(device.platform));
  AddCommonEventParameter("deviceOs", device.operatingSystem);
  AddCommonEventParameter("bundleId", device.packageId);
  // Despite its name, this parameter means "on mobile data".
  AddCommonEventParameter("wifi", device.reachability == Reachability::Carrier ? "true" : "false");
  if (!IsEmpty(tavoro_->DeviceId)) AddCommonEventParameter("deviceId", *tavoro_->DeviceId);
  if (tavoro_->Config) OnGetConfigurationSuccessed(*tavoro_->Config);
  AddCommonEventParameter("appVersion", device.appVersion);
  AddCommonEventParameter("sdkVersion", Tavoro::Version);
  AddCommonEventParameter("language", device.languageName);
  AddCommonEventParameter("region", device.regionName);
}

void TavoroLogEventReporter::LogEventInternal(const std::string& name,
                                              const common::EventParameters& eventParameters) {
  Logger().LogDebug("Log event to Tavoro, event name:{0}", name);
  waitingList_.emplace_back(LogEventDto{.AppId = tavoro_->AppId,
                                        .AccountId = tavoro_->User.TavoroId,
                                        .EventName = name,
                                        .ParametersJson = common::ToJson(eventParameters),
                                        .EventTime = tavoro_->RemoteUtcTimestamp(),
                                        .LocalTime = tavoro_->LocalTimestamp(),
                                        .Id = NewGuid()});
}

Task<> TavoroLogEventReporter::ReportWaitingList() {
  if (waitingList_.empty()) co_return;
  Logger().LogInformation("Retry log event.");

  JsonArrayText batch;
  TextList sentIds;
  for (const Waiting& event : waitingList_) {
    if (!event.hasAccount) continue;
    batch.Add(event.json);
    sentIds.push_back(event.id);
  }
  if (sentIds.empty()) co_return;

  auto post = HttpUtility::Post<TextList>(LogEventUrl(), batch.Take());
  const auto answer = co_await post;
  if (!answer.Succeeded()) {
    Logger().Log(answer.FailureLevel(common::LogLevel::Warning),
                 "Log event error, code:{0}, message:{1}", answer.Code, answer.Message);
  } else if (!answer.Data) {
    Logger().LogError("Log event error:the answer has no id list");
  } else {
    std::unordered_set<std::string> accepted(sentIds.begin(), sentIds.end());
    for (const std::string& id : *answer.Data) accepted.erase(id);
    std::erase_if(waitingList_, [&](const Waiting& each) { return accepted.contains(each.id); });
    SaveWaitingList();
  }
}

void TavoroLogEventReporter::SaveWaitingList() {
  JsonArrayText list;
  for (const Waiting& event : waitingList_) list.Add(event.json);
  LocalStorage().SetString(kWaitingListKey, list.Take());
}

void TavoroLogEventReporter::GetWaitingList() {
  waitingList_.clear();
  const auto stored = LocalStorage().Get<std::vector<LogEventDto>>(kWaitingListKey);
  if (!stored) return;
  for (const LogEventDto& event : *stored) waitingList_.emplace_back(event);
}

void TavoroLogEventReporter::TavoroOnInitialSuccessed(const std::string& accountId) {
  AddCommonEventParameter("deviceId", tavoro_->DeviceId.value_or(""));
  for (Waiting& waiting : waitingList_) {
    if (waiting.hasAccount) continue;
    LogEventDto event = common::FromJson<LogEventDto>(waiting.json).value();
    event.AccountId = accountId;
    waiting = Waiting(event);
  }
}

void TavoroLogEventReporter::OnGetConfigurationSuccessed(const TavoroCoreConfig& config) {
  if (!IsEmpty(config.CountryCode)) AddCommonEventParameter("countryCode", *config.CountryCode);
}

}  // namespace plinkora::backend
