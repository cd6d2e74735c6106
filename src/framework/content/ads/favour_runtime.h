#pragma once

#include "framework/content/ads/ad_runtime_base.h"

namespace plinkora::framework {

// A runtime for trying the ad flow out: its units load two seconds after they are asked to, and
// every show ends as a rewarded close.
class FavourRuntime final : public AdRuntimeBase {
 protected:
  void OnInit() override { OnInitSuccess(); }
  AdInstProvider VideoProvider() const override;
  AdInstProvider FullProvider() const override;
};

class FavourRewardInst final : public AdInst {
 public:
  static constexpr float kLoadSeconds = 2.f;

  void Load() override;
  void Show() override;
  void DelayLoaded();
};

class FavourFullInst final : public AdInst {
 public:
  void Load() override;
  void Show() override;
  void DelayLoaded();
};

}  // namespace plinkora::framework
