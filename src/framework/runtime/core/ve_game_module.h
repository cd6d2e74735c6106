#pragma once

#include <cstdint>

#include "platform/core/handle.h"

namespace plinkora::framework {

enum class ModuleState : uint8_t { Init = 1, Dispose = 2 };

struct ModulePriorityId {
  static constexpr int kTimer = 1;
  static constexpr int kSetting = 2;
  static constexpr int kNet = 3;
  static constexpr int kAsset = 4;
};

// A service of the framework, made on first use (see ModuleHub). It gets Init once, before its
// first caller has it, and Dispose when the framework is reset; its handles and subscriptions end
// there. When the app stops it is merely destroyed, so a destructor must not reach for others.
class VeGameModule : public Owner {
 public:
  virtual ~VeGameModule() = default;

  // Broadcasts reach the lower priorities first.
  virtual int priority() const { return 0; }
  virtual void OnEvent(ModuleState /*state*/) {}
};

}  // namespace plinkora::framework
