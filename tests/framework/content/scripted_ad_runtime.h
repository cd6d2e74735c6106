#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/content/ads/ad_runtime_base.h"

namespace plinkora::framework {

// A network that does only what the test tells it: each unit records its loads and shows, and
// the test reports for it through the runtime's network side.
class ScriptedInst final : public AdInst {
 public:
  void Load() override {
    ++loads;
    if (onLoad) onLoad(*this);
    if (throwOnLoad) throw std::runtime_error("the network is down");
  }
  void Show() override {
    ++shows;
    if (throwOnShow) throw std::runtime_error("the player crashed");
  }

  std::function<void(ScriptedInst&)> onLoad;
  int loads = 0;
  int shows = 0;
  bool throwOnLoad = false;
  bool throwOnShow = false;
};

class ScriptedRuntime : public AdRuntimeBase {
 public:
  using AdRuntimeBase::ShowOfferWall;

  ScriptedInst& Unit(const std::string& id) { return dynamic_cast<ScriptedInst&>(*FindInst(id)); }

  bool failInit = false;
  int inits = 0;
  int offerWalls = 0;

 protected:
  void OnInit() override {
    ++inits;
    if (failInit) return OnInitError();
    OnInitSuccess();
  }
  AdInstProvider VideoProvider() const override { return Make; }
  AdInstProvider FullProvider() const override { return Make; }
  void ShowOfferWall(const AdShowParam& /*param*/) override { ++offerWalls; }

 private:
  static std::shared_ptr<AdInst> Make() { return std::make_shared<ScriptedInst>(); }
};

}  // namespace plinkora::framework
