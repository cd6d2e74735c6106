#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bot/bot.h"
#include "bot/pointer.h"
#include "game/board/player/game_data.h"
#include "local-backend/server.h"
#include "platform/core/log.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "play/play_test.h"
#include "playtest/driver.h"
#include "soak/reward_audit.h"
#include "soak/soak.h"

namespace plinkora::soak {
namespace {

using game::GameData;

enum class Backend { Up, Down, Hostile };

struct Session {
  std::string_view attribution;
  std::string_view ads;
  Backend backend;
};

// The test's name says it all.
void PrintTo(const Session& /*session*/, std::ostream* /*out*/) {}

constexpr std::string_view kKeys[] = {"Return", "Backspace", "Escape", "Left", "Right",
                                      "Tab",    "P",         "Q",      "W",    "E"};
constexpr std::string_view kTexts[] = {"a", "Zoë", "名前", "<b>", "  ", "9999999999"};
const std::vector<std::string> kUnknownToTheBot{"RewardChoosePop", "SkinPop"};
// Random input between two checks that the player can still go on.
constexpr int kActionsPerCheck = 24;
// A board that does not take a shot within this many tries of the bot is stuck; each try may
// instead use a skill or unlock the preview.
constexpr int kMovesForAShot = 12;

class MonkeyTest : public test::PlayTest, public testing::WithParamInterface<Session> {
 protected:
  void Begin() {
    const Session& session = GetParam();
    seed_ = Seed(std::hash<std::string>{}(Name()));
    random_ = Random(seed_);
    Launch(PlayerSettings(session.attribution, session.ads, BackendUrl(session.backend)));
    audit_ = &RewardAudit::Begin();
  }

  std::string BackendUrl(Backend backend) {
    switch (backend) {
      case Backend::Up:
        local_ = std::make_unique<local_backend::Server>(
            local_backend::ServerOptions{.dataDir = scratchDir() / "backend"});
        return local_->Url();
      case Backend::Down:
        return std::string(kDeadBackend);
      case Backend::Hostile:
        hostile_ = std::make_unique<HostileBackend>(seed_);
        return hostile_->Url();
    }
    return {};
  }

  static std::string Name() {
    return testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  Vec2 AnyPoint() {
    const Vec2 size = Screen::Instance().size();
    return {random_.Range(0.f, size.x), random_.Range(0.f, size.y)};
  }

  void RandomAction() {
    const Vec2 at = AnyPoint();
    switch (random_.Range(0, 12)) {
      case 0:
        host().Tap(at);
        host().Tap(at);
        break;
      case 1:
        Drag(at, AnyPoint(), random_.Range(1, 20));
        break;
      case 2:
        Input::Instance().QueueKey(std::string(kKeys[random_.Range(0, std::size(kKeys))]));
        break;
      case 3:
        Input::Instance().QueueText(std::string(kTexts[random_.Range(0, std::size(kTexts))]));
        break;
      case 4:
        Wait(random_.Range(0.f, 3.f));
        break;
      default:
        host().Tap(at);
    }
    Step(random_.Range(0, 8));
  }

  // The bot answers offers and closes what has a Close button; these screens are left otherwise.
  void LeaveScreensTheBotDoesNotKnow() {
    constexpr int kTries = 40;
    for (int attempt = 0; attempt < kTries && AnyOpen(kUnknownToTheBot); ++attempt) {
      if (!TryTap("SkinPop/TopBG/Back")) ChooseThemes();
      Wait(0.5);
    }
  }

  static bool AnyOpen(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const Node* popup = playtest::FindNode(name);
      if (popup != nullptr && popup->activeInHierarchy()) return true;
    }
    return false;
  }

  // Choosing the themes is the only way on from their popup.
  void ChooseThemes() {
    Node* themes = playtest::FindNode("RewardChoosePop/AllGames");
    if (themes == nullptr || !themes->activeInHierarchy()) return;
    for (int i = 0, chosen = 0; i < themes->childCount() && chosen < 3; ++i) {
      Node& theme = themes->Child(i);
      if (!theme.At("Choose").activeSelf()) host().Tap(CenterOf(theme));
      chosen += theme.At("Choose").activeSelf() ? 1 : 0;
    }
    TryTap("RewardChoosePop/Submit");
  }

  bool TryTap(std::string_view path) {
    Node* node = playtest::FindNode(path);
    if (node == nullptr || !bot::CanTap(*node)) return false;
    host().Tap(CenterOf(*node));
    return true;
  }

  // The board comes back, and a shot lands on it.
  void CheckThePlayerCanGoOn(bot::Bot& bot) {
    LeaveScreensTheBotDoesNotKnow();
    // A skill that the input armed waits for a cube; the player may put it back.
    bot.WaitForBoard();
    TryTap("NumberBoardPop/Board/BottomBoard/SkillBar/Close");
    // The bot's own count: the game does not count the shot of a wild cube.
    const int shots = bot.tally().shots;
    for (int move = 0; bot.tally().shots == shots; ++move) {
      if (move == kMovesForAShot) throw std::runtime_error("the board takes no shot");
      bot.PlayMove();
    }
  }

  void CheckNothingWentWrong() {
    ASSERT_EQ(Log::Instance().exceptionCount(), 0) << "seed " << seed_;
    ASSERT_TRUE(audit_->faults().empty()) << audit_->faults().front() << "; seed " << seed_;
  }

  uint64_t seed_ = 0;
  Random random_;
  RewardAudit* audit_ = nullptr;
  std::unique_ptr<local_backend::Server> local_;
  std::unique_ptr<HostileBackend> hostile_;
};

TEST_P(MonkeyTest, NoInputLeavesTheGameBrokenOrPaysTwice) {
  constexpr int kSessions = 18;
  const int goal = Count("PLINKORA_SOAK_SHOTS", 30 * kSessions) / kSessions;
  Begin();
  bot::Bot bot(host(), {.seed = seed_, .thinkSeconds = 0.0, .carelessChance = 0.5});
  const int first = GameData::Instance().ShootTimes.Value;
  while (GameData::Instance().ShootTimes.Value - first < goal) {
    for (int action = 0; action < kActionsPerCheck; ++action) RandomAction();
    try {
      CheckThePlayerCanGoOn(bot);
    } catch (const std::runtime_error& stuck) {
      FAIL() << stuck.what() << "; seed " << seed_;
    }
    CheckNothingWentWrong();
    if (HasFatalFailure()) return;
  }
  RecordProperty("shots", GameData::Instance().ShootTimes.Value - first);
  RecordProperty("payments", audit_->payments());
}

std::string SessionName(const testing::TestParamInfo<Session>& info) {
  constexpr std::string_view kBackends[] = {"BackendUp", "BackendDown", "BackendHostile"};
  std::string ads(info.param.ads);
  std::erase(ads, '-');
  return fmt::format("{}_{}_{}", info.param.attribution, ads,
                     kBackends[static_cast<int>(info.param.backend)]);
}

// Every player, with ads that fill, miss and fail, against a backend that is up, down and hostile.
std::vector<Session> AllSessions() {
  std::vector<Session> sessions;
  for (const std::string_view attribution : {"organic", "campaign"}) {
    for (const std::string_view ads : {"fill", "no-fill", "fail-show"}) {
      for (const Backend backend : {Backend::Up, Backend::Down, Backend::Hostile})
        sessions.push_back({attribution, ads, backend});
    }
  }
  return sessions;
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyTest, testing::ValuesIn(AllSessions()), SessionName);

}  // namespace
}  // namespace plinkora::soak
