/*
 * Checks how the client binds accounts, reports on the user and records attribution. The tests
 * read the requests that reached the scripted server and compare them with what the client holds
 * in memory and in its stored settings. Binds and queries are run to their end with Finish, while
 * the reports are driven by Init and the passing of time.
 */
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "platform/io/device.h"
#include "platform/io/stored_settings.h"

namespace plinkora::backend {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class AccountTest : public BackendTest {
 protected:
  // The name also makes the user id, so "Ada" binds as "u-Ada" and two binds can be told apart.
  Tavoro::BindResponse BindSocial(const std::string& name) {
    return Finish(client().ThirdPartyBind("Facebook", "social-app", "u-" + name, "", "s3cret", "",
                                          name, "http://avatar/" + name, "a@b.c", "{}"));
  }
  // In milliseconds, from the newest report. At least one report must have arrived, as there is no
  // last body otherwise.
  int ReportedOnlineTime() { return ParseJson(LastBody(kReportPath))["onlineTimeIncreased"]; }
};

TEST_F(AccountTest, AnOutsideBindFirstMakesTheAccountAndIsRememberedOnce) {
  EXPECT_TRUE(BindSocial("Ada").Succeeded());
  const auto requests = server_.Requests();
  // A device bind goes first with no account id, then the login, and then the outside bind, which
  // can now carry the "acct" that the server gave.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_THAT(requests[0].body, HasSubstr(R"("accountId":null,"type":"Device","appId":")" +
                                          Device::Instance().packageId + R"(","userId":"dev")"));
  EXPECT_EQ(requests[1].path, kLoginPath);
  EXPECT_EQ(requests[2].body,
            R"({"accountId":"acct","type":"Facebook","appId":"social-app","userId":"u-Ada",)"
            R"("userId2":"","token":"s3cret","refreshToken":"","boundDevice":"Others",)"
            R"("deviceId":"dev","userName":"Ada","userHeader":"http://avatar/Ada",)"
            R"("userEmail":"a@b.c","originalMessage":"{}"})");

  // With the account known, Bob's bind needs no device bind before it: the three are the device's,
  // Ada's and Bob's. It is sent and succeeds, yet the stored profile and the single stored entry
  // remain Ada's.
  EXPECT_TRUE(BindSocial("Bob").Succeeded());
  EXPECT_EQ(Count(kBindPath), 3u);
  EXPECT_THAT(Stored("tavoroData"),
              HasSubstr(R"("UserName":"Ada","HeadImageUrl":"http://avatar/Ada")"));
  EXPECT_THAT(Stored("tavoroData"),
              EndsWith(R"([{"type":"Facebook","appId":"social-app","userId":"u-Ada",)"
                       R"("userId2":""}]})"));
  EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(AccountTest, AFailedDeviceBindEndsAnOutsideBind) {
  Refuse(kBindPath);
  // The caller gets the device bind's own code, and the count of one shows that the Facebook bind
  // was not sent.
  EXPECT_EQ(BindSocial("Ada").Code, 503);
  EXPECT_EQ(Count(kBindPath), 1u);
  EXPECT_TRUE(client().ThirdPartyUsers.empty());
  EXPECT_TRUE(Logged("Third party bind Device error, response code:503,error message:"));
}

TEST_F(AccountTest, TheBoundQueryIsEscapedAndBringsTheProfile) {
  Answer(kIsBoundPath, R"({"isBound":true,"name":"Ada","headImageUrl":"url"})");
  // Unescaped, the "&" would end the accountId parameter early and the rest would be read as
  // another one.
  client().User.TavoroId = "a&b";
  EXPECT_TRUE(Finish(client().IsBound("x y")));
  EXPECT_THAT(server_.Requests().back().target, EndsWith("?accountId=a%26b&thirdParty=x%20y"));
  EXPECT_EQ(client().User.HeadImageUrl, "url");

  // An unsuccessful envelope outranks the isBound inside it, and the profile from the earlier
  // answer stays.
  server_.Serve(kIsBoundPath, R"({"isSuccessful":false,"data":{"isBound":true}})");
  EXPECT_FALSE(Finish(client().IsBound("Facebook")));
  EXPECT_EQ(client().User.UserName, "Ada");
}

TEST_F(AccountTest, AReportCoversTheTimeSinceTheLastOneThatSucceeded) {
  Init();
  client().User.UserName = "Ada";
  Refuse(kReportPath);
  // The refused reports are those at start-up, after 15 seconds and after 30.
  Wait(30);
  EXPECT_EQ(Count(kReportPath), 3u);

  Answer(kReportPath, R"({"name":"","loginDays":4})");
  Wait(15);
  // Nothing has succeeded since the start, so this report covers 3 x 15 seconds. The next one
  // follows a success and covers 15 seconds. The tolerance of 100 ms leaves room for whole frames.
  EXPECT_NEAR(ReportedOnlineTime(), 45'000, 100);
  // An empty name from the server still replaces the local one.
  EXPECT_EQ(client().User.UserName, "");
  EXPECT_EQ(client().User.LoginDays, 4);
  Wait(15);
  EXPECT_NEAR(ReportedOnlineTime(), 15'000, 100);
}

TEST_F(AccountTest, AnEndedPeriodIsReportedOnce) {
  StoredSettings::Instance().SetString("TavoroAssetsLocalStorageKey", R"({"periodicAssets":[
      {"accountId":"a","periodCode":"week","startTime":1,"endTime":2,"assetCode":"c","income":3,
       "consumption":4,"assetDeltaValue":-1,"isPeriodEnded":true}, {"periodCode":"month"}]})");
  Init();
  // Both periods are reported, without their account ids. Once the report has succeeded, the ended
  // week is dropped from the settings and the running month is kept for later reports.
  EXPECT_THAT(LastBody(kReportPath),
              HasSubstr(R"([{"periodCode":"week","startTime":1,"endTime":2,"assetCode":"c",)"
                        R"("income":3,"consumption":4,"assetDeltaValue":-1,)"
                        R"("isPeriodEnded":true},{"periodCode":"month",)"));
  EXPECT_THAT(Stored("TavoroAssetsLocalStorageKey"),
              HasSubstr(R"("periodicAssets":[{"accountId":null,"periodCode":"month",)"));
}

TEST_F(AccountTest, OnlyTheFirstAttributionDecidesWhetherTheInstallIsOrganic) {
  client().SetAttribution(true, "first");
  Restart();
  // The second attribution comes after a restart, so the first is known from the settings. It
  // replaces the media source but leaves isOrganic true.
  client().SetAttribution(false, "second");
  EXPECT_THAT(Stored("tavoroData"),
              HasSubstr(R"("isOrganic":true,"lastModifiedTime":1781524800000,)"
                        R"("mediaSource":"second")"));
}

}  // namespace
}  // namespace plinkora::backend
