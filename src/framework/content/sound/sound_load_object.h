#pragma once

#include <memory>
#include <string>

#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/ve_game_action.h"

namespace plinkora::framework {

// One clip load in flight, with the callbacks that wait for it in order of arrival.
class SoundLoadObject {
 public:
  static std::shared_ptr<SoundLoadObject> Get(const std::string& name);
  // Empties the pool and keeps this one, so that at most one idle record stays.
  static void Release(std::shared_ptr<SoundLoadObject> record);

  void AddCallBack(VeGameAction<const std::string&> callback);
  // Calls each waiting callback with the clip's name. One that throws a VeGameException is logged
  // and the others still run.
  void CompleteAndRelease();
  void Clear() { mLoadingCallbackList.clear(); }

  const std::string& clipName() const { return clipName_; }

 private:
  ExList<VeGameAction<const std::string&>> mLoadingCallbackList;
  std::string clipName_;
};

}  // namespace plinkora::framework
