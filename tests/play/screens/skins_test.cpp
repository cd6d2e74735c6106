/*
 * Takes a player through choosing three themes and browsing the skins collected for them, by
 * tapping the screens and reading back nodes, stored values and logged events. SetUp launches the
 * game as a campaign player. The later tests write the chosen themes straight into the player
 * data, so that the top bar opens the collection instead of the chooser.
 */
#include "game/board/shell/lang_ctr.h"
#include "platform/ui/image.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkinsTest : public ScreensTest {
 protected:
  void SetUp() override { Launch(kCampaign); }

  void PressTheme(int index) { Do("tap RewardChoosePop/AllGames/" + std::to_string(index)); }
  bool Marked(int index) {
    return Shown("RewardChoosePop/AllGames/" + std::to_string(index) + "/Choose");
  }
  static std::string Entry(int index) {
    return "SkinPop/GameFace/View/Port/Content/Face" + std::to_string(index);
  }
};

TEST_F(SkinsTest, ThreeThemesAreChosenOnceInTheOrderMarkedAndKeptAcrossARestart) {
  Press("MainPop/TopBar/Face");
  ASSERT_THAT(Popups(), ElementsAre("RewardChoosePop"));
  PressTheme(4);
  // A second tap takes the mark off again.
  PressTheme(4);
  EXPECT_FALSE(Marked(4));
  // Three marks are the limit, so the tap on 2 changes nothing.
  for (const int theme : {0, 4, 8, 2}) PressTheme(theme);
  EXPECT_TRUE(Marked(0) && Marked(4) && Marked(8));
  EXPECT_FALSE(Marked(2));
  PressTheme(4);
  Press("RewardChoosePop/Submit");
  EXPECT_EQ(Toast(), "please select 3 games");
  PressTheme(4);
  Press("RewardChoosePop/Submit");

  ASSERT_THAT(Popups(), ElementsAre("SkinPop"));
  // Theme i is stored as 5100 + 100 * i, in the order of marking. Taking 4 off and marking it
  // again moved it behind 8, which gives 0, 8, 4.
  EXPECT_EQ(Stored("2048_select_game"), "[5100,5900,5500]");
  for (const char* event : {"skin_choose_5100", "skin_choose_5900", "skin_choose_5500"}) {
    EXPECT_EQ(EventCount(event), 1) << event;
  }
  Launch(kCampaign);
  Press("MainPop/TopBar/Face");
  EXPECT_THAT(Popups(), ElementsAre("SkinPop"));
}

TEST_F(SkinsTest, TheCollectionShowsThePiecesOwnedButNothingCanBeClaimed) {
  Player().SetSelectGame({5100, 5500, 5900});
  // Entries count from 0 and piece ids from 1, so 5102 belongs to Entry(1).
  Player().DoAddFaceData(5102, 7);
  Press("MainPop/TopBar/Face");
  const int skins = Player().FaceCount.at(0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Shown(Entry(k)), k < skins) << k;
  EXPECT_EQ(TextOf(Entry(1) + "/Name_2"), Player().GameFaceData.at(5102).FaceName);
  EXPECT_EQ(TextOf(Entry(1) + "/Progress/Value"), "7/30");
  const Node& bar = *playtest::FindNode(Entry(1) + "/Progress/Bar");
  // The bar slides left by its missing share: at 7 of 30 it stands 23/30 of its width away from
  // the full position at 0.
  EXPECT_NEAR(bar.localPosition().x, bar.size().x * (7.f / 30.f - 1.f), 0.01f);

  // The claim button looks unavailable, and a press only says why.
  EXPECT_EQ(playtest::FindNode(Entry(1) + "/Claim")->Get<Image>().grey(), 1.f);
  Press(Entry(1) + "/Claim");
  EXPECT_EQ(Toast(), LangCtr::Instance().Message.NotEnough);
  Press("SkinPop/SelectGame/Tab1");
  EXPECT_TRUE(Shown("SkinPop/SelectGame/Tab1/Choose") && !Shown("SkinPop/SelectGame/Tab0/Choose"));
  EXPECT_EQ(TextOf(Entry(0) + "/Name_1"), Player().GameFaceData.at(5501).GameName);

  Press("SkinPop/TopBG/Rule");
  EXPECT_THAT(Popups(), ElementsAre("SkinPop", "SkinSettingPop"));
  EXPECT_THAT(TextOf("SkinSettingPop/Message"), HasSubstr("cannot be claimed"));
  Press("SkinSettingPop/Close");
  Press("SkinPop/TopBG/Back");
  EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(SkinsTest, AThemeThatTheTablesNoLongerHoldShowsNoSkins) {
  Player().SetSelectGame({5100, 5500, 5900});
  // Piece 5503 is Entry(2). It leaves a gap: Entry(3) stays shown in its own place.
  Player().GameFaceData.erase(5503);
  Player().FaceCount.at(8) = 0;
  Press("MainPop/TopBar/Face");
  Press("SkinPop/SelectGame/Tab1");
  EXPECT_TRUE(Shown(Entry(1)) && !Shown(Entry(2)) && Shown(Entry(3)));
  Press("SkinPop/SelectGame/Tab2");
  EXPECT_FALSE(Shown(Entry(0)));
}

}  // namespace
}  // namespace plinkora::game
