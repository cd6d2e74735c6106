/*
 * Plays the clips of a small two-part rig and reads the result off the player's mesh, where the
 * first corner of the one sprite shows how the transforms and alpha of both parts combine. SetUp
 * parses the rig, gives it to the player and subscribes a listener that notes the names of
 * completed clips in `ended_`. The tests then move time on by frames or seconds and compare
 * positions worked out by hand. The last two tests turn to loading: broken rigs must be refused
 * with a message that says where, and the packaged ones must load.
 */
#include "platform/animation/clip_player.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/io/device.h"
#include "platform/io/resources.h"
#include "platform/scene/world.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// With pivot [0, 0] the first corner of "hand" lies at the part's own position, so the unposed rig
// has it at 100 + 10 = 110. A key holds a time, a value and perhaps an easing, and its value
// replaces the part's own: x = 0 puts the hand at 100, not 110.
constexpr std::string_view kRig = R"({
  "parts": [
    {"name": "arm", "position": [100, 0], "alpha": 0.5},
    {"name": "hand", "sprite": "chess/1", "parent": "arm", "position": [10, 0], "pivot": [0, 0]}],
  "skins": {"coin": {"hand": "icons/coin"}},
  "clips": {
    "reach": {"duration": 1, "keys": {"hand": {"x": [[0.5, 0], [1, 40, "InQuad"]], "y": [[0, 7]]}}},
    "turn": {"duration": 0.5, "restAfter": 3,
             "keys": {"arm": {"rotation": [[0, 90]], "scale": [[0, 2]]}, "hand": {"y": [[0, 0]]}}}}
})";

class ClipPlayerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player_ = Node::Create("Figure").AddComponent<ClipPlayer>();
    player_->SetRig(ParseRig("figure", kRig, Resources::Instance()));
    player_->onComplete.Subscribe(*player_,
                                  [this](const ClipEntry& entry) { ended_.push_back(entry.name); });
  }

  const Vertex& Corner(int index) { return player_->mesh().vertices().at(index); }
  void ExpectHandAt(float x, float y) {
    EXPECT_NEAR(Corner(0).position.x, x, 0.01f);
    EXPECT_NEAR(Corner(0).position.y, y, 0.01f);
  }

  Handle<ClipPlayer> player_;
  std::vector<std::string> ended_;
};

TEST_F(ClipPlayerTest, EasesBetweenKeysHoldsTheLastPoseAndResets) {
  player_->Play(0, "reach", false);
  // Before the first key of x, at 0.5 s, that key's value 0 already holds.
  ExpectHandAt(100.f, 7.f);
  // 45 frames are 0.75 s, halfway between the keys at 0.5 s and 1 s. InQuad turns 0.5 into 0.25,
  // and 0.25 * 40 = 10 gives 110.
  Step(45);
  ExpectHandAt(110.f, 7.f);
  // This makes 59 frames, one short of the clip's second, so the completion must come with the
  // next step and not sooner.
  Step(14);
  EXPECT_TRUE(ended_.empty());
  Step();
  EXPECT_THAT(ended_, ElementsAre("reach"));
  Wait(2.0);
  ExpectHandAt(140.f, 7.f);
  EXPECT_EQ(ended_.size(), 1u);

  // Drops the held pose, which returns the hand to the rig's own (110, 0).
  player_->Reset();
  ExpectHandAt(110.f, 0.f);
  EXPECT_THROW(player_->Play(0, "dance", false), std::runtime_error);
}

TEST_F(ClipPlayerTest, ParentsPassOnTransformAndAlphaAndHigherTracksWin) {
  player_->SetAlpha(0.5f);
  player_->Play(1, "turn", false);
  player_->Play(0, "reach", false);
  Wait(1.0);
  // Track 1 sets y to 0 over the 7 of track 0, although it was started first, and x = 40 comes
  // from track 0. The arm's scale of 2 and turn of 90 degrees take (40, 0) to (0, 80), and its
  // position adds 100 to x. The alphas multiply: 0.5 * 0.5 = 0.25.
  ExpectHandAt(100.f, 80.f);
  EXPECT_FLOAT_EQ(Corner(0).color.a, 0.25f);

  player_->ClearTrack(1);
  ExpectHandAt(140.f, 7.f);
}

