#pragma once

#include <memory>
#include <string>

#include "framework/content/things/thing_callback_data.h"

namespace plinkora::framework {

// One thing load in flight, with the merged callbacks of all who wait for it. Pooled.
class ThingLoadingData final : public IReference {
 public:
  static std::shared_ptr<ThingLoadingData> Get(std::string module, std::string name);
  static void Release(const std::shared_ptr<ThingLoadingData>& data);

  void AddCallbackData(const std::shared_ptr<ThingCallbackData>& data);
  // Releases the merged callbacks afterwards.
  void InvokeCallback(Node* instance);
  void InvokeCallback(const BundleAssetRef& asset);

  void Born() override {
    moduleName.clear();
    templateName.clear();
  }
  void Clear() override;

  std::string moduleName;
  std::string templateName;
  std::shared_ptr<ThingCallbackData> callbacks;
};

}  // namespace plinkora::framework
