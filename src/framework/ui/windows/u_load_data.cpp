/*
 * Tracks one UI module from the first window that asks for it to the assets it delivers. Add notes
 * a window with its callback, AddAssets files the response by which member is set, and EndLoad
 * hands control back to the callbacks. Records come from one engine-owned pool, whose two hooks
 * are both Reset.
 */
#include "framework/ui/windows/u_load_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/ui/windows/window_load_helper.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

template <class Asset>
bool Keep(ExDictionary<std::string, Asset>& map, const std::string& name, const Asset& asset) {
  if (map.ContainsKey(name)) return false;
  map.Add(name, asset);
  return true;
}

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
  // A window that asks twice is listed once but keeps both callbacks.
  uiObjList.AddNoMul(window.shared_from_this());
  callback.emplace_back(window.shared_from_this(), std::move(loaded));
}

void ULoadData::AddAssets(const UIAssetResponse& response) {
  for (const UIAsset& asset : response.assets) {
    // An asset with none of the three, such as a font, is passed over without an error.
    const bool added = asset.sprite    ? Keep(sprite, asset.name, asset.sprite)
                       : asset.texture ? Keep(texture, asset.name, asset.texture)
                       : asset.prefab  ? Keep(templates, asset.name, asset.prefab)
                                       : true;
    if (!added) {
      QLogger::Error(
          fmt::format("the UI module \"{}\" has two assets named \"{}\"; the first is used",
                      response.module, asset.name));
    }
  }
}

bool ULoadData::IsWaiting(const BUController& window) const {
  return std::ranges::any_of(uiObjList,
                             [&](const WindowRef& each) { return each.get() == &window; });
}

// The record lets go of the windows here, or it would keep closed ones alive.
void ULoadData::EndLoad() {
  uiObjList.clear();
  // The list is moved out first, so a callback that calls Add here does not change the list being
  // walked. The moved pairs keep each window alive for its callback.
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
