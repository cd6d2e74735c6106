#include "game/screens/redemption/deem_mission_ctr.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/board/player/game_data.h"
#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/logger_ctr.h"
#include "game/screens/registry/find_panel.h"
#include "platform/core/json.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kStartedKey = "startMission";
constexpr std::string_view kCurrentMissionKey = "currentMissionStr";
constexpr std::string_view kCompleteCountKey = "missionCompleteCount";
constexpr float kLastMissionProgress = 0.9f;

// The members of the stored record, in their stored order.
template <class Mission, class Visit>
void ForEachMember(Mission& mission, Visit visit) {
  visit("MissionType", mission.MissionType);
  visit("MissionId", mission.MissionId);
  visit("MissionCount", mission.MissionCount);
  visit("MissionMes", mission.MissionMes);
  visit("MissionCompletion", mission.MissionCompletion);
  visit("MissionStartValue", mission.MissionStartValue);
  visit("MissionRewardValue", mission.MissionRewardValue);
  visit("MissionRewardType", mission.MissionRewardType);
  visit("MissionStarCount", mission.MissionStarCount);
  visit("IsComplete", mission.IsComplete);
}

std::string WriteMission(const SingleMission& mission) {
  Json record;
  ForEachMember(mission, [&record](const char* name, const auto& value) { record[name] = value; });
  return DumpJson(record);
}

bool Holds(const Json& value, const std::string& /*member*/) { return value.is_string(); }
bool Holds(const Json& value, bool /*member*/) { return value.is_boolean(); }
bool Holds(const Json& value, int /*member*/) {
  return value.is_number_unsigned() && value.get<uint64_t>() <= std::numeric_limits<int>::max();
}

// Nothing for a record that is damaged, or so empty that it asks for nothing.
std::optional<SingleMission> ReadMission(std::string_view text) {
  const std::optional<Json> record = TryParseJson(text);
  if (!record || !record->contains("MissionCount")) return std::nullopt;
  SingleMission mission;
  bool sound = true;
  ForEachMember(mission, [&](const char* name, auto& member) {
    const auto value = record->find(name);
    if (value == record->end()) return;
    sound = sound && Holds(*value, member);
    if (sound) value->get_to(member);
  });
  return sound ? std::optional(mission) : std::nullopt;
}

int LastMissionId() { return static_cast<int>(DeemMissionCtr::Instance().MissionCount.size()) - 1; }

}  // namespace

SingleMission::SingleMission(int missionId) : MissionId(std::min(missionId, LastMissionId())) {
  const DeemMissionCtr& table = DeemMissionCtr::Instance();
  MissionType = table.GetMissionType(MissionId);
  MissionCount = table.GetMissionCount(MissionId);
  MissionMes = table.GetMissionMes(MissionId);
  MissionCompletion = table.GetMissionCompletion(MissionId);
  MissionStartValue = BehaviourTools::GetMissionStartValue(MissionType);
}

DeemMissionCtr& DeemMissionCtr::Instance() { return EngineOwned<DeemMissionCtr>(); }

void DeemMissionCtr::InitMission() {
  LoadCurrentMission();
  const GameData& player = GameData::Instance();
  if (player.IsNewPlayer) return;
  if (!player.IsOrganicUser && player.Dollar.Value >= GameConfig::Instance().DeemValue) {
    SetStarted(true);
  }
  if (IsStartMission == 1) CheckIsMissionComplete(true);
}

void DeemMissionCtr::StartMission() {
  IsShowGuide = true;
  CurrentMission.emplace(0);
  SaveMissionData();
  SetStarted(true);
}

bool DeemMissionCtr::CheckIsMissionComplete(bool showGuide) {
  if (IsOnLastMission() || GetCurrentMissionValue() < Mission().MissionCount) return false;
  const Handle<MainPop> main = FindMainPanel();
  if (showGuide && main) main->ShowMissionGuide();
  return true;
}

int DeemMissionCtr::GetCurrentMissionValue() {
  const SingleMission& mission = Mission();
  if (IsOnLastMission()) {
    return static_cast<int>(static_cast<float>(mission.MissionCount) * kLastMissionProgress);
  }
  return GetCurrentMissionValue(mission.MissionType, mission.MissionStartValue);
}

int DeemMissionCtr::GetCurrentMissionValue(int type, int startValue) {
  return std::max(BehaviourTools::GetMissionStartValue(type) - startValue, 0);
}

void DeemMissionCtr::FinishMission() {
  if (!CheckIsMissionComplete(false)) return;
  const int finished = Mission().MissionId;
  LoggerCtr::LogEvent("mission_" + std::to_string(finished));
  CompleteCount = AddAmounts(CompleteCount, 1);
  CurrentMission.emplace(finished + 1);
  SaveMissionData();
  onMissionAdvanced.Raise();
}

void DeemMissionCtr::SaveMissionData() const {
  StoredSettings::Instance().SetInt(kCompleteCountKey, CompleteCount);
  StoredSettings::Instance().SetString(kCurrentMissionKey, WriteMission(CurrentMission.value()));
}

void DeemMissionCtr::GetOriMissionData() {
  CurrentMission.emplace(0);
  CompleteCount = 0;
  SaveMissionData();
  SetStarted(false);
}

int DeemMissionCtr::GetMissionType(int missionId) const {
  return MissionTypes.at(static_cast<size_t>(missionId));
}

int DeemMissionCtr::GetMissionCount(int missionId) const {
  return MissionCount.at(static_cast<size_t>(missionId));
}

const std::string& DeemMissionCtr::GetMissionMes(int missionId) const {
  return MissionMes.at(static_cast<size_t>(missionId));
}

int DeemMissionCtr::GetMissionCompletion(int missionId) const {
  return MissionCompletion.at(static_cast<size_t>(missionId));
}

void DeemMissionCtr::LoadCurrentMission() {
  if (GameData::Instance().IsNewPlayer) {
    GetOriMissionData();
    return;
  }
  const StoredSettings& store = StoredSettings::Instance();
  IsStartMission = store.GetInt(kStartedKey) == 1 ? 1 : 0;
  CompleteCount = LoadStoredAmount(kCompleteCountKey);
  CurrentMission = ReadMission(store.GetString(kCurrentMissionKey));
  if (CurrentMission && CurrentMission->MissionId <= LastMissionId()) return;

  // The table may have shrunk. The replacement is stored, or its progress would begin anew on
  // every start.
  CurrentMission = SingleMission(CurrentMission ? CurrentMission->MissionId : 0);
  SaveMissionData();
}

void DeemMissionCtr::SetStarted(bool started) {
  IsStartMission = started ? 1 : 0;
  StoredSettings::Instance().SetInt(kStartedKey, IsStartMission);
}

const SingleMission& DeemMissionCtr::Mission() {
  if (!CurrentMission) LoadCurrentMission();
  return *CurrentMission;
}

bool DeemMissionCtr::IsOnLastMission() { return Mission().MissionId >= LastMissionId(); }

}  // namespace plinkora::game
