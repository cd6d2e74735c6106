#pragma once

#include "framework/content/ads/ad_runtime_base.h"

namespace plinkora::framework {

// Stands in when no network is present: its units never load and never play, so they retry with
// the reload delays for ever. A house-ad unit works under it as under any runtime.
class DummyRuntime final : public AdRuntimeBase {
 protected:
  void OnInit() override { OnInitSuccess(); }
  AdInstProvider VideoProvider() const override;
  AdInstProvider FullProvider() const override;
};

class DummyRewardInst final : public AdInst {
 public:
  void Load() override;
  void Show() override;
};

class DummyFullInst final : public AdInst {
 public:
  void Load() override;
  void Show() override;
};

}  // namespace plinkora::framework
