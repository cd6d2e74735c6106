/*
 * Checks the text commands that drive the game, mostly on a small scene built for the purpose.
 * They cover finding nodes by path, reading values, tapping and typing, advancing the clock, and
 * answering bad input with an error. The last test starts the real game and reads its state.
 */
#include <gmock/gmock.h>

#include "platform/io/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/screen.h"
#include "play/play_test.h"

namespace plinkora::playtest {
namespace {

using testing::ElementsAre;

// Two nodes are named Form, and the deeper one comes first in the tree, so a search that took the
// first match would pick the wrong one. Cover starts inactive and lies over the others once it is
// switched on.
constexpr std::string_view kScene = R"({"name": "Root", "components": {"Canvas": {}}, "children": [
  {"name": "Deep", "children": [{"name": "Form", "children": [{"name": "Buried"}]}]},
  {"name": "Form", "children": [
    {"name": "Send", "position": [100, 200], "size": [200, 100],
     "components": {"Image": {}, "Button": {}},
     "children": [{"name": "Label", "components": {
       "Text": {"text": "<size=9>Send</size>", "richText": true}}}]},
    {"name": "Field", "style": "inputField", "position": [0, -200]},
    {"name": "Cover", "active": false, "stretch": -999, "components": {"HitArea": {}, "Text": {"text": "Wait"}}}]}]})";

using DriverTest = test::PlayTest;

TEST_F(DriverTest, ReadsNodesAndStoredValues) {
  Build(kScene);
  Screen::Instance().Resize(360, 640);
  // The canvas is 720 by 1280 units, shown here at half size. Send has its centre at 360 + 100 =
  // 460 across and 640 - 200 = 440 down, so its corner is at 360, 390, which halves to 180, 195.
  // The text is null because it belongs to the child.
  EXPECT_EQ(DumpJson(Do("node Form/Send")),
            R"({"ok":true,"active":true,"text":null,"interactable":true,"children":["Label"],)"
            R"("rect":[180,195,100,50]})");
  EXPECT_EQ(Do("node Form")["children"].size(), 3u);
  // Only the deeper Form has this child, so the whole path decides and not the first part alone.
  EXPECT_EQ(Do("node Form/Buried")["active"], true);
  EXPECT_EQ(Do("node Cover")["active"], false);
  // Markup is left out, and so is the text of the inactive Cover.
  EXPECT_THAT(Texts("Form"), ElementsAre("Send"));

  StoredSettings::Instance().SetInt("Best Score", 12);
  EXPECT_EQ(Do("get Best Score")["value"], 12);
  // A key that does not exist is an answer of null, not an error.
  EXPECT_EQ(DumpJson(Do("get Absent\r")), R"({"ok":true,"value":null})");
}

TEST_F(DriverTest, TapsAndTypesThroughTheRealPipeline) {
  Node& root = Build(kScene);
  int clicks = 0;
  root.At<Button>("Form/Send").onClick.Subscribe(root, [&clicks] { ++clicks; });
  // The first space after type separates the argument and the second is typed. Backspace then
  // removes the x, which leaves a space, Zoë and 1.
  for (const char* command : {"tap Field", "type  Zoë 1x", "key Backspace", "tap Send"})
    Do(command);
  EXPECT_EQ(Do("node Field")["text"], " Zoë 1");
  EXPECT_EQ(clicks, 1);

  root.At("Form/Cover").SetActive(true);
  // The command succeeds, but the tap goes to what lies on top, so the button under Cover gets no
  // click.
  Do("tap Send");
  EXPECT_EQ(clicks, 1);

  const int64_t before = Clock::Instance().UtcMillis();
  Do("wait 1.5");
  EXPECT_EQ(Clock::Instance().UtcMillis() - before, 1500);
}

TEST_F(DriverTest, AnswersABadCommandWithAnError) {
  Build(kScene);
  // Among these, nan would pass many number parsers, Cover is there but inactive, and nothing can
  // be written below /dev/null because it is no folder.
  for (const char* command : {"", "dance", "wait", "wait -1", "wait nan", "state now", "tap Cover",
                              "tap Form/None", "node None", "screenshot /dev/null/a.png"}) {
    const Json answer = Try(command);
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_TRUE(answer["error"].is_string()) << command;
  }
}

TEST_F(DriverTest, StateFollowsTheGame) {
  // StartGame and not Launch, which would wait until the loading popup expected here has gone.
  StartGame();
  EXPECT_EQ(DumpJson(Do("state")),
            R"({"ok":true,"popups":["LoadingPop"],"locked":false,"ad":false,"errors":0})");
}

}  // namespace
}  // namespace plinkora::playtest
