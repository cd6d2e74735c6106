#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/tables/game_config.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "platform/core/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"

namespace plinkora::game {
namespace {

using testing::Contains;

// Money as the game writes it: "$12.34", and the cash-out's "12.34/1000.00".
const std::regex kCash(R"(\$\d[\d.,]*|\d+\.\d\d/\d+\.\d\d)");
const std::regex kWords("play money");
// A smaller line than that is passed over, and the amount is read alone.
constexpr float kLeastShareOfSize = 0.6f;

// Where part of a text is drawn, in canvas units.
struct Ink {
  Text* text;
  int first;
  Rect box;
  float size;
};

// Parents first, and only what is active.
template <class Visit>
void ForEachActive(Node& node, const Visit& visit) {
  if (!node.activeInHierarchy()) return;
  visit(node);
  for (const auto& child : node.children()) ForEachActive(*child, visit);
}

float WorldScale(const Node& node) {
  return std::sqrt(std::abs(node.LocalToWorld().Determinant()));
}

// The font size after shrinking to fit. Of a text on several lines it is the most it can be.
float DrawnSize(Text& text) {
  const float full = text.PreferredSize().x;
  const auto& lines = text.Lines();
  const float fit =
      lines.size() == 1 && full > 0.f ? std::min(lines.front().width / full, 1.f) : 1.f;
  return static_cast<float>(text.fontSize()) * fit * WorldScale(text.node());
}

// Characters `first` to `end`, from the left of the first to the left of the one after them.
Ink InkOf(Text& text, int first, int end) {
  const Node& node = text.node();
  const float size = DrawnSize(text);
  const Vec2 left = node.TransformPoint(text.CaretPosition(first));
  const Vec2 right = node.TransformPoint(text.CaretPosition(end));
  const Rect box = Rect::Between({left.x, left.y - size / 2.f}, {right.x, left.y + size / 2.f});
  return {&text, first, box, size};
}

int LineOf(Text& text, int character) {
  const auto& lines = text.Lines();
  const auto after = std::ranges::upper_bound(lines, character, {}, &TextLine::firstCharacter);
  return static_cast<int>(after - lines.begin()) - 1;
}

bool Holds(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

// Side by side, in reading order or not, without running into each other.
bool OnOneLine(const Ink& amount, const Ink& words) {
  const float gap = std::max(words.box.x - amount.box.max().x, amount.box.x - words.box.max().x);
  const float drift = std::abs(amount.box.center().y - words.box.center().y);
  return gap >= 0.f && gap <= amount.size && drift <= amount.size / 2.f;
}

class PlayMoneyTest : public ScreensTest {
 protected:
  void SetUp() override { Launch(kCampaign); }

  static MainPop& Main() { return *UICtr::Instance().GetMainPanel(); }

  // Every visible text at or under the node, as the playtest command `texts` finds them.
  static std::vector<Text*> VisibleTexts(Node& root) {
    std::vector<Text*> found;
    ForEachActive(root, [&found](Node& node) {
      for (Text* text : node.GetComponents<Text>()) {
        if (text->enabled() && text->color().a > 0.f && !text->VisibleText().empty()) {
          found.push_back(text);
        }
      }
    });
    return found;
  }

  static std::vector<Rect> Buttons(Node& root) {
    std::vector<Rect> found;
    ForEachActive(root, [&found](Node& node) {
      if (node.GetComponent<Button>() != nullptr) found.push_back(node.WorldRect());
    });
    return found;
  }

  static std::vector<Ink> Find(const std::vector<Text*>& texts, const std::regex& pattern) {
    std::vector<Ink> found;
    for (Text* text : texts) {
      const std::string shown = text->VisibleText();
      for (std::sregex_iterator match(shown.begin(), shown.end(), pattern), end; match != end;
           ++match) {
        const auto first = static_cast<int>(CountCharacters(shown.substr(0, match->position())));
        const auto count = static_cast<int>(CountCharacters(match->str()));
        found.push_back(InkOf(*text, first, first + count));
      }
    }
    return found;
  }

  // Why the amount may be read alone, or nothing when the words stand with it.
  static std::optional<std::string> Alone(const Ink& amount, const std::vector<Ink>& words,
                                          const std::vector<Rect>& buttons) {
    for (const Ink& said : words) {
      if (said.text == amount.text) {
        if (LineOf(*said.text, said.first) == LineOf(*said.text, amount.first)) return std::nullopt;
        continue;
      }
      // A paragraph may shrink to fit, so its size is not known: only a line of its own counts.
      if (said.text->Lines().size() > 1 || said.size < kLeastShareOfSize * amount.size) continue;
      const bool onItsButton = std::ranges::any_of(buttons, [&](const Rect& button) {
        return Holds(button, amount.box) && Holds(button, said.box);
      });
      if (OnOneLine(amount, said) || onItsButton) return std::nullopt;
    }
    return "no \"play money\" on its line or button, at a size read with it";
  }

  // Checks every amount under the node, and returns how many there are.
  static int CheckCash(Node& root) {
    const std::vector<Text*> texts = VisibleTexts(root);
    const std::vector<Ink> words = Find(texts, kWords);
    const std::vector<Rect> buttons = Buttons(root);
    const std::vector<Ink> amounts = Find(texts, kCash);
    for (const Ink& amount : amounts) {
      const std::optional<std::string> alone = Alone(amount, words, buttons);
      EXPECT_FALSE(alone) << '"' << amount.text->VisibleText() << "\" under " << root.name() << ": "
                          << alone.value_or("");
    }
    return static_cast<int>(amounts.size());
  }
};

// Players read a lone "$30.00" as real money before they read a small "play money" under it. So
// wherever cash shows, the words stand on its line or its button, and nearly as big.
TEST_F(PlayMoneyTest, EveryAmountOfCashSaysItIsPlayMoney) {
  const int goal = GameConfig::Instance().DeemValue;
  const struct {
    const char* screen;
    const char* root;
    std::function<void()> open;
    int amounts;
    // The words that tell what the big amount is, when it is not plain.
    const char* saying;
  } screens[] = {
      {"the balance", "MainPop/TopBar", [] { Player().DoAddDollar(1234, ShowType::Update); }, 1},
      {"a claimed prize", "MainPop/DollarEffect",
       [this] {
         Main().ShowDollarClaimEffect(1234);
         Wait(0.6);
       },
       1},
      {"a lucky cube", "RandomPop", [this] { Open(GamePanel::RandomPop, "0|2000|0"); }, 1},
      {"a new record", "FirstRewardPop",
       [this] {
         NumberCtr::Instance().MaxValueRecord = 8;
         Open(GamePanel::FirstRewardPop, "2");
       },
       2},
      {"a game's result", "ResultPop",
       [this] {
         ScoreCtr::Instance().Score = 23456;
         Open(GamePanel::ResultPop);
       },
       1},
      {"the cash-out below its goal", "DeemPop", [this] { Open(GamePanel::DeemPop); }, 2,
       "Goal to reach"},
      {"the next-day gift", "TomorrowGiftPop", [this] { Open(GamePanel::TomorrowGiftPop); }, 1},
      {"the cash-out at its goal", "DeemPop",
       [this, goal] {
         Player().DoAddDollar(goal, ShowType::Update);
         Open(GamePanel::DeemPop);
       },
       2, "Goal reached"},
      {"the missions' welcome", "DeemMissionGuidePop",
       [this] { Open(GamePanel::DeemMissionGuidePop); }, 1},
      {"the last mission", "DeemMissionPop",
       [this] {
         DeemMissionCtr& missions = DeemMissionCtr::Instance();
         missions.CurrentMission =
             SingleMission(static_cast<int>(missions.MissionCount.size()) - 1);
         Open(GamePanel::DeemMissionPop);
       },
       2},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.screen);
    screen.open();
    Node& root = *playtest::FindNode(screen.root);
    EXPECT_EQ(CheckCash(root), screen.amounts);
    if (screen.saying != nullptr) {
      const std::vector<std::string> shown = Texts(screen.root);
      EXPECT_THAT(shown, Contains(screen.saying));
      EXPECT_EQ(std::ranges::count_if(shown, [](auto& text) { return text.starts_with("Goal"); }),
                1);
    }
    UICtr::Instance().HideAllGamePanel();
    Wait(1);
  }
}

}  // namespace
}  // namespace plinkora::game
