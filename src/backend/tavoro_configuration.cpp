/*
 * Decides which configuration the client runs on and applies it. Startup takes the cached file or
 * the built-in default, applies that at once, and then asks the backend for a newer one. A fetched
 * configuration is saved, applied through the same InitByConfig, and announced to subscribers,
 * while a failed fetch is retried a few times. Control data is settled separately, when it is
 * first asked for: the user is drawn into A/B groups, and the result is saved so that it stays the
 * same.
 */
#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "backend/events/tavoro_log_event_reporter.h"
#include "backend/tavoro.h"
#include "backend/transport/http_utility.h"
#include "common/events/event_intercepts.h"
#include "common/events/log_event_reporter.h"
#include "common/util/random_util.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/io/device.h"
#include "platform/io/files.h"

namespace plinkora::backend {
namespace {

using common::IsEmpty;
using common::LogEventReporter;
using common::ToJson;

constexpr const char* kWeightStrategy = "Weight";
constexpr const char* kAbGroupsParameter = "abGroups";
// For the whole run, however many fetches fail.
constexpr int kMaxConfigRetries = 3;
constexpr int kConfigRetryMillis = 500;

std::filesystem::path ConfigFile() {
  return Device::Instance().dataDir / "TavoroCoreConfigKey.dat";
}

// Pairs a group value with its weight as a number, because the configuration holds the weight as
// text and the draw needs an int.
class AbGroupValueWeight final : public common::IWeighable {
 public:
  AbGroupValueWeight(AbGroupValueConfigurationDto value, int weight)
      : Value(std::move(value)), weight_(weight) {}

  int Weight() const override { return weight_; }

  AbGroupValueConfigurationDto Value;

