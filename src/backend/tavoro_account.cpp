#include <algorithm>
#include <tuple>

#include "backend/tavoro.h"
#include "backend/transport/http_utility.h"
#include "common/util/senbrel_application.h"
#include "platform/core/strings.h"
#include "platform/io/device.h"

namespace plinkora::backend {
namespace {

using common::IsEmpty;
using common::SenbrelApplication;
using common::ToJson;

constexpr int kMaxLoginRetries = 31;
// The n-th retry waits n times this long.
constexpr int kLoginRetryStepMillis = 5'000;

// The bind that makes the account which `outside` needs. Unlike the start-up's device bind, which
// names the platform, it gives the package as its app id; the server knows both.
ThirdPartyBindRequestInfo DeviceBindBefore(const ThirdPartyBindRequestInfo& outside) {
  return {.Type = kDeviceAccountType,
          .AppId = Device::Instance().packageId,
          .UserId = outside.DeviceId,
          .BoundDevice = outside.BoundDevice,
          .DeviceId = outside.DeviceId};
}

}  // namespace

Task<Tavoro::BindResponse> Tavoro::ThirdPartyBind(std::string type, OptionalText appId,
                                                  OptionalText userId, OptionalText userId2,
                                                  OptionalText token, OptionalText refreshToken,
                                                  OptionalText userName, OptionalText userHeader,
                                                  OptionalText userEmail,
                                                  OptionalText originalMessage) {
  return Bind({.AccountId = User.TavoroId,
               .Type = std::move(type),
               .AppId = std::move(appId),
               .UserId = std::move(userId),
               .UserId2 = std::move(userId2),
               .Token = std::move(token),
               .RefreshToken = std::move(refreshToken),
               .BoundDevice = SenbrelApplication::PlatfromName(),
               .DeviceId = SenbrelApplication::GetDeviceId(),
               .UserName = std::move(userName),
               .UserHeader = std::move(userHeader),
               .UserEmail = std::move(userEmail),
               .OriginalMessage = std::move(originalMessage)});
}

Task<Tavoro::BindResponse> Tavoro::ThirdPartyBind(std::string type, OptionalText appId,
                                                  OptionalText userId,
                                                  OptionalText originalMessage) {
  return ThirdPartyBind(std::move(type), std::move(appId), std::move(userId), {}, {}, {}, {}, {},
                        {}, std::move(originalMessage));
}

Task<Tavoro::BindResponse> Tavoro::Bind(ThirdPartyBindRequestInfo request) {
  const bool bindsDevice = request.Type == kDeviceAccountType;
  if (!bindsDevice && IsEmpty(User.TavoroId)) {
    auto deviceBind = PostBind(DeviceBindBefore(request));
    const BindResponse device = co_await deviceBind;
    if (!device.Succeeded()) co_return device;
    request.AccountId = User.TavoroId = device.Data->AccountId;
    auto login = AppLogin();
    co_await login;
  }

  auto bind = PostBind(request);
  const BindResponse answer = co_await bind;
  if (!answer.Succeeded()) co_return answer;
  AdoptServerTime(answer);
  if (bindsDevice) {
    User.TavoroId = answer.Data->AccountId;
    auto login = AppLogin();
    co_await login;
  } else {
    RememberThirdPartyUser(request);
  }
  co_return answer;
}

// A device bind counts as a success only with an account id in its answer.
Task<Tavoro::BindResponse> Tavoro::PostBind(ThirdPartyBindRequestInfo request) {
  auto post = HttpUtility::Post<ThirdPartyBindResponseInfo>(ThirdPartyBindUrl(), ToJson(request));
  BindResponse answer = co_await post;
  const bool hasAccount = answer.Data && !IsEmpty(answer.Data->AccountId);
  if (answer.Succeeded() && request.Type == kDeviceAccountType && !hasAccount) {
    answer.IsSuccessful = false;
    answer.Message = "the answer has no account id";
  }
  if (!answer.Succeeded()) {
    Logger().Log(answer.FailureLevel(common::LogLevel::Error),
                 "Third party bind {0} error, response code:{1},error message:{2}", *request.Type,
                 answer.Code, answer.Message);
  }
  co_return answer;
}

void Tavoro::RememberThirdPartyUser(const ThirdPartyBindRequestInfo& request) {
  if (std::ranges::count(ThirdPartyUsers, request.Type, &common::ThirdPartyUser::Type) > 0) return;
  ThirdPartyUsers.push_back({request.Type, request.AppId, request.UserId, request.UserId2});
  if (IsEmpty(User.UserName) && !IsEmpty(request.UserName)) User.UserName = request.UserName;
  if (IsEmpty(User.HeadImageUrl) && !IsEmpty(request.UserHeader)) {
    User.HeadImageUrl = request.UserHeader;
  }
  SaveTavoroData();
}

Task<> Tavoro::AppLogin() {
  if (FirstLoginSuccessed || loginGivenUp_ || !loginInFlight_.expired()) co_return;
  const Owner attempt;
  loginInFlight_ = attempt.lifetime();

  auto post = HttpUtility::Post<UserInfoResponseDto>(AppLoginUrl(), ToJson(LoginInfo()));
  const auto answer = co_await post;
  if (answer.Succeeded()) {
    FirstLoginSuccessed = true;
    // Delivered before LogEvent returns; awaiting it would only give a login whose task was
    // dropped a wait at which to end unstored.
    std::ignore = LogEvent("first_login");
    SaveTavoroData();
  } else if (appLoginRetryTimes_ < kMaxLoginRetries) {
    ++appLoginRetryTimes_;
    Logger().LogInformation("App login failed, retry times:{0}", appLoginRetryTimes_);
    RetryAfter(appLoginRetryTimes_ * kLoginRetryStepMillis, [this] { return AppLogin(); });
  } else {
    loginGivenUp_ = true;
  }
}

AppLoginInfoDto Tavoro::LoginInfo() const {
  return {.AppId = AppId,
          .AccountId = User.TavoroId,
          .IsOrganic = Attribution.IsOrganic,
          .MediaSource = Attribution.MediaSource,
          .AppVersion = Device::Instance().appVersion};
}

Task<bool> Tavoro::IsBound(std::string thirdPartyType) {
  auto request =
      HttpUtility::Get<IsBoundDto>(IsBoundUrl() + "?accountId=" + PercentEncode(AccountId()) +
                                   "&thirdParty=" + PercentEncode(thirdPartyType));
  const auto answer = co_await request;
  if (!answer.Succeeded() || !answer.Data) co_return false;
  User.UserName = answer.Data->Name;
  User.HeadImageUrl = answer.Data->HeadImageUrl;
  co_return answer.Data->IsBound;
}

Task<> Tavoro::ReportUserInfo() {
  const int64_t startTime = LocalUtcTimestamp();
  Logger().LogDebug("Start report user info.");
  auto post =
      HttpUtility::Post<UserInfoResponseDto>(ReportUserInfoUrl(), ToJson(UserReport(startTime)));
  const auto answer = co_await post;
  if (!answer.IsSuccessful) {
    Logger().Log(answer.FailureLevel(common::LogLevel::Error), "Report user info error:{0}",
                 answer.Message);
    co_return;
  }

  AdoptServerTime(answer);
  lastReportSuccessTime_ = startTime;
  if (answer.Data) {
    User.IsNewLogin = answer.Data->IsNewLogin;
    User.LoginDays = answer.Data->LoginDays;
    User.TotalOnlineTime = answer.Data->TotalOnlineTime;
    User.UserName = answer.Data->Name;
    User.HeadImageUrl = answer.Data->HeadImage;
  }
  SaveTavoroData();
  std::erase_if(GetUserAsset().PeriodicAssets, [](const auto& each) { return each.IsPeriodEnded; });
  SetUserAsset();
}

UserInfoDto Tavoro::UserReport(int64_t now) {
  const common::UserAsset& assets = GetUserAsset();
  UserInfoDto report{LoginInfo()};
  report.Assets = assets.Assets;
  report.Behaviours = GetUserBehaviour().Behaviours;
  report.OnlineTimeIncreased = static_cast<int>(now - lastReportSuccessTime_);
  report.AbGroups = abGroups_;
  report.InvitationCode = Attribution.InvitationCode;
  report.Level = User.Level;
  report.PeriodicAssets.assign(assets.PeriodicAssets.begin(), assets.PeriodicAssets.end());
  return report;
}

}  // namespace plinkora::backend
