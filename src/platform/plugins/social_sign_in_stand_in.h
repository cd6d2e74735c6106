#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/plugins/call_record.h"
#include "platform/plugins/social_sign_in.h"

namespace plinkora {

// Signs in a made-up local profile, with no dialog and no outside service.
class SocialSignInStandIn final : public SocialSignIn {
 public:
  static constexpr const char* kAccessToken = "demo-token";

  std::string AppId() const override;
  std::string GraphApiVersion() const override;
  void Init(const Owner& owner, Action onComplete,
            std::function<void(bool)> onVisibilityChanged) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { calls_.Add("ActivateApp"); }
  void LogInWithReadPermissions(const Owner& owner, std::vector<std::string> permissions,
                                LoginCallback onResult) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  std::optional<std::string> CurrentAccessToken() const override;
  void GraphGet(const Owner& owner, std::string path, GraphCallback onAnswer) override;

  // Each call's name, followed by its permissions or its path.
  const std::deque<std::string>& calls() const { return calls_.all(); }

  // What the player does at the next login, and what the graph answers.
  bool cancelsLogin = false;
  std::optional<std::string> profile = R"({"name":"Demo Player","email":"demo@example.invalid"})";

 private:
  bool initialized_ = false;
  bool loggedIn_ = false;
  CallRecord<std::string> calls_;
};

}  // namespace plinkora
