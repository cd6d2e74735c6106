/*
 * Collects the callbacks that wait for one clip and answers them together, taking its records from
 * a shared pool. A record comes from Get, gathers callers through AddCallBack and is answered by
 * CompleteAndRelease.
 */
#include "framework/content/sound/sound_load_object.h"

#include <utility>

#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct LoadObjectPool {
  ObjectPool<SoundLoadObject> sPool;
};

ObjectPool<SoundLoadObject>& pool() { return EngineOwned<LoadObjectPool>().sPool; }

}  // namespace

std::shared_ptr<SoundLoadObject> SoundLoadObject::Get(const std::string& name) {
  auto record = pool().Get();
  // A reused record could still hold another clip's waiters.
  record->Clear();
  record->clipName_ = name;
  return record;
}

void SoundLoadObject::Release(std::shared_ptr<SoundLoadObject> record) {
  pool().Clear();
  pool().Release(std::move(record));
}

void SoundLoadObject::AddCallBack(VeGameAction<const std::string&> callback) {
  mLoadingCallbackList.push_back(std::move(callback));
}

void SoundLoadObject::CompleteAndRelease() {
  // The list is emptied before the calls, so a callback that adds a waiter to this record does not
  // change the list being walked.
  const auto callbacks = std::exchange(mLoadingCallbackList, {});
  for (const auto& callback : callbacks) {
    if (callback) QLogger::Guard<VeGameException>([&] { callback(clipName_); });
  }
}

}  // namespace plinkora::framework
