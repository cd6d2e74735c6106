/*
 * Hands out pooled load requests, answers their callbacks and takes them back. Get fills a cleared
 * request and works out its action from the asset name; the holder adds callbacks;
 * CompleteAndRelease runs them and returns the request to the pool. After that the request is
 * blank and may be handed out again, so nobody should go on using it.
 */
#include "framework/content/bundles/load_request_object.h"

#include <utility>

#include "framework/content/bundles/asset_object.h"
#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct RequestPool {
  ObjectPool<LoadRequestObject> sPool;
};

// The two reserved names are matched exactly, case included, so an asset that bears one of them
// cannot be asked for by name.
LoadAction ActionOf(const std::string& assetName) {
  if (assetName == AssetObject::kBundleName) return LoadAction::LoadBundle;
  if (assetName == AssetObject::kAllAssetsName) return LoadAction::LoadAllAsset;
  return LoadAction::LoadAsset;
}

}  // namespace

std::shared_ptr<LoadRequestObject> LoadRequestObject::Get(AssetObject& /*record*/,
                                                          std::string module,
                                                          std::string assetName) {
  auto request = EngineOwned<RequestPool>().sPool.Get();
  request->Clear();
  // The action must be read before the next line moves the name away.
  request->loadAction = ActionOf(assetName);
  request->assetName = std::move(assetName);
  request->moduleName = std::move(module);
  return request;
}

void LoadRequestObject::Release(std::shared_ptr<LoadRequestObject> request) {
  auto& pool = EngineOwned<RequestPool>().sPool;
  // Emptying the pool before the return is what keeps the number of idle requests at one.
  pool.Clear();
  // Clearing also drops the callbacks, so an idle request does not keep alive what they captured.
  request->Clear();
  pool.Release(std::move(request));
}

void LoadRequestObject::ClearPool() { EngineOwned<RequestPool>().sPool.Clear(); }

void LoadRequestObject::CompleteAndRelease(std::shared_ptr<LoadRequestObject> request,
                                           const IAssestResponse& record) {
  // The callbacks are taken out of the request before any runs, so one that adds to the request's
  // list cannot upset this loop.
  const auto callbacks = std::exchange(request->mCallbackList, {});
  for (const AssetCallback& callback : callbacks) {
    if (!callback) continue;
    try {
      callback(record);
    } catch (const std::exception& error) {
      QLogger::LogEx(error);
    }
  }
  Release(std::move(request));
}

void LoadRequestObject::Clear() {
  mCallbackList.clear();
  assetName.clear();
  moduleName.clear();
  originalPath.clear();
  loadAction = LoadAction::None;
}

}  // namespace plinkora::framework
