#pragma once

#include <memory>
#include <string>

#include "framework/content/sound/sound_player.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/ve_game_action.h"

namespace plinkora::framework {

// The framework's sound module. It keeps the players under one persistent node, "[SoundGo]",
// which also carries the listener; finished players are reused before new ones are made, and a
// player sounds only while its own category is switched on. Main thread only.
//
//   ModuleHub::Sound().PlayBgm("theme");
//   ModuleHub::Sound().SwitchSound(false, SoundType::Effect);
class SoundManager final : public VeGameModule {
 public:
  static constexpr std::string_view kRootName = "[SoundGo]";
  static constexpr int kPreparedPlayers = 10;

  // Null only while temporarily closed with no idle player.
  SoundPlayer* Play(AssetSubType type, const std::string& name, SoundType sound,
                    SoundPlayMode mode);
  SoundPlayer* PlayBgm(const std::string& name);
  SoundPlayer* PlayUI(const std::string& name);
  SoundPlayer* PlayEff(const std::string& name);
  SoundPlayer* PlaySkill(const std::string& name);
  // Fills the clip cache ahead of a play.
  void Preload(AssetSubType type, const std::string& name,
               VeGameAction<const std::string&> callback);

  // By name, the first listed player that has it; null or unknown ones are ignored.
  void Pause(const std::string& name) { Pause(GetRunPlayer(name)); }
  void Resume(const std::string& name) { Resume(GetRunPlayer(name)); }
  void Stop(const std::string& name) { Stop(GetRunPlayer(name)); }
  void Dispose(const std::string& name) { Dispose(GetRunPlayer(name)); }
  void Pause(SoundPlayer* player);
  void Resume(SoundPlayer* player);
  void Stop(SoundPlayer* player);
  void Dispose(SoundPlayer* player);
  void PauseAll();
  void ResumeAll();
  void StopAll();
  void DisposeAll();
  void StopByType(SoundType type);

  void SwitchSound(bool isOn, SoundType type);
  bool IsSwitch(SoundType type) const;
  // From now on nothing sounds, for the module's life.
  void TempClose() { mIsTempClose = true; }
  void MuteAll();
  void MuteCancel();

  SoundPlayer* GetRunPlayer(const std::string& name) const;
  int runCount() const { return mRunCount; }
  const ExList<std::shared_ptr<SoundPlayer>>& runPlayers() const { return mRunPlayer; }
  const ObjectPool<SoundPlayer>& playerPool() const { return mPlayerPool; }

  void OnEvent(ModuleState state) override;

 private:
  void Init();
  void Clear();
  void PreparePlayers();
  SoundPlayer* GetFreePlayer(const std::string& name) const;
  SoundPlayer* TakeNewPlayer();
  // Acts on a copy of the run list, which the action may change.
  void ForEachPlayer(const VeGameAction<SoundPlayer&>& action,
                     bool (*wanted)(const SoundPlayer&, SoundType),
                     SoundType type = SoundType::None);

  ObjectPool<SoundPlayer> mPlayerPool{&SoundPlayer::OnInit, &SoundPlayer::OnRelease};
  ExList<std::shared_ptr<SoundPlayer>> mRunPlayer;
  int mRunCount = 0;
  bool mIsTempClose = false;
};

}  // namespace plinkora::framework
