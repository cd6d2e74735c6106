#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "framework/content/sound/sound_clip_helper.h"
#include "framework/content/sound/sound_manager.h"
#include "framework/content/sound/sound_switch_helper.h"
#include "framework/content/transform_hub.h"
#include "framework/runtime/core/module_entry.h"
#include "framework/runtime/persist/persist_helper.h"
#include "platform/core/engine_owned.h"
#include "platform/media/audio_source.h"
#include "platform/scene/node.h"
#include "support/engine_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A silent mono WAV file of that length.
std::string Wav(double seconds) {
  constexpr uint32_t kRate = 8000;
  const auto samples = static_cast<uint32_t>(seconds * kRate);
  std::string wav;
  const auto put = [&wav](uint32_t value, int size) {
    for (int index = 0; index < size; ++index)
      wav.push_back(static_cast<char>(value >> (8 * index)));
  };
  wav += "RIFF";
  put(36 + samples * 2, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  wav += "data";
  put(samples * 2, 4);
  wav.append(samples * 2, '\0');
  return wav;
}

// Serves clips of one second, "Long" ones of a minute, "NotAClip" as an asset of another kind,
// and nothing for "Missing", each when the test delivers.
class TestSoundSource final : public SoundAssetSource {
 public:
  void LoadAsset(SoundAssetType /*type*/, const std::string& module, const std::string& asset,
                 Done done) override {
    requests.push_back(asset);
    pending_.emplace_back(module, std::move(done));
  }

  void Deliver() {
    for (auto& [module, done] : std::exchange(pending_, {})) {
      SoundAssetResponse response{.moduleName = module};
      if (module != "Missing") {
        response.found = true;
        response.assetName = module;
        if (module != "NotAClip") {
          response.clip = AudioClip::FromWav(module, Wav(module.starts_with("Long") ? 60 : 1));
        }
      }
      done(response);
    }
  }

  std::vector<std::string> requests;

 private:
  std::vector<std::pair<std::string, Done>> pending_;
};

class SoundTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source_ = &InstallEngineOwned<SoundAssetSource>(std::make_unique<TestSoundSource>());
  }

  SoundManager& sound() { return ModuleHub::Sound(); }
  TestSoundSource& source() { return static_cast<TestSoundSource&>(*source_); }
  // Plays it and hands over its clip.
  SoundPlayer* Loaded(SoundPlayer* player) {
    source().Deliver();
    return player;
  }
  static bool Sounding(const SoundPlayer* player) { return player && player->isPlaying(); }

 private:
  SoundAssetSource* source_ = nullptr;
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
  PersistHelper::SetInt("sound_persist_oax1_Bg", 2);
  PersistHelper::SetInt("sound_persist_oax1_UI", 1);
  SoundManager& manager = sound();
  EXPECT_FALSE(manager.IsSwitch(SoundType::Bg)) << "any value but 1 is off";
  EXPECT_TRUE(manager.IsSwitch(SoundType::UI));
  EXPECT_TRUE(manager.IsSwitch(SoundType::Effect));

  manager.SwitchSound(true, SoundType::Effect);
  EXPECT_FALSE(PersistHelper::HasKey("sound_persist_oax1_Effect")) << "no change, nothing stored";
  manager.SwitchSound(false, SoundType::None);
  EXPECT_EQ(PersistHelper::GetInt("sound_persist_oax1_None"), 0);
  EXPECT_FALSE(manager.IsSwitch(SoundType::UI));
  manager.SwitchSound(true, SoundType::None);
  EXPECT_TRUE(manager.IsSwitch(SoundType::UI)) << "the master switch left the category's alone";
  manager.SwitchSound(true, SoundType::Bg);
  EXPECT_EQ(PersistHelper::GetInt("sound_persist_oax1_Bg"), 1);
}

TEST_F(SoundTest, ARepeatedNameIsTreatedAsItsModeSays) {
  SoundPlayer* music = Loaded(sound().PlayBgm("Long"));
  ASSERT_TRUE(Sounding(music));
  EXPECT_TRUE(music->Loop());
  const uint64_t plays = music->source()->playCount();
  EXPECT_EQ(sound().PlayBgm("Long"), music);
  EXPECT_EQ(music->source()->playCount(), plays) << "music that sounds is left alone";

  SoundPlayer* click = Loaded(sound().PlayUI("LongClick"));
  const uint64_t clicks = click->source()->playCount();
  EXPECT_EQ(sound().PlayUI("LongClick"), click);
  EXPECT_EQ(click->source()->playCount(), clicks + 1) << "a UI sound starts again";

  SoundPlayer* first = Loaded(sound().PlaySkill("LongSkill"));
  SoundPlayer* second = sound().PlaySkill("LongSkill");
  EXPECT_NE(first, second);
  EXPECT_TRUE(Sounding(first) && Sounding(second)) << "skill sounds overlap";
  EXPECT_EQ(sound().runCount(), 4);
  EXPECT_THAT(source().requests, ElementsAre("Long", "LongClick", "LongSkill"));
}

