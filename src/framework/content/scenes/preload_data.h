#pragma once

#include <memory>
#include <string>

#include "framework/content/bundles/asset_types.h"
#include "framework/runtime/core/reference_pool.h"
#include "platform/core/handle.h"

namespace plinkora::framework {

class BUController;

// One item to prepare: a kind of content and the name its loader expects. Pooled.
class PreloadData final : public IReference {
 public:
  void Born() override {}
  void Clear() override {
    name.clear();
    shareObj = nullptr;
  }

  AssetSubType type = AssetSubType::UIModule;
  std::string name;
  // A window item's controller.
  Handle<BUController> shareObj;
};

}  // namespace plinkora::framework
