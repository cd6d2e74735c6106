/*
 * Raises a balance three times and reads the audit's faults after each: coins with no popup open,
 * a first hammer charge with one open, then a second charge in the same opening. The first and the
 * last must each add a fault.
 */
#include "soak/reward_audit.h"

#include <gtest/gtest.h>

#include "game/board/player/game_data.h"
#include "game/screens/registry/ui_ctr.h"
#include "play/play_test.h"

namespace plinkora::soak {
namespace {

using game::GameData;
using game::GamePanel;
using game::ShowType;

using RewardAuditTest = test::PlayTest;

// The audit must catch what it is there for, or the monkey proves nothing.
TEST_F(RewardAuditTest, APopupPaysOnceEachTimeItOpensAndNothingElsePays) {
  Launch();
  const RewardAudit& audit = RewardAudit::Begin();
  Step();
  GameData::Instance().DoAddCoin(5, ShowType::Nil);
  Step();
  EXPECT_EQ(audit.faults().size(), 1u);

  game::UICtr::Instance().Show(GamePanel::UtilsPop);
  Wait(1);
  GameData::Instance().DoAddSkill(game::SkillKind::Hammer, 1);
  Step();
  EXPECT_EQ(audit.faults().size(), 1u);
  GameData::Instance().DoAddSkill(game::SkillKind::Hammer, 1);
  Step();
  EXPECT_EQ(audit.faults().size(), 2u);
  // All three rises count as payments, the two faulted ones included.
  EXPECT_EQ(audit.payments(), 3);
}

}  // namespace
}  // namespace plinkora::soak
