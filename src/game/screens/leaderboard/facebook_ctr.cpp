#include "game/screens/leaderboard/facebook_ctr.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/tavoro.h"
#include "game/board/player/game_data.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/plugins/social_sign_in.h"

namespace plinkora::game {
namespace {

constexpr const char* kProfileQuery = "me?fields=id,name,picture,gender,email";

struct Profile {
  std::string name;
  std::string email;
  std::string pictureUrl;
};

// Whatever is absent or of another shape is left empty.
Profile ReadProfile(std::string_view answer) {
  const Json profile = TryParseJson(answer).value_or(Json());
  const auto text = [&profile](const char* path) {
    const Json::json_pointer pointer(path);
    return profile.contains(pointer) && profile[pointer].is_string()
               ? profile[pointer].get<std::string>()
               : std::string();
  };
  return {text("/name"), text("/email"), text("/picture/data/url")};
}

void OnInitComplete() {
  SocialSignIn& plugIn = SocialSignIn::Instance();
  if (plugIn.IsInitialized()) {
    Log::Debug("FFFB--- Initialized");
    plugIn.ActivateApp();
    return;
  }
  Log::Debug("FB OnInitComplete!");
  Log::Debug("FB.AppId: " + plugIn.AppId());
  Log::Debug("FB.GraphApiVersion: " + plugIn.GraphApiVersion());
}

void OnVisibilityChanged(bool shown) {
  Log::Debug(fmt::format("FB visibility changed: {}", shown));
}

}  // namespace

FacebookCtr& FacebookCtr::Instance() { return EngineOwned<FacebookCtr>(); }

void FacebookCtr::Init() {
  SocialSignIn& plugIn = SocialSignIn::Instance();
  if (plugIn.IsInitialized()) {
    plugIn.ActivateApp();
  } else {
    plugIn.Init(*this, &OnInitComplete, &OnVisibilityChanged);
  }
}

void FacebookCtr::FBLogin() {
  SocialSignIn::Instance().LogInWithReadPermissions(
      *this, {"public_profile", "email"},
      [this](const SocialLoginResult& result) { OnLogin(result); });
}

void FacebookCtr::OnLogin(const SocialLoginResult& result) {
  const SocialSignIn& plugIn = SocialSignIn::Instance();
  if (!plugIn.IsLoggedIn()) {
    Log::Debug("FFFB---User cancelled login");
    return;
  }
  Log::Debug("FFFB--- logined");
  loginToken = plugIn.CurrentAccessToken().value_or(loginToken);
  userId = result.userId.value_or(userId);
  GetUserInfo();
}

void FacebookCtr::GetUserInfo() {
  SocialSignIn::Instance().GraphGet(
      *this, kProfileQuery,
      [this](const std::optional<std::string>& answer) { routines_.Start(BindUserData(answer)); });
}

Task<> FacebookCtr::BindUserData(std::optional<std::string> answer) {
  if (!answer) co_return;
  Log::Debug("FFFB--- UserInfo " + *answer);
  Profile profile = ReadProfile(*answer);
  auto binding = backend::Tavoro::Application().ThirdPartyBind(
      "Facebook", SocialSignIn::Instance().AppId(), userId, /*userId2=*/"", loginToken,
      /*refreshToken=*/"", profile.name, profile.pictureUrl, profile.email, answer);
  co_await binding;

  GameData& player = GameData::Instance();
  if (!profile.name.empty()) player.SetUserName(std::move(profile.name));
  if (!profile.pictureUrl.empty()) player.UserIcon = std::move(profile.pictureUrl);
  onBindFinished.Raise();
}

}  // namespace plinkora::game
