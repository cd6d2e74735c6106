/*
 * Plays a sign-in service whose state is two flags, initialized and logged in. Init, login and
 * graph requests record the call at once and post their answer for the given owner. The flags
 * change inside the posted step, just before the callback, which therefore sees the new state.
 */
#include "platform/plugins/social_sign_in_stand_in.h"

#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/core/scheduler.h"
#include "platform/io/app_settings.h"
#include "platform/io/device.h"

namespace plinkora {

std::string SocialSignInStandIn::AppId() const {
  return AppSettings::Instance().GetString("socialSignIn.appId");
}

std::string SocialSignInStandIn::GraphApiVersion() const {
  return AppSettings::Instance().GetString("socialSignIn.graphVersion");
}

void SocialSignInStandIn::Init(const Owner& owner, Action onComplete,
                               std::function<void(bool)> /*onVisibilityChanged*/) {
  calls_.Add("Init");
  Scheduler::Instance().Post(owner, [this, onComplete = std::move(onComplete)] {
    // Until this step runs, IsInitialized stays false, even though Init has returned.
    initialized_ = true;
    onComplete();
  });
}

void SocialSignInStandIn::LogInWithReadPermissions(const Owner& owner,
                                                   std::vector<std::string> permissions,
                                                   LoginCallback onResult) {
  calls_.Add(fmt::format("LogIn {}", fmt::join(permissions, ",")));
  Scheduler::Instance().Post(owner, [this, onResult = std::move(onResult)] {
    // cancelsLogin is read when the answer goes out, not when login is asked for. A cancelled
    // login also ends an earlier one.
    loggedIn_ = !cancelsLogin;
    SocialLoginResult result;
    // One for each install, or a backend would take all demo players for the same person.
    if (loggedIn_) result.userId = "demo-" + Device::Instance().id;
    onResult(result);
  });
}

std::optional<std::string> SocialSignInStandIn::CurrentAccessToken() const {
  if (!loggedIn_) return std::nullopt;
  return kAccessToken;
}

void SocialSignInStandIn::GraphGet(const Owner& owner, std::string path, GraphCallback onAnswer) {
  calls_.Add("GraphGet " + path);
  Scheduler::Instance().Post(owner, [this, onAnswer = std::move(onAnswer)] {
    // Without a login the answer is nothing, even when a profile is set.
    onAnswer(loggedIn_ ? profile : std::nullopt);
  });
}

}  // namespace plinkora
