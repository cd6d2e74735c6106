#pragma once

#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/routines.h"

namespace plinkora {
struct SocialLoginResult;
}

namespace plinkora::game {

// Signs the player in with a social account and binds it to the backend account, so that the
// leaderboard shows its name and picture.
class FacebookCtr : public Owner {
 public:
  static FacebookCtr& Instance();

  void Init();
  void FBLogin();
  void GetUserInfo();
  // `answer` is the profile as the social graph sent it.
  Task<> BindUserData(std::optional<std::string> answer);

  // Raised when a sign-in has run to its end, whatever the backend said. The leaderboard then
  // checks the account again.
  Event<> onBindFinished;

 private:
  void OnLogin(const SocialLoginResult& result);

  // Goes to the backend and nowhere else.
  std::string loginToken;
  std::string userId;
  Routines routines_;
};

}  // namespace plinkora::game
