#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace plinkora::game {

// What a mission counts. The tables may hold other codes; those count nothing.
enum class MissionType {
  Merges = 8001,
  Cubes2048 = 8002,
  LoginDays = 8003,
  AdsWatched = 8004,
  SkillsUsed = 8005,
  Revives = 8007,
};

// One mission: raise a lifetime counter by a target amount.
struct SingleMission {
  SingleMission() = default;
  // The table's mission with that id, or its last one, starting now.
  explicit SingleMission(int missionId);

  int MissionType = 0;
  int MissionId = 0;
  // The target.
  int MissionCount = 0;
  std::string MissionMes;
  // The figure that the popup shows, in ten-thousandths. Progress does not move it.
  int MissionCompletion = 0;
  // The counter when the mission began.
  int MissionStartValue = 0;
  // Part of the stored record, and never set.
  int MissionRewardValue = 0;
  int MissionRewardType = 0;
  int MissionStarCount = 0;
  bool IsComplete = false;
};

// The missions, by id. There is one for each target in MissionCount, and at least one.
struct MissionTables {
  std::vector<int> MissionTypes;
  std::vector<int> MissionCount;
  std::vector<int> MissionCompletion;
  std::vector<std::string> MissionMes;
};

// The chain of missions behind the cash-out button. Its last mission never completes, and nothing
// is ever paid out.
class DeemMissionCtr : public MissionTables {
 public:
  static DeemMissionCtr& Instance();

  void InitMission();
  void StartMission();
  // With `showGuide`, a complete mission also lights the main screen's guide finger.
  bool CheckIsMissionComplete(bool showGuide);
  // The progress to show; on the last mission, always nine tenths of the target.
  int GetCurrentMissionValue();
  static int GetCurrentMissionValue(int type, int startValue);
  // Moves on to the next mission. Does nothing unless the current one is complete.
  void FinishMission();
  void SaveMissionData() const;
  // Sets up a chain that has not started.
  void GetOriMissionData();

  int GetMissionType(int missionId) const;
  int GetMissionCount(int missionId) const;
  const std::string& GetMissionMes(int missionId) const;
  int GetMissionCompletion(int missionId) const;

  // 1 once the chain has started.
  int IsStartMission = 0;
  // Set from InitMission on.
  std::optional<SingleMission> CurrentMission;
  // The explanation is still to be shown. It is not stored.
  bool IsShowGuide = false;
  int CompleteCount = 0;

  // Raised when the next mission has become the current one; the mission popup redraws on it.
  Event<> onMissionAdvanced;

 private:
  void LoadCurrentMission();
  void SetStarted(bool started);
  const SingleMission& Mission();
  bool IsOnLastMission();
};

}  // namespace plinkora::game
