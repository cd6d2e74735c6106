/*
 * Helpers shared by the prize popups: they format and multiply amounts, pay cash and skills,
 * choose pictures, describe the record cube and restart the reward queue. They keep no state of
 * their own and work on the player's data, the board and the queue through their shared instances.
 */
#include "game/screens/rewards/prizes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/additive_work_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/io/resources.h"

namespace plinkora::game {

std::string CashText(int cents) {
  return LangCtr::Instance().DeemSymbol + Utils::GetNumberByTwoPlaceOfDecimal(cents);
}

int MultiplyAmount(int amount, int multiple) {
  constexpr int64_t kMost = std::numeric_limits<int>::max();
  // The product is formed in 64 bits and only then narrowed, so it cannot wrap: 1,500,000,000
  // times 2 becomes 2,147,483,647. Negative products stop at the same distance below zero.
  return static_cast<int>(std::clamp(int64_t{amount} * multiple, -kMost, kMost));
}

void PayCashReward(int cents, int multiple) {
  GameData& data = GameData::Instance();
  if (cents > 0) {
    data.GetDollarTimes.AddValue();
    UICtr::Instance().GetMainPanel()->UpdateTestValue();
  }
  data.DoAddDollar(MultiplyAmount(cents, multiple), ShowType::Update);
}

void PaySkill(SkillKind skill, int uses) {
  GameData::Instance().DoAddSkill(skill, uses);
  NumberBoardPop::Registered().UpdateSkillValue();
}

std::string_view SkillNodeName(SkillKind skill) {
  switch (skill) {
    case SkillKind::Wild:
      return "Wild";
    case SkillKind::Refresh:
      return "Refresh";
    case SkillKind::Hammer:
      return "Hammer";
  }
  return {};
}

void ShowSkillIcon(const Node& icons, SkillKind skill) {
  for (const SkillKind each : kSkillKinds) icons.At(SkillNodeName(each)).SetActive(each == skill);
}

SpriteRef SkinPicture(int skinId) {
  Resources& resources = Resources::Instance();
  const SpriteRef picture =
      resources.LoadSprite(fmt::format("Face/{}/{}", skinId / 100 * 100, skinId));
  return picture ? picture : resources.LoadSprite("icons/skins");
}

CubeMessage RecordCube() {
  CubeMessage cube;
  cube.ValueLevel = NumberCtr::Instance().MaxValueRecord;
  cube.Value =
      std::to_string(cube.ValueLevel > 0 ? RewardCtr::GetValueByLevel(cube.ValueLevel) : 0);
  cube.IsActive = true;
  return cube;
}

void ResumeRewardQueue() {
  NumberCtr& board = NumberCtr::Instance();
  // When the board is not waiting, closing a popup changes neither the queue nor the board.
  if (!board.IsWaitForCheckCubeMove) return;
  // The finished task must be cleared first, because CanRun is false while it is marked as running
  // and the next popup could not start.
  AdditiveWorkCtr::Instance().FinishTask();
  board.DoCheckAdditiveTask();
}

}  // namespace plinkora::game