 private:
  int weight_;
};

}  // namespace

std::optional<TavoroCoreConfig> Tavoro::GetConfigFromFile() const {
  const std::filesystem::path path = ConfigFile();
  // With an error code, exists() reports a failed check as false instead of throwing, so such a
  // path is treated like a missing file.
  std::error_code unknown;
  if (!std::filesystem::exists(path, unknown)) {
    Logger().LogInformation("The file {0} is not exist.", path.string());
    return std::nullopt;
  }
  try {
    const std::optional<std::string> json = ReadFile(path);
    if (!json) throw std::runtime_error("the file cannot be read");
    return common::FromJson<TavoroCoreConfig>(*json);
  } catch (const std::exception& error) {
    Logger().LogError("Read config from file error, file:{0}\nmessge:{1}", path.string(),
                      error.what());
    return std::nullopt;
  }
}

void Tavoro::SaveConfigToFile(const TavoroCoreConfig& config) const {
  if (WriteFile(ConfigFile(), ToJson(config))) return;
  Logger().LogError("Save config to file error,file:{0}\nmessage:the file cannot be written",
                    ConfigFile().string());
}

Task<> Tavoro::InitConfiguration(std::optional<TavoroCoreConfig> defaultConfig) {
  Config = GetConfigFromFile();
  // The default wins only when it is strictly newer. With version 7 in the file, a default of 7 is
  // ignored and one of 8 replaces the file. It has to be saved before the move below empties it.
  if (defaultConfig &&
      (!Config || Config->ControlDataVersion < defaultConfig->ControlDataVersion)) {
    SaveConfigToFile(*defaultConfig);
    Config = std::move(defaultConfig);
  }
  // Applied before the fetch starts, so the client already works with the cached or default
  // settings while the network is slow or absent.
  InitByConfig();
  return GetConfig();
}

std::string Tavoro::ConfigUrl() const {
  return BaseUrl() + "application/config?appId=" + PercentEncode(AppId) +
         "&appVersion=" + PercentEncode(Device::Instance().appVersion);
}

Task<> Tavoro::GetConfig() {
  std::string url = ConfigUrl();
  // Tells the backend which groups the user already has. The URL is built anew for each attempt,
  // so a retry sends the groups held by then.
  if (!abGroups_.empty()) {
    url += "&abGroups=" + ReplaceAll(PercentEncode(ToJson(abGroups_)), "%20", "+");
  }
  auto request = HttpUtility::Get<TavoroCoreConfig>(url);
  auto answer = co_await request;
  // A successful answer without data is treated as a failure too, since there would be nothing to
  // adopt.
  if (answer.IsSuccessful && answer.Data) {
    AdoptFetchedConfig(std::move(*answer.Data));
    co_return;
  }

  // The game logs only errors, and an answer that is refused must be seen there.
  Logger().Log(answer.FailureLevel(common::LogLevel::Error),
               "Get config error, response code:{0},error message:{1}", answer.Code,
               answer.Message);
  ++getConfigRetyTimes_;
  Logger().LogInformation("Retry get config, times:{0}", getConfigRetyTimes_);
  // The counter is raised before this test, so failures 1, 2 and 3 each schedule another attempt
  // and the fourth schedules none: four requests at most when the first one starts from zero.
  if (getConfigRetyTimes_ <= kMaxConfigRetries) {
    RetryAfter(kConfigRetryMillis, [this] { return GetConfig(); });
  }
}

void Tavoro::AdoptFetchedConfig(TavoroCoreConfig config) {
  Config = config;
  SaveConfigToFile(config);
  // A group that the user has keeps its value, whatever the server says later.
  if (abGroups_.empty()) {
    for (const AbGroupDto& group : config.AbGroups) {
      // Drops an earlier group of the same name, so the last one in the server's list counts: A=1,
      // B=1, A=2 leaves B=1, A=2.
      std::erase_if(abGroups_, [&](const AbGroupDto& each) { return each.Name == group.Name; });
      abGroups_.push_back(group);
    }
  }
  controlData_ = config.ControlData;
  // An invitation code, once set, is not replaced by a later configuration.
  if (IsEmpty(Attribution.InvitationCode)) Attribution.InvitationCode = config.InvitationCode;
  SaveTavoroData();
  InitByConfig();

  OnGetConfigurationSuccessed.ForEach([&config](const auto& subscriber) {
    Guarded("OnGetConfigurationSuccessed", [&] { subscriber(config); });
  });
  // Checked here as well, to spare turning the whole configuration into JSON when the line would
  // not be logged.
  if (Logger().EnableLogLevel() <= common::LogLevel::Debug) {
    Logger().LogDebug("Config:{0}", ToJson(config));
  }
}

// Runs for the startup configuration and again for each fetched one, so whatever is added here
// must bear being repeated.
void Tavoro::InitByConfig() {
  if (!Config) return;
  EnableAbGroup(Config->AbGroupEvents);
  EnableEventCounter(Config->EventCounters);
  EnableAssetChangedEvent(Config->AssetChangedEvents);
  EnableAssetEventParameter(Config->AssetEventParameterName);
  UseTavoroEventReporter();
  AddConfigEventParameters();
  // SetAttribution writes the same flag in lower case. Both spellings are part of the wire format.
  AddCommonEventParameter("isOrganic", Attribution.IsOrganic ? "True" : "False");
}

// Needs a configuration to be present. InitByConfig returns early when there is none.
void Tavoro::AddConfigEventParameters() {
  AddCommonEventParameter("controlDataVersion", std::to_string(Config->ControlDataVersion));
  AddCommonEventParameter(kAbGroupsParameter, ToJson(Config->AbGroups));
}

void Tavoro::EnableAbGroup(std::vector<common::AbGroupEvent> abGroupEvents) {
  LogEventReporter::AddIntercept(
      std::make_shared<common::AbGroupEventIntercept>(std::move(abGroupEvents)));
}

void Tavoro::EnableEventCounter(std::vector<common::EventCounterConfiguration> eventCounters) {
  LogEventReporter::AddIntercept(
      std::make_shared<common::EventCounterIntercept>(std::move(eventCounters)));
}

void Tavoro::UseTavoroEventReporter(std::optional<common::TextList> eventNames,
                                    common::TextMap eventNameMap,
                                    common::TextMap eventParameterNameMap) {
  // The exchange tests and sets the flag in one step, so the reporter is registered only by the
  // first call. Later calls adjust that reporter by its name: the enabled events change only if a
  // list is given, but both name maps are replaced every time.
  if (!std::exchange(tavoroLogEventReporterAdded_, true)) {
    const common::TextList names = eventNames.value_or(common::TextList());
    const auto reporter = std::make_shared<TavoroLogEventReporter>(*this, names);
    tavoroReporterName_ = reporter->Name();
    LogEventReporter::AddEventReporter(reporter, names, std::move(eventNameMap),
                                       std::move(eventParameterNameMap));
    return;
  }
  if (eventNames) LogEventReporter::ChangeEnabledEventNames(tavoroReporterName_, *eventNames);
  LogEventReporter::ChangeEventNameMap(tavoroReporterName_, std::move(eventNameMap));
  LogEventReporter::ChangeEventParameterNameMap(tavoroReporterName_,
                                                std::move(eventParameterNameMap));
}

std::string Tavoro::ControlData() {
  // Data from the user's groups goes before the general control data. The result is saved together
  // with any newly drawn groups, and later calls return it without choosing again. If it came out
  // empty, the next call tries again, but with the groups already held.
  if (IsEmpty(controlData_) && Config) {
    controlData_ = ChooseAbControlData();
    if (!controlData_) controlData_ = Config->ControlData;
    SaveTavoroData();
  }
  return controlData_.value_or("");
}

// When several of the user's groups have control data, the last definition wins.
OptionalText Tavoro::ChooseAbControlData() {
  const auto& entries = Config->AbGroupControlDatas;
  if (Config->AbGroupConfigurations.empty() || entries.empty()) return std::nullopt;

  OptionalText chosen;
  for (const AbGroupConfigurationDto& definition : Config->AbGroupConfigurations) {
    // The group is drawn and kept even if no control data matches it. Use the reference only
    // within this pass, because the next draw adds to the same container.
    const AbGroupDto& group = FindOrDrawAbGroup(definition);
    const auto entry = std::ranges::find_if(entries, [&](const AbGroupControlDataDto& each) {
      return each.AbGroupName == group.Name && each.AbGroupValue == group.Value;
    });
    if (entry != entries.end() && !IsEmpty(entry->ControlData)) chosen = entry->ControlData;
  }
  AddCommonEventParameter(kAbGroupsParameter, ToJson(abGroups_));
  return chosen;
}

const AbGroupDto& Tavoro::FindOrDrawAbGroup(const AbGroupConfigurationDto& definition) {
  const auto held = std::ranges::find(abGroups_, definition.Name, &AbGroupDto::Name);
  // A group already held is returned without a new draw, which keeps the user in it even if the
  // definition's weights change.
  if (held != abGroups_.end()) return *held;
  return abGroups_.emplace_back(AbGroupDto{{definition.Name, GetAbGroupValueByConfig(definition)},
                                           definition.LastModifyTime,
                                           RemoteUtcTimestamp()});
}

OptionalText Tavoro::GetAbGroupValueByConfig(const AbGroupConfigurationDto& abGroupConfiguration) {
  const OptionalText& fallback = abGroupConfiguration.DefaultValue;
  if (abGroupConfiguration.StrategyName != kWeightStrategy) return fallback;

  std::vector<AbGroupValueWeight> weights;
  for (const AbGroupValueConfigurationDto& value : abGroupConfiguration.Values) {
    const std::optional<int> weight = ParseNumber<int>(value.StrategyValue.value_or(""));
    // One weight that is not a number cancels the whole draw: "30", "70" and "x" give the default
    // value, not a draw between the first two.
    if (!weight) return fallback;
    weights.emplace_back(value, *weight);
  }
  const AbGroupValueWeight* drawn = common::WeightUtil::GetObject(weights);
  // The drawn pointer leads into the local list, so the value is copied out before that list goes
  // away.
  return drawn ? drawn->Value.Value : fallback;
}

}  // namespace plinkora::backend
