/*
 * Lets the bot and random taps loose on whole games, and audits the board and the save instead of
 * expecting exact positions. The session tests play complete games under different attribution, ad
 * and speed settings, then check that the run met the popups, skills and revives it was meant to
 * meet. The other two tests aim at bad moments: taps that do not wait for the board, and restarts
 * during a shot. Seeds are fixed, so that a failure can be repeated.
 */
#include "bot/bot.h"

#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bot/audit.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "game/board/rules/number_ctr.h"
#include "platform/io/stored_settings.h"
#include "play/play_test.h"

namespace plinkora::bot {
namespace {

using game::GameData;

// Hasty and careless, so that games are short.
constexpr Habits kReckless{.thinkSeconds = 0.0, .carelessChance = 1.0};

struct Session {
  std::string_view name;
  std::string_view attribution;
  std::string_view ads;
  int speed;
  uint64_t seed;
};

// A listing would otherwise show the bytes of the session, addresses among them.
void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

class WholeGameTest : public test::PlayTest, public testing::WithParamInterface<Session> {};

TEST_P(WholeGameTest, EveryMoveLeavesASoundBoard) {
  const Session& session = GetParam();
  StartEngine();
  // The speed is stored before the launch, so that the game starts with it. That is why the engine
  // is started separately first; the data folder carries the value over.
  StoredSettings::Instance().SetInt(game::keys::kGameSpeed, session.speed);
  // Doubled braces are literal ones to fmt, so the result is plain JSON with two values filled in.
  Launch(fmt::format(R"({{"standIns": {{"attribution": "{}", "ads": "{}"}}}})", session.attribution,
                     session.ads));
  GameData& player = GameData::Instance();
  for (const game::SkillKind skill : game::kSkillKinds) player.DoAddSkill(skill, 1);

  // One game with every video, the revive's among them, and one with none.
  std::map<std::string, int> popups;
  for (const double videoChance : {1.0, 0.0}) {
    Habits habits = kReckless;
    habits.seed = session.seed;
    habits.videoChance = videoChance;
    Bot bot(host(), habits);
    bot.PlayGames(1);
    // Only the names matter below. For a popup met in both games, insert keeps the first count and
    // does not add the second.
    popups.insert(bot.tally().popups.begin(), bot.tally().popups.end());
  }

  // The run must have met what it is here to test.
  const bool campaign = session.attribution == "campaign";
  EXPECT_EQ(game::NumberCtr::Instance().GetGameSpeed(), session.speed);
  EXPECT_GT(player.SkillUseTimes.Value, 0);
  EXPECT_TRUE(popups.contains("RandomPop"));
  // First-reach prizes and the dollars they pay belong to campaign players. The check works both
  // ways: the others must meet neither.
  EXPECT_EQ(popups.contains("FirstRewardPop"), campaign);
  EXPECT_EQ(player.Dollar.Value > 0, campaign);
  // Of the two games only the first accepts videos, and one game allows one revive, so the total
  // is 1 when ads fill and 0 when none can be shown.
  EXPECT_EQ(player.ReviveTimes.Value, session.ads == "fill" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Bot, WholeGameTest,
                         testing::Values(Session{"Organic", "organic", "fill", 0, 1},
                                         Session{"OrganicFast", "organic", "fill", 1, 2},
                                         Session{"Campaign", "campaign", "fill", 0, 3},
                                         Session{"CampaignFast", "campaign", "fill", 1, 4},
                                         Session{"NoAds", "silent", "no-fill", 1, 5},
                                         Session{"FailingAds", "campaign", "fail-show", 1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

using BotTest = test::PlayTest;

// The bot waits its turn. A real finger lands in the middle of flights, skills and closing popups.
TEST_F(BotTest, ImpatientTapsCannotCorruptTheBoard) {
  constexpr float kSkillsTop = 130.f;
  constexpr float kBoardTop = 1000.f;
  Launch(R"({"standIns": {"attribution": "campaign"}})");
  Bot bot(host(), kReckless);
  Random random(1);
  for (int burst = 0; burst < 12; ++burst) {
    for (const game::SkillKind skill : game::kSkillKinds) GameData::Instance().DoAddSkill(skill, 1);
    // Each burst starts with charges in hand and the limits set anew, so that the taps can really
    // set skills off.
    GameData::Instance().SetOriginalPlaerSkillLimit();
    for (int tap = 0; tap < 100; ++tap) {
      // Taps 0, 8, 16 and so on up to 96, 13 of each hundred, are kept to the low strip with the
      // skill buttons, which taps spread over the whole board would seldom hit.
      const float top = tap % 8 == 0 ? kSkillsTop : kBoardTop;
      const float x = random.Range(0.f, 720.f);
      host().Tap({x, random.Range(0.f, top)});
      Step(random.Range(0, 8));
    }
    bot.WaitForBoard();
    // The last taps may have left a skill armed or not. Try accepts the failure when there is no
    // bar to close, where Do would end the test.
    Try("tap NumberBoardPop/Board/BottomBoard/SkillBar/Close");
    AuditRestingBoard();
  }
}

TEST_F(BotTest, ARestartEvenInMidMoveBringsBackTheLastFinishedMove) {
  Launch();
  for (int restart = 0; restart < 3; ++restart) {
    Bot bot(host(), kReckless);
    for (int move = 0; move < 8; ++move) bot.PlayMove();
    const std::string saved = StoredSettings::Instance().GetString(game::keys::kSavedGame);
    Do("tap NumberBoardPop/TouchArea/2");
    // The restart comes 0, 0.2 and 0.4 seconds after the tap, and so at different stages of the
    // shot.
    Wait(0.2 * restart);

    Launch();
    // The text must be identical: the unfinished shot has written nothing, and loading the save
    // has not changed it.
    EXPECT_EQ(StoredSettings::Instance().GetString(game::keys::kSavedGame), saved);
    AuditSavedGame();
    AuditRestingBoard();
  }
}

}  // namespace
}  // namespace plinkora::bot
