/*
 * Runs the sound players: Play picks a listed player or takes one from the pool, configures it and
 * starts it, and the bulk calls act on the run list. Players stay in mRunPlayer after they finish,
 * to be reused from there, until Dispose moves them to mPlayerPool. Init has to come before the
 * first Play, as it makes the root node that players hang from. mRunCount follows the length of
 * the list, so idle players count too.
 */
#include "framework/content/sound/sound_manager.h"

#include <utility>

#include "framework/content/sound/sound_clip_helper.h"
#include "framework/content/sound/sound_switch_helper.h"
#include "framework/content/transform_hub.h"
#include "framework/runtime/util/trans_util.h"
#include "platform/media/audio_source.h"
#include "platform/scene/node.h"

namespace plinkora::framework {
namespace {

bool Any(const SoundPlayer& /*player*/, SoundType /*type*/) { return true; }
bool OfType(const SoundPlayer& player, SoundType type) { return player.GetSoundType() == type; }

void Configure(SoundPlayer& player, AssetSubType type, const std::string& name, SoundType sound,
               SoundPlayMode mode) {
  player.SetName(name);
  player.SetPlayMode(mode);
  player.SetSoundType(sound);
  player.SetAssetSubType(type);
}

}  // namespace

SoundManager& ModuleHub::Sound() { return Get<SoundManager>(); }

void SoundManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) return Init();
  if (state == ModuleState::Dispose) Clear();
}

void SoundManager::Init() {
  Node& root = TransUtil::CreateDontSaveGo(std::string(kRootName));
  // Set before PreparePlayers, since the SoundPlayer constructor reads this root to place its
  // node.
  TransformHub::Instance().rootSound = root;
  root.AddComponent<AudioListener>();
  SoundSwitchHelper::Init();
  SoundClipHelper::Init();
  PreparePlayers();
  mRunCount = 0;
}

void SoundManager::PreparePlayers() {
  TransUtil::ClearChild(TransformHub::Instance().rootSound.get());
  for (int index = 0; index < kPreparedPlayers; ++index) {
    mPlayerPool.Release(std::make_shared<SoundPlayer>());
  }
}

void SoundManager::Clear() {
  // Goes first: it forgets the loads in flight, so that none of them answers a player let go
  // below.
  SoundClipHelper::Clear();
  mRunPlayer.clear();
  mPlayerPool.Clear();
  mRunCount = 0;
  TransUtil::Destory(TransformHub::Instance().rootSound.get());
}

SoundPlayer* SoundManager::Play(AssetSubType type, const std::string& name, SoundType sound,
                                SoundPlayMode mode) {
  // While closed nothing is started. An idle player is reset and returned, so that the caller
  // still has one to hold.
  if (mIsTempClose) {
    SoundPlayer* idle = GetFreePlayer(name);
    if (idle) idle->OnReCircle();
    return idle;
  }
  SoundPlayer* player = nullptr;
  // Single and Break go back to the player that already has the name: if "theme" is sounding,
  // Single leaves it running and Break starts it over. Nature skips this search, so the same name
  // can sound on several players at once.
  if (mode == SoundPlayMode::Single || mode == SoundPlayMode::Break) player = GetRunPlayer(name);
  if (!player) {
    player = GetFreePlayer(name);
    // The reset drops the old clip; Play loads only when the source has none, and would otherwise
    // sound the old clip under the new name.
    if (player) player->OnReCircle();
  }
  if (!player) player = TakeNewPlayer();
  Configure(*player, type, name, sound, mode);
  player->Play();
  return player;
}

SoundPlayer* SoundManager::TakeNewPlayer() {
  mRunPlayer.push_back(mPlayerPool.Get());
  ++mRunCount;
  return mRunPlayer.back().get();
}

SoundPlayer* SoundManager::PlayBgm(const std::string& name) {
  return Play(AssetSubType::MusicBg, name, SoundType::Bg, SoundPlayMode::Single);
}
SoundPlayer* SoundManager::PlayUI(const std::string& name) {
  return Play(AssetSubType::MusicUI, name, SoundType::UI, SoundPlayMode::Break);
}
SoundPlayer* SoundManager::PlayEff(const std::string& name) {
  return Play(AssetSubType::MusicEffct, name, SoundType::Effect, SoundPlayMode::Single);
}
SoundPlayer* SoundManager::PlaySkill(const std::string& name) {
  return Play(AssetSubType::MusicSkill, name, SoundType::Skill, SoundPlayMode::Nature);
}

