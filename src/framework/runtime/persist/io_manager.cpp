#include "framework/runtime/persist/io_manager.h"

#include <utility>

#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/core/task_manager.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/core/web_request_manager.h"
#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct IoDataPool {
  ObjectPool<IoData> sPool{{}, [](IoData& data) { data = IoData(); }};
};

}  // namespace

IoManager& ModuleHub::IO() { return Get<IoManager>(); }

std::shared_ptr<IoData> IoData::Get() { return EngineOwned<IoDataPool>().sPool.Get(); }

void IoData::Release(std::shared_ptr<IoData> data) {
  EngineOwned<IoDataPool>().sPool.Release(std::move(data));
}

void IoData::Clear() { EngineOwned<IoDataPool>().sPool.Clear(); }

IoData& IoData::SetPath(std::string path) {
  mPath = std::move(path);
  return *this;
}

IoData& IoData::AddCallback(const Callback& callback) {
  mComplete += callback;
  return *this;
}

void IoData::SetContent(std::string content) { mContent = std::move(content); }

void IoData::InvokeCallback() const {
  mComplete.ForEach([this](const Callback::Function& callback) {
    QLogger::Guard<VeGameException>([&] { callback(mContent); });
  });
}

IoReadTask& IoReadTask::BindData(std::shared_ptr<IoData> data) {
  mData = std::move(data);
  return *this;
}

void IoReadTask::Clear() {
  TaskBase::Clear();
  mData.reset();
}

void IoReadTask::TaskOnStart() {
  if (FileHelper::IsPackaged(path())) {
    ReadFromPackage();
  } else {
    ReadFromDisk();
  }
}

// Or every later read of the path would join one that never ends.
void IoReadTask::TaskOnCancel() {
  auto* manager = ModuleEntry::FindModule<IoManager>();
  if (manager && mData && manager->mReading.GetOrDefault(path()) == mData) {
    manager->mReading.Remove(path());
  }
}

void IoReadTask::ReadFromPackage() {
  const VeGameAction<const std::string&> onText(*this, [this](const std::string& text) {
    mData->SetContent(text);
    FinishTask();
  });
  ModuleHub::Web().RequestPackaged(path()).OnComplete(onText);
}

void IoReadTask::ReadFromDisk() {
  if (QLogger::Guard([this] { mData->SetContent(FileHelper::ReadText(path())); })) {
    FinishTask();
  } else {
    ModuleHub::Timer().WaitUpdate(kRetryFrames, VeGameAction<>(*this, [this] { RepeatTask(); }));
  }
}

void IoManager::Read(const std::string& path, const IoData::Callback& callback) {
  if (const auto* pending = mReading.Find(path)) {
    (*pending)->AddCallback(callback);
    return;
  }
  const auto data = mReading.Add(path, IoData::Get());
  data->SetPath(path).AddCallback(callback);
  IoReadTask& task = ModuleHub::Task().Create<IoReadTask>().BindData(data);
  task.OnFinish({*this, [this, &task](TaskBase&) { TaskComplete(task); }});
}

void IoManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Dispose) mReading.Clear();
}

void IoManager::TaskComplete(const IoReadTask& task) {
  const auto data = mReading.GetOrDefault(task.path());
  if (!mReading.Remove(task.path())) return;
  data->InvokeCallback();
  IoData::Release(data);
}

}  // namespace plinkora::framework
