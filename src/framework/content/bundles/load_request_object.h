#pragma once

#include <memory>
#include <string>

#include "framework/content/bundles/i_assest_response.h"
#include "framework/runtime/collections/ex_list.h"

namespace plinkora::framework {

class AssetObject;

// One request to the asset manager: what it wants of a bundle, and whom to answer.
class LoadRequestObject {
 public:
  static constexpr int kCallbackCapacity = 5;

  static std::shared_ptr<LoadRequestObject> Get(AssetObject& record, std::string module,
                                                std::string assetName);
  // Keeps at most one idle request: a burst of loads leaves nothing behind.
  static void Release(std::shared_ptr<LoadRequestObject> request);
  static void ClearPool();

  void AddCallback(const AssetCallback& callback) { mCallbackList.push_back(callback); }
  // Answers every callback with the record, then goes back to the pool. What a callback throws is
  // logged and the others are still answered, so that no load is stranded.
  static void CompleteAndRelease(std::shared_ptr<LoadRequestObject> request,
                                 const IAssestResponse& record);
  void Clear();
  void CheckOriPath() {}

  ExList<AssetCallback> mCallbackList{kCallbackCapacity};
  std::string assetName;
  std::string moduleName;
  std::string originalPath;
  LoadAction loadAction = LoadAction::None;
};

}  // namespace plinkora::framework
