/*
 * Plays clips from packed bundles through the sound manager and checks which player gets a sound,
 * whether it sounds and when it goes back to the pool. A play call hands out a player at once,
 * while its clip may still be loading; the load is shared by name through SoundClipHelper, so
 * tests settle that name before they look at the player. Switches, pauses and stops act on the
 * players in the run list, and disposed players return to a pool that starts with ten. Long clips
 * keep sounding through a test, and short ones let it see a player finish.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content_test.h"
#include "framework/content/sound/sound_clip_helper.h"
#include "framework/content/sound/sound_manager.h"
#include "framework/content/sound/sound_switch_helper.h"
#include "framework/content/transform_hub.h"
#include "framework/runtime/core/module_entry.h"
#include "framework/runtime/persist/persist_helper.h"
#include "platform/media/audio_source.h"
#include "platform/scene/node.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A silent mono WAV file of that length.
std::string Wav(double seconds) {
  constexpr uint32_t kRate = 8000;
  // A length of 60 seconds gives 480000 samples, which at two bytes each is 960000 bytes of data.
  const auto samples = static_cast<uint32_t>(seconds * kRate);
  std::string wav;
  // Appends the low byte first, the order WAV headers use, and leaves out the bytes above the
  // given size.
  const auto put = [&wav](uint32_t value, int size) {
    for (int index = 0; index < size; ++index)
      wav.push_back(static_cast<char>(value >> (8 * index)));
  };
  wav += "RIFF";
  // The size leaves out the eight bytes up to its own end: a clip of one second has 16000 bytes of
  // data, so 16036 is stored here.
  put(36 + samples * 2, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(kRate, 4);
  // Bytes per second: 8000 samples of two bytes make 16000. The next two fields, two bytes a frame
  // and 16 bits a sample, have to agree with it.
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  wav += "data";
  put(samples * 2, 4);
  wav.append(samples * 2, '\0');
  return wav;
}

struct PackedClip {
  const char* path;
  double seconds;
};

// Clips of a minute are still sounding whenever a test looks.
constexpr PackedClip kClips[] = {
    {"music/bg/LongTheme.wav", 60},    {"music/ui/LongClick.wav", 60},
    {"music/skill/LongSkill.wav", 60}, {"music/effect/Hit.wav", 1},
    {"music/effect/Other.wav", 1},     {"music/effect/LongHit.wav", 60},
};

// The clips come from bundles packed by the real packer, through the asset manager. "NotAClip" is
// a music bundle whose asset of that name is a text.
class SoundTest : public ContentTest {
 protected:
  // The last bundle is built by hand to hold a text under the name a clip would have. The bundle
  // and its asset are thus found, and the lookup fails on the kind alone.
  void SetUp() override {
    ContentTest::SetUp();
    for (const PackedClip& clip : kClips) Source("sounds", clip.path, Wav(clip.seconds));
    PackBuiltIn("sounds");
    ASSERT_TRUE(WriteFile(streamingRes() / Bundle(AssetSubType::MusicBg, "NotAClip"),
                          tools::BuildBundleFile({{"NotAClip", "text", "no sound"}})));
  }

  SoundManager& sound() { return ModuleHub::Sound(); }
  // The asset manager's record for a bundle, or null while nobody has asked for that bundle. Check
  // for null before reading its queue.
  static AssetObject* Record(AssetSubType type, const std::string& module) {
    return ModuleHub::Asset().FindAssetObject(Bundle(type, module));
  }
  // Steps until the clip of that name has come, or is known to be missing.
  void Settle(const std::string& name) {
    // A name that was not asked for is not loading either, so call this after the play or preload
    // it waits for. A timeout is reported under the clip's name, and the test goes on.
    EXPECT_TRUE(StepUntil([&] { return !SoundClipHelper::IsLoading(name); }, 600)) << name;
  }
  // The player must not be null, which is what a play returns during a temporary close. The player
  // comes back whether or not its clip was found, so the caller still has to check that it sounds.
  SoundPlayer* Loaded(SoundPlayer* player) {
    Settle(player->Name());
    return player;
  }
  static bool Sounding(const SoundPlayer* player) { return player && player->isPlaying(); }
};

TEST_F(SoundTest, MakesItsRootWithTenIdlePlayers) {
  SoundManager& manager = sound();
  Node* root = TransformHub::Instance().rootSound.get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "[SoundGo]");
  EXPECT_NE(root->GetComponent<AudioListener>(), nullptr);
  Step();
  EXPECT_EQ(root->childCount(), 10);
  EXPECT_EQ(root->Child(0).name(), "AudioItem");
  EXPECT_EQ(manager.playerPool().countInactive(), 10);
  EXPECT_EQ(manager.runCount(), 0);
}

TEST_F(SoundTest, SwitchesAreStoredAndAMissingOneIsOn) {
  // Both values are stored before this test first asks for the manager, so they are in place
  // however early it reads them.
  PersistHelper::SetInt("sound_persist_oax1_Bg", 2);
  PersistHelper::SetInt("sound_persist_oax1_UI", 1);
  SoundManager& manager = sound();
  EXPECT_FALSE(manager.IsSwitch(SoundType::Bg)) << "any value but 1 is off";
  EXPECT_TRUE(manager.IsSwitch(SoundType::UI));
  EXPECT_TRUE(manager.IsSwitch(SoundType::Effect));

  // Effect has no stored value and so counts as on already.
  manager.SwitchSound(true, SoundType::Effect);
  EXPECT_FALSE(PersistHelper::HasKey("sound_persist_oax1_Effect")) << "no change, nothing stored";
  // None is the master switch. UI reads as off here though its own stored value is still 1, which
  // is why it is on again once the master is.
  manager.SwitchSound(false, SoundType::None);
  EXPECT_EQ(PersistHelper::GetInt("sound_persist_oax1_None"), 0);
  EXPECT_FALSE(manager.IsSwitch(SoundType::UI));
  manager.SwitchSound(true, SoundType::None);
  EXPECT_TRUE(manager.IsSwitch(SoundType::UI)) << "the master switch left the category's alone";
  manager.SwitchSound(true, SoundType::Bg);
  EXPECT_EQ(PersistHelper::GetInt("sound_persist_oax1_Bg"), 1);
}

TEST_F(SoundTest, ARepeatedNameIsTreatedAsItsModeSays) {
  SoundPlayer* music = Loaded(sound().PlayBgm("LongTheme"));
  ASSERT_TRUE(Sounding(music));
  EXPECT_TRUE(music->Loop());
  // The returned player is the same for music and for a UI sound, so the play count is what tells
  // a sound left alone from one started again.
  const uint64_t plays = music->source()->playCount();
  EXPECT_EQ(sound().PlayBgm("LongTheme"), music);
  EXPECT_EQ(music->source()->playCount(), plays) << "music that sounds is left alone";

  SoundPlayer* click = Loaded(sound().PlayUI("LongClick"));
  const uint64_t clicks = click->source()->playCount();
  EXPECT_EQ(sound().PlayUI("LongClick"), click);
  EXPECT_EQ(click->source()->playCount(), clicks + 1) << "a UI sound starts again";

  SoundPlayer* first = Loaded(sound().PlaySkill("LongSkill"));
  SoundPlayer* second = sound().PlaySkill("LongSkill");
  EXPECT_NE(first, second);
  EXPECT_TRUE(Sounding(first) && Sounding(second))
      << "skill sounds overlap, the cached clip at once";
  // One player for the music, one for the click and two for the overlapping skill sounds.
  EXPECT_EQ(sound().runCount(), 4);
}

TEST_F(SoundTest, OneLoadAnswersEveryWaiterInTurn) {
  std::vector<std::string> answers;
  const auto answer = [&](std::string label) {
    return [&answers, label](const std::string& name) { answers.push_back(label + " " + name); };
  };
  // All four requests come before a frame passes, so they wait on the same load. The skill play
  // finds its clip although Hit is packed under music/effect, since it joins the load already
  // running for that name.
  sound().Preload(AssetSubType::MusicEffct, "Hit", answer("first"));
  SoundPlayer* effect = sound().PlayEff("Hit");
  SoundPlayer* skill = sound().PlaySkill("Hit");
  sound().Preload(AssetSubType::MusicEffct, "Hit", answer("last"));
  EXPECT_EQ(Record(AssetSubType::MusicEffct, "Hit")->queuedCount(), 1) << "one asset load";
  EXPECT_EQ(effect->PlayState, SoundPlayState::Loading);
  EXPECT_THAT(answers, IsEmpty());

  Settle("Hit");
  EXPECT_TRUE(Sounding(effect) && Sounding(skill));
  EXPECT_THAT(answers, ElementsAre("first Hit", "last Hit"));
  // With the clip cached, the callback runs inside the Preload call: no step lies between this
  // line and the check.
  sound().Preload(AssetSubType::MusicEffct, "Hit", answer("cached"));
  EXPECT_THAT(answers, ElementsAre("first Hit", "last Hit", "cached Hit"));
  EXPECT_EQ(Record(AssetSubType::MusicEffct, "Hit")->queuedCount(), 0);
}

// Each player follows its own category's switch, and what a caller paused stays paused.
TEST_F(SoundTest, EachPlayerFollowsItsOwnCategory) {
  SoundPlayer* music = Loaded(sound().PlayBgm("LongTheme"));
  // The switch goes off before the effect is played. The player still takes its clip and holds it
  // paused, so that switching the category on again can let it sound.
  sound().SwitchSound(false, SoundType::Effect);
  SoundPlayer* effect = Loaded(sound().PlayEff("LongHit"));
  EXPECT_TRUE(Sounding(music)) << "switching effects off leaves the music on";
  EXPECT_FALSE(Sounding(effect));
  EXPECT_EQ(effect->source()->state(), PlayState::Paused) << "it waits, silent";

  // A pause by the caller is kept apart from one by a switch; without that, turning Bg off and on
  // would restart music the caller had silenced.
  sound().Pause(music);
  sound().SwitchSound(false, SoundType::Bg);
  sound().SwitchSound(true, SoundType::Bg);
  EXPECT_FALSE(Sounding(music)) << "a paused player is not resumed by a switch";
  EXPECT_FALSE(Sounding(effect)) << "nor one of another category";

  sound().SwitchSound(true, SoundType::Effect);
  EXPECT_TRUE(Sounding(effect));
  EXPECT_EQ(effect->PlayState, SoundPlayState::Play);
  sound().SwitchSound(false, SoundType::None);
  EXPECT_FALSE(Sounding(effect));
  sound().SwitchSound(true, SoundType::None);
  EXPECT_TRUE(Sounding(effect));
}

TEST_F(SoundTest, FinishedPlayersAreReusedAndPausedOnesAreNot) {
  SoundPlayer* music = Loaded(sound().PlayBgm("LongTheme"));
  sound().Pause(music);
  SoundPlayer* hit = Loaded(sound().PlayEff("Hit"));
  EXPECT_NE(hit, music) << "paused music is no idle player";
  // Hit lasts one second, so after 1.5 its player has run out and can be taken again.
  Wait(1.5);
  EXPECT_FALSE(Sounding(hit));
  SoundPlayer* next = Loaded(sound().PlayEff("Other"));
  EXPECT_EQ(next, hit) << "a player that has finished is given the next sound";
  EXPECT_TRUE(Sounding(next));
  EXPECT_EQ(next->Name(), "Other");
  // The paused music and the one player that both effects have used.
  EXPECT_EQ(sound().runCount(), 2);

  // Code that needs to know whether a resumed player sounds has to ask isPlaying, as PlayState
  // still says Pause.
  sound().Resume(music);
  EXPECT_EQ(music->PlayState, SoundPlayState::Pause) << "Resume leaves the state";
  EXPECT_TRUE(Sounding(music));
}

TEST_F(SoundTest, APlayerStoppedWhileLoadingStaysSilent) {
  SoundPlayer* player = sound().PlayEff("Hit");
  // The stop comes while the clip is on its way. Its arrival must not start the player, so the
  // state set here has to outlast the load.
  sound().Stop("Hit");
  Settle("Hit");
  EXPECT_FALSE(Sounding(player));
  EXPECT_EQ(player->PlayState, SoundPlayState::Stop);
}

// A name that finds no clip, whether its asset is of another kind, missing from its bundle or has
// no bundle at all, sends its players back to the pool, and can be asked for again.
TEST_F(SoundTest, AnAssetThatIsNoClipOrMissingSendsItsPlayersBack) {
  SoundManager& manager = sound();
  const char* kMissing[] = {"Missing", "Absent", "../../settings", ""};
  // The two plays wait on the same name as different sound types, and both players have to come
  // back for the pool to count ten again.
  manager.PlayBgm("NotAClip");
  manager.PlaySkill("NotAClip");
  manager.PlayEff("Missing");
  manager.PlayBgm("Absent");
  manager.PlayUI("../../settings");
  manager.PlaySkill("");
  for (const char* name : {"NotAClip", "Missing", "Absent", "../../settings"}) Settle(name);
  EXPECT_EQ(manager.runCount(), 0);
  EXPECT_EQ(manager.playerPool().countInactive(), 10);
  for (const char* name : kMissing) {
    EXPECT_TRUE(Logged(std::string("Can Not Found Audio: ") + name)) << name;
    EXPECT_FALSE(SoundClipHelper::IsLoading(name)) << name;
  }
  EXPECT_FALSE(SoundClipHelper::IsCached("NotAClip")) << "the first player's dispose dropped it";

  // A failed name is not remembered as missing: asking again starts a new load, which may fail in
  // the same way.
  manager.PlayEff("Missing");
  EXPECT_TRUE(SoundClipHelper::IsLoading("Missing")) << "loaded afresh";
  Settle("Missing");
  EXPECT_EQ(manager.runCount(), 0);
}

TEST_F(SoundTest, ATemporaryCloseSilencesEveryPlay) {
  SoundManager& manager = sound();
  // The close is checked before a clip is looked up, so no load starts and the caller gets null
  // instead of a player.
  manager.TempClose();
  EXPECT_EQ(manager.PlayEff("Hit"), nullptr);
  EXPECT_FALSE(SoundClipHelper::IsLoading("Hit"));
  EXPECT_EQ(Record(AssetSubType::MusicEffct, "Hit"), nullptr) << "nothing was asked of the bundles";
}

TEST_F(SoundTest, BulkOperationsReachEveryListedPlayer) {
  SoundManager& manager = sound();
  SoundPlayer* music = Loaded(manager.PlayBgm("LongTheme"));
  SoundPlayer* skill = Loaded(manager.PlaySkill("LongSkill"));
  // The stop picks players by type and leaves the music sounding for the pause and resume that
  // follow.
  manager.StopByType(SoundType::Skill);
  EXPECT_TRUE(Sounding(music));
  EXPECT_FALSE(Sounding(skill));
  manager.PauseAll();
  EXPECT_FALSE(Sounding(music));
  manager.ResumeAll();
  EXPECT_TRUE(Sounding(music));

  // Muting is a flag on the shared AudioScene and not on the players, so it is read there.
  manager.MuteAll();
  EXPECT_TRUE(AudioScene::Instance().Muted());
  manager.MuteCancel();
  EXPECT_FALSE(AudioScene::Instance().Muted());

  manager.DisposeAll();
  EXPECT_EQ(manager.runCount(), 0);
  EXPECT_FALSE(SoundClipHelper::IsCached("LongTheme"));
  EXPECT_EQ(manager.playerPool().countInactive(), 10);
}

TEST_F(SoundTest, AResetOfTheFrameworkRemovesEverySound) {
  Loaded(sound().PlayBgm("LongTheme"));
  // This clip is left loading on purpose, so that its answer falls due after the module has been
  // disposed of. The ten steps below give it time to arrive.
  sound().PlayEff("Hit");
  ModuleEntry::OnEvent(ModuleState::Dispose);
  Step();
  EXPECT_EQ(TransformHub::Instance().rootSound.get(), nullptr);
  Step(10);
  EXPECT_FALSE(SoundClipHelper::IsCached("Hit")) << "no answer reaches the old module";
  EXPECT_FALSE(SoundClipHelper::IsLoading("Hit"));
}

}  // namespace
}  // namespace plinkora::framework