TEST_F(ClipPlayerTest, ASkinSwapsSprites) {
  // A skin the rig does not have is no error: the part shows its own sprite, which is 120 wide.
  for (const auto& [skin, width] : {std::pair("coin", 80.f), {"unknown", 120.f}}) {
    player_->SetSkin(skin);
    EXPECT_EQ(Corner(2).position.x - Corner(0).position.x, width);
  }
}

TEST_F(ClipPlayerTest, ALoopPausesWhileHiddenAndComesToRest) {
  player_->Play(0, "turn", true);
  Wait(0.75);
  player_->node().SetActive(false);
  // No time passes for a hidden player, so the count stays at the one round that ended at 0.5 s.
  Wait(5.0);
  EXPECT_EQ(ended_.size(), 1u);

  player_->node().SetActive(true);
  // The visible time is now 1.5 s, the end of the third round, and "restAfter" is 3. From here the
  // clip must neither complete again nor change the world's revision.
  Wait(0.75);
  const uint64_t revision = World::Instance().revision();
  Wait(5.0);
  EXPECT_EQ(ended_.size(), 3u);
  EXPECT_FALSE(player_->IsPlaying(0));
  EXPECT_EQ(World::Instance().revision(), revision);
}

TEST_F(ClipPlayerTest, ACompletionMayStartTheNextClipOrDestroyThePlayer) {
  // SetUp's listener was subscribed earlier and notes the name first, so "reach" is still recorded
  // before this one destroys the player in the middle of its own event.
  player_->onComplete.Subscribe(*player_, [this](const ClipEntry& entry) {
    if (entry.name == "turn") {
      player_->Play(0, "reach", false);
    } else {
      player_->node().Destroy();
    }
  });
  player_->Play(0, "turn", false);
  Wait(2.0);
  EXPECT_THAT(ended_, ElementsAre("turn", "reach"));
  EXPECT_FALSE(player_);
}

TEST_F(ClipPlayerTest, ABadRigNamesItselfAndTheMember) {
  const auto withClip = [](const std::string& clip) {
    return R"({"parts": [{"name": "a"}], "clips": {"go": )" + clip + "}}";
  };
  const auto withKeys = [&](const std::string& keys) {
    return withClip(R"({"duration": 1, "keys": )" + keys + "}");
  };
  // The second text is the part of the message that leads to the fault. A parent has to be an
  // earlier part, which refuses a part that names itself and rules out circles.
  const std::pair<std::string, const char*> kCases[] = {
      {"{", "rig bad: "},
      {R"({"parts": [{"sprite": "chess/1"}]})", R"(rig bad/parts[0]: lacks "name")"},
      {R"({"parts": [{"name": "a", "sprite": "no/such"}]})", "parts[0]/sprite: no sprite"},
      {R"({"parts": [{"name": "a", "parent": "a"}]})", "parts[0]/parent: no earlier part"},
      {R"({"parts": [{"name": "a", "colour": "#ffffff"}]})", "parts[0]/colour: unknown member"},
      {withClip(R"({"duration": 1, "restAfter": 0})"), "clips/go/restAfter: expected a count"},
      {withKeys(R"({"b": {}})"), "keys/b: no earlier part"},
      {withKeys(R"({"a": {"z": [[0, 1]]}})"), "keys/a/z: unknown property"},
      {withKeys(R"({"a": {"x": []}})"), "keys/a/x: expected at least one key"},
      {withKeys(R"({"a": {"x": [[1, 0], [0, 1]]}})"), "keys/a/x: the keys are not in order"},
      {withKeys(R"({"a": {"x": [[0, 0, "Wobbly"]]}})"), "keys/a/x[0]: unknown easing"},
  };
  for (const auto& each : kCases) {
    EXPECT_THAT([&] { ParseRig("bad", each.first, Resources::Instance()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
  }
}

TEST_F(ClipPlayerTest, EveryRigOfThePackageLoads) {
  for (const auto& file :
       std::filesystem::directory_iterator(Device::Instance().packageDir / "clips")) {
    // The file name without its extension is the name that LoadRig takes.
    EXPECT_TRUE(Resources::Instance().LoadRig(file.path().stem().string())) << file.path();
  }
}

}  // namespace
}  // namespace plinkora