TEST_F(SoundTest, OneLoadAnswersEveryWaiterInTurn) {
  std::vector<std::string> answers;
  SoundPlayer* first = sound().PlayEff("Hit");
  sound().Preload(SoundAssetType::MusicEffct, "Hit",
                  [&](const std::string& name) { answers.push_back("preload " + name); });
  SoundPlayer* second = sound().PlaySkill("Hit");
  EXPECT_THAT(source().requests, ElementsAre("Hit"));
  EXPECT_EQ(first->PlayState, SoundPlayState::Loading);
  source().Deliver();
  EXPECT_TRUE(Sounding(first) && Sounding(second));
  EXPECT_THAT(answers, ElementsAre("preload Hit"));
  sound().Preload(SoundAssetType::MusicEffct, "Hit",
                  [&](const std::string& name) { answers.push_back("cached " + name); });
  EXPECT_THAT(answers, ElementsAre("preload Hit", "cached Hit"));
  EXPECT_EQ(source().requests.size(), 1u);
}

// Each player follows its own category's switch, and what a caller paused stays paused.
TEST_F(SoundTest, EachPlayerFollowsItsOwnCategory) {
  SoundPlayer* music = Loaded(sound().PlayBgm("LongTheme"));
  sound().SwitchSound(false, SoundType::Effect);
  SoundPlayer* effect = Loaded(sound().PlayEff("LongHit"));
  EXPECT_TRUE(Sounding(music)) << "switching effects off leaves the music on";
  EXPECT_FALSE(Sounding(effect));
  EXPECT_EQ(effect->source()->state(), PlayState::Paused) << "it waits, silent";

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
  Wait(1.5);
  EXPECT_FALSE(Sounding(hit));
  SoundPlayer* next = Loaded(sound().PlayEff("Other"));
  EXPECT_EQ(next, hit) << "a player that has finished is given the next sound";
  EXPECT_TRUE(Sounding(next));
  EXPECT_EQ(next->Name(), "Other");
  EXPECT_EQ(sound().runCount(), 2);

  sound().Resume(music);
  EXPECT_EQ(music->PlayState, SoundPlayState::Pause) << "Resume leaves the state";
  EXPECT_TRUE(Sounding(music));
}

TEST_F(SoundTest, APlayerStoppedWhileLoadingStaysSilent) {
  SoundPlayer* player = sound().PlayEff("Hit");
  sound().Stop("Hit");
  source().Deliver();
  EXPECT_FALSE(Sounding(player));
  EXPECT_EQ(player->PlayState, SoundPlayState::Stop);
}

TEST_F(SoundTest, AnAssetThatIsNoClipOrMissingSendsItsPlayersBack) {
  SoundManager& manager = sound();
  manager.PlayEff("NotAClip");
  manager.PlaySkill("NotAClip");
  manager.PlayEff("Missing");
  EXPECT_EQ(manager.runCount(), 3);
  source().Deliver();
  EXPECT_EQ(manager.runCount(), 0);
  EXPECT_EQ(manager.playerPool().countInactive(), 10);
  EXPECT_TRUE(Logged("Can Not Found Audio: Missing"));
  EXPECT_FALSE(SoundClipHelper::IsCached("NotAClip"));
  EXPECT_FALSE(SoundClipHelper::IsLoading("Missing"));

  manager.PlayEff("Missing");
  EXPECT_THAT(source().requests, ElementsAre("NotAClip", "Missing", "Missing"));
}

TEST_F(SoundTest, ATemporaryCloseSilencesEveryPlay) {
  SoundManager& manager = sound();
  manager.TempClose();
  EXPECT_EQ(manager.PlayEff("Hit"), nullptr);
  EXPECT_THAT(source().requests, IsEmpty());
}

TEST_F(SoundTest, BulkOperationsReachEveryListedPlayer) {
  SoundManager& manager = sound();
  SoundPlayer* music = Loaded(manager.PlayBgm("LongTheme"));
  SoundPlayer* skill = Loaded(manager.PlaySkill("LongSkill"));
  manager.StopByType(SoundType::Skill);
  EXPECT_TRUE(Sounding(music));
  EXPECT_FALSE(Sounding(skill));
  manager.PauseAll();
  EXPECT_FALSE(Sounding(music));
  manager.ResumeAll();
  EXPECT_TRUE(Sounding(music));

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
  sound().PlayEff("Hit");
  ModuleEntry::OnEvent(ModuleState::Dispose);
  Step();
  EXPECT_EQ(TransformHub::Instance().rootSound.get(), nullptr);
  source().Deliver();
  EXPECT_FALSE(SoundClipHelper::IsCached("Hit")) << "an answer to the old module is ignored";
}

// The package's own source answers in a later frame, and a name never leaves its folder.
TEST_F(SoundTest, ThePackagedSourceAnswersLaterAndOnlyFromItsFolder) {
  SoundAssetSource packaged;
  std::vector<SoundAssetResponse> answers;
  for (const char* name : {"../../Audio/bg", "absent"}) {
    packaged.LoadAsset(SoundAssetType::MusicBg, name, name,
                       [&](const SoundAssetResponse& response) { answers.push_back(response); });
  }
  EXPECT_THAT(answers, IsEmpty());
  Step();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[0].found) << "the package's sounds/Audio/bg.wav is out of its reach";
  EXPECT_EQ(answers[0].moduleName, "../../Audio/bg");
  EXPECT_FALSE(answers[1].found);
}

}  // namespace
}  // namespace plinkora::framework
