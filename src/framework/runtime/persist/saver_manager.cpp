#include "framework/runtime/persist/saver_manager.h"

#include <utility>

#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/persist/save_file.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"
#include "platform/io/device.h"

namespace plinkora::framework {
namespace {

std::unique_ptr<FileSaver> MakeSaver(const std::string& name, SaverType type) {
  switch (type) {
    case SaverType::File:
      return std::make_unique<FileSaver>(name);
    case SaverType::Encraypted:
      return std::make_unique<EncryptedJsonSaver>(name);
    case SaverType::Transform:
      return std::make_unique<TransformSaver>(name);
  }
  return nullptr;
}

}  // namespace

SaverManager& ModuleHub::Saver() { return Get<SaverManager>(); }

std::filesystem::path SaverManager::savePath() { return Device::Instance().dataDir / "ilcache"; }

ExList<SaverTranformData> SaverManager::LoadTransform(
    const std::string& name, std::shared_ptr<const TransformSaver::Nodes> nodes) {
  auto* saver = dynamic_cast<TransformSaver*>(CreateSaver(name, SaverType::Transform));
  if (saver == nullptr) QLogger::ToEx("The Saver " + name + " Holds No Transforms.");
  return saver->Load(std::move(nodes));
}

void SaverManager::Save(const std::string& name) {
  if (FileSaver* saver = GetSaver(name)) saver->Save();
}

void SaverManager::Delete(const std::string& name) {
  if (FileSaver* saver = GetSaver(name)) {
    saver->Delete();
  } else {
    // Not registered: the name may be loaded as another kind later.
    FileSaver(name).Delete();
  }
}

void SaverManager::DeleteAll() {
  SaveFile::WaitForAllWrites();
  QLogger::Guard<VeGameException>([] {
    FileHelper::DelFileWithFormat(savePath().string(), FilerPattern(FileSaver::kExtension));
  });
}

FileSaver* SaverManager::GetSaver(const std::string& name) const {
  const auto* saver = mSavers.Find(name);
  return saver ? saver->get() : nullptr;
}

FileSaver* SaverManager::CreateSaver(const std::string& name, SaverType type) {
  if (FileSaver* existing = GetSaver(name)) return existing;
  auto saver = MakeSaver(name, type);
  return saver ? mSavers.Add(name, std::move(saver)).get() : nullptr;
}

void SaverManager::OnEvent(ModuleState state) {
  MonoManager& mono = ModuleHub::Mono();
  if (state == ModuleState::Dispose) {
    mono.applicationQuit.Unsubscribe(*this);
    mono.applicationPause.Unsubscribe(*this);
    mSavers.Clear();
    return;
  }
  mono.applicationQuit.Subscribe(*this,
                                 [this] { ForEachSaver(&FileSaver::SaveImmediatelyInMain); });
  mono.applicationPause.Subscribe(*this, [this](bool paused) {
    if (paused) ForEachSaver(&FileSaver::SaveImmediately);
  });
  const VeGameAction<> check(*this, [this] { ForEachSaver(&FileSaver::Checker); });
  ModuleHub::Timer().GameSecond(check).SetGap(kCheckSeconds);
}

void SaverManager::ForEachSaver(void (FileSaver::*step)()) const {
  for (const auto& entry : mSavers) QLogger::Guard([&] { (*entry.second.*step)(); }, entry.first);
}

PersistSaver::PersistData& PersistSaver::CheckData() {
  auto& data = EngineOwned<PersistSaver>().sData;
  if (!data) data = ModuleHub::Saver().Load<PersistData>(std::string(kFileName));
  return *data;
}

}  // namespace plinkora::framework
