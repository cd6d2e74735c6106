/*
 * Answers a clip request from a posted task: the sound type picks a folder, the clip is loaded
 * from the app's resources, and done gets a response whether or not a clip was found.
 */
#include "framework/content/sound/sound_asset_source.h"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"
#include "platform/core/scheduler.h"
#include "platform/io/resources.h"

namespace plinkora::framework {
namespace {

std::string_view FolderOf(SoundAssetType type) {
  switch (type) {
    case SoundAssetType::MusicBg:
      return "music/bg";
    case SoundAssetType::MusicSkill:
      return "music/skill";
    case SoundAssetType::MusicUI:
      return "music/ui";
    case SoundAssetType::MusicEffct:
      return "music/effect";
  }
  return "music";
}

SoundAssetResponse LoadPackaged(SoundAssetType type, const std::string& module,
                                const std::string& asset) {
  SoundAssetResponse response{.moduleName = module};
  try {
    // MusicBg with the asset "theme" asks for "music/bg/theme".
    response.clip = Resources::Instance().LoadAudio(fmt::format("{}/{}", FolderOf(type), asset));
  } catch (const std::runtime_error& error) {
    // The clip stays null here, so a sound that fails to decode is reported like a missing one,
    // with found false and no assetName.
    QLogger::LogEx(error, "A sound does not decode.");
  }
  response.found = response.clip != nullptr;
  if (response.found) response.assetName = asset;
  return response;
}

struct PendingLoads : Owner {};

}  // namespace

SoundAssetSource& SoundAssetSource::Instance() { return EngineOwned<SoundAssetSource>(); }

void SoundAssetSource::LoadAsset(SoundAssetType type, const std::string& module,
                                 const std::string& asset, Done done) {
  // The strings are copied into the task, which runs after the call has returned. done is called
  // unchecked, so it must not be empty.
  Scheduler::Instance().Post(
      EngineOwned<PendingLoads>(),
      [type, module, asset, done = std::move(done)] { done(LoadPackaged(type, module, asset)); });
}

}  // namespace plinkora::framework
