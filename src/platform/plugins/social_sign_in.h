#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_owned.h"
#include "platform/core/event.h"

namespace plinkora {

struct SocialLoginResult {
  // The "user_id" of the service's answer, when it has one.
  std::optional<std::string> userId;
};

// The plug-in of the social sign-in service. Its callbacks come on the main thread, on a later
// frame, and only while their owner lives.
class SocialSignIn {
 public:
  using LoginCallback = std::function<void(const SocialLoginResult&)>;
  // The answer's JSON text, or nothing when none came.
  using GraphCallback = std::function<void(const std::optional<std::string>&)>;

  virtual ~SocialSignIn() = default;

  static SocialSignIn& Instance() { return Installed<SocialSignIn>(); }

  // From the plug-in's own settings.
  virtual std::string AppId() const = 0;
  virtual std::string GraphApiVersion() const = 0;

  // `onVisibilityChanged` hears false when the service's dialog covers the game, and true after.
  virtual void Init(const Owner& owner, Action onComplete,
                    std::function<void(bool)> onVisibilityChanged) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  // Calls back when the player cancels, too.
  virtual void LogInWithReadPermissions(const Owner& owner, std::vector<std::string> permissions,
                                        LoginCallback onResult) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<std::string> CurrentAccessToken() const = 0;
  virtual void GraphGet(const Owner& owner, std::string path, GraphCallback onAnswer) = 0;
};

}  // namespace plinkora
