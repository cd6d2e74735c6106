#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/engine_owned.h"

namespace plinkora {

// The push-notification service. Its handlers run on the main thread, never inside the call.
class PushPlugin {
 public:
  using OpenedHandler = std::function<void(const std::string& payload)>;
  using PermissionHandler = std::function<void(bool granted)>;

  virtual ~PushPlugin() = default;

  static PushPlugin& Instance() { return Installed<PushPlugin>(); }

  // The handler and the settings are given between these two.
  virtual void BeginInit(const std::string& appId) = 0;
  virtual void SetOpenedHandler(OpenedHandler handler) = 0;
  virtual void SetSettings(const std::map<std::string, bool>& settings) = 0;
  virtual void EndInit() = 0;

  // Those that arrive while the app is in front are shown as notifications too.
  virtual void ShowNotificationsInFront() = 0;
  virtual void AskPermission(PermissionHandler handler) = 0;
};

}  // namespace plinkora