void SoundManager::Preload(AssetSubType type, const std::string& name,
                           VeGameAction<const std::string&> callback) {
  SoundClipHelper::LoadClip(type, name, std::move(callback));
}

SoundPlayer* SoundManager::GetRunPlayer(const std::string& name) const {
  for (const auto& player : mRunPlayer) {
    if (player->Name() == name) return player.get();
  }
  return nullptr;
}

// One that had this name is preferred, since its clip may still be on its source; else the last.
SoundPlayer* SoundManager::GetFreePlayer(const std::string& name) const {
  SoundPlayer* last = nullptr;
  for (const auto& player : mRunPlayer) {
    if (!player->isIdle()) continue;
    if (!name.empty() && player->Name() == name) return player.get();
    last = player.get();
  }
  return last;
}

void SoundManager::Pause(SoundPlayer* player) {
  if (player) player->Pause();
}
void SoundManager::Resume(SoundPlayer* player) {
  if (player) player->Resume();
}
void SoundManager::Stop(SoundPlayer* player) {
  if (player) player->Stop();
}

void SoundManager::Dispose(SoundPlayer* player) {
  if (!player) return;
  const auto found = std::ranges::find(mRunPlayer, player, &std::shared_ptr<SoundPlayer>::get);
  player->Dispose();
  // A player that is not listed is stopped, but not pooled, so disposing of the same one twice
  // does not put it in the pool twice.
  if (found == mRunPlayer.end()) return;
  // Moved out before the erase, so that the player outlives its list entry on the way to the pool.
  auto owned = std::move(*found);
  mRunPlayer.erase(found);
  --mRunCount;
  mPlayerPool.Release(std::move(owned));
}

void SoundManager::ForEachPlayer(const VeGameAction<SoundPlayer&>& action,
                                 bool (*wanted)(const SoundPlayer&, SoundType), SoundType type) {
  // The copy shares ownership, which keeps the players alive while DisposeAll erases them from
  // mRunPlayer. The filter is applied to the whole list before the first action runs.
  auto copy = ListPool<std::shared_ptr<SoundPlayer>>::Get();
  for (const auto& player : mRunPlayer) {
    if (wanted(*player, type)) copy->push_back(player);
  }
  for (const auto& player : *copy) action(*player);
  ListPool<std::shared_ptr<SoundPlayer>>::Release(std::move(copy));
}

void SoundManager::PauseAll() {
  ForEachPlayer([](SoundPlayer& player) { player.Pause(); }, Any);
}
void SoundManager::ResumeAll() {
  ForEachPlayer([](SoundPlayer& player) { player.Resume(); }, Any);
}
void SoundManager::StopAll() {
  ForEachPlayer([](SoundPlayer& player) { player.Stop(); }, Any);
}
void SoundManager::DisposeAll() {
  ForEachPlayer([this](SoundPlayer& player) { Dispose(&player); }, Any);
}
void SoundManager::StopByType(SoundType type) {
  ForEachPlayer([](SoundPlayer& player) { player.Stop(); }, OfType, type);
}

// Every player follows its own category, and what a caller paused stays paused.
void SoundManager::SwitchSound(bool isOn, SoundType type) {
  // Stored first, because FollowSwitch reads the switch back to decide what each player does.
  SoundSwitchHelper::SwitchSound(type, isOn);
  ForEachPlayer([](SoundPlayer& player) { player.FollowSwitch(); }, Any);
}

bool SoundManager::IsSwitch(SoundType type) const { return SoundSwitchHelper::IsOn(type); }

// Turns off the listener and not the players, so their states and the category switches stay as
// they are and MuteCancel has none of them to restore. Without a root it does nothing.
void SoundManager::MuteAll() {
  if (Node* root = TransformHub::Instance().rootSound.get()) {
    root->Get<AudioListener>().SetEnabled(false);
  }
}

void SoundManager::MuteCancel() {
  if (Node* root = TransformHub::Instance().rootSound.get()) {
    root->Get<AudioListener>().SetEnabled(true);
  }
}

}  // namespace plinkora::framework
