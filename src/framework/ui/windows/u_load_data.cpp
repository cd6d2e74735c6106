#include "framework/ui/windows/u_load_data.h"

#include "framework/runtime/collections/object_pool.h"
#include "framework/ui/windows/window_load_helper.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct RecordPool {
  ObjectPool<ULoadData> sPool{&ULoadData::Reset, &ULoadData::Reset};
};

}  // namespace

std::shared_ptr<ULoadData> ULoadData::Get() { return EngineOwned<RecordPool>().sPool.Get(); }

void ULoadData::Release(std::shared_ptr<ULoadData> record) {
  EngineOwned<RecordPool>().sPool.Release(std::move(record));
}

void ULoadData::Clear() { EngineOwned<RecordPool>().sPool.Clear(); }

void ULoadData::Add(BUController& window, WindowAction loaded) {
  uiObjList.AddNoMul(window.shared_from_this());
  callback.emplace_back(window.shared_from_this(), std::move(loaded));
}

// The record lets go of the windows here, or it would keep closed ones alive.
void ULoadData::EndLoad() {
  uiObjList.clear();
  for (const auto& [window, loaded] : std::exchange(callback, {})) {
    WindowLoadHelper::SafeInvoke(loaded, *window);
  }
}

void ULoadData::Reset() {
  uiObjList.clear();
  callback.clear();
  templates.Clear();
  sprite.Clear();
  texture.Clear();
}

}  // namespace plinkora::framework
