#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "backend/plugins/apps_flyer_conversion_data.h"
#include "backend/plugins/apps_flyer_tavoro_extensions.h"
#include "backend/plugins/tavoro_bugly_extensions.h"
#include "backend/plugins/tavoro_one_signal_extensions.h"
#include "platform/core/log.h"
#include "platform/plugins/attribution_stand_in.h"
#include "platform/plugins/crash_reports_stand_in.h"
#include "platform/plugins/push_stand_in.h"

namespace plinkora::backend {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;
using Attribution = AppsFlyerTavoroExtensions;

class PluginsTest : public BackendTest {
 protected:
  static AttributionStandIn& attribution() {
    return dynamic_cast<AttributionStandIn&>(AttributionPlugin::Instance());
  }
  // Dereferences the component unchecked, so InitAppsFlyer has to come first to put it on the
  // scene object.
  static AppsFlyerConversionData& receiver() {
    return *TavoroGlobalBehaviour::SceneObject().GetComponent<AppsFlyerConversionData>();
  }
};

TEST_F(PluginsTest, ACampaignInstallIsBoundAttributedAndTaggedDuringStartUp) {
  Restart(server_.Url(), "campaign");
  Attribution::InitAppsFlyer(client(), "key");
  Attribution::InitAppsFlyer(client(), "ignored");
  Attribution::UseAppsFlyerLogEvent(client(), common::TextList());
  Init();

  EXPECT_FALSE(client().Attribution.IsOrganic);
  EXPECT_EQ(client().Attribution.MediaSource, "local");
  EXPECT_EQ(Count(kLoginPath), 1u);
  // The second InitAppsFlyer left no trace. The customer id comes last because the account is not
  // known until the bind is answered.
  EXPECT_THAT(attribution().calls(), ElementsAre("Init key ", "Start", "SetCustomerUserId acct"));

  const Json bind = ParseJson(LastBody(kBindPath));
  EXPECT_EQ(bind["type"], "AppsFlyer");
  EXPECT_EQ(bind["userId"], attribution().InstallId());
  // The message is JSON within JSON: the conversion data with one more key, "Original", that holds
  // the same data as text. Without that key the two must be equal.
  Json data = ParseJson(bind["originalMessage"].get<std::string>());
  const Json original = ParseJson(data["Original"].get<std::string>());
  data.erase("Original");
  EXPECT_EQ(data, original);

  LogEvent("shot");
  EXPECT_THAT(attribution().events().back().values,
              IsSupersetOf(AttributionPlugin::EventValues{{"appsFlyerId", bind["userId"]},
                                                          {"mediaSource", "local"},
                                                          {"adCampaign", "local_campaign"},
                                                          {"adSet", "local_ad_set"},
                                                          {"isOrganic", "false"}}));
}

TEST_F(PluginsTest, ConversionDataDecidesTheAttributionEvenWhenTheBindFails) {
  // With the bind refused, the attribution can come from the conversion data alone.
  Refuse(kBindPath);
  int delivered = 0;
  Attribution::InitAppsFlyer(client(), "key", "", [&](const Json&) { ++delivered; });
  const struct {
    const char* data;
    bool organic;
    const char* mediaSource;
  } kCases[] = {
      {R"({"af_status":"NON-Organic","media_source":7})", false, "7"},
      {R"({"af_status":"Organic","media_source":null})", true, ""},
      {R"({"af_status":["non-organic"]})", true, ""},
      {R"({"af_status":"non-organic","Original":"taken"})", true, ""},
      {"not JSON", true, ""},
  };
  for (const auto& each : kCases) {
    // Starts each case without an attribution, because an earlier one would settle isOrganic. The
    // time is then 0, so a changed time proves that the case was handled.
    client().Attribution = {};
    receiver().onConversionDataSuccess(each.data);
    Step(2);
    EXPECT_NE(client().Attribution.LastModifiedTime, 0) << each.data;
    EXPECT_EQ(client().Attribution.IsOrganic, each.organic) << each.data;
    EXPECT_EQ(client().Attribution.MediaSource, each.mediaSource) << each.data;
  }
  // The callback also ran for the cases that fell back to organic, even the one that was not JSON.
  EXPECT_EQ(delivered, std::ssize(kCases));
  EXPECT_TRUE(Logged(", conversion data:not JSON"));
}

TEST_F(PluginsTest, FailuresAndAppOpensReachTheirOwnCallbacks) {
  std::string heard;
  const auto note = [&](const char* kind) {
    // The returned callback copies `kind`, since the outer call's parameter is gone by the time it
    // runs.
    return [&heard, kind](const std::string& text) { heard += kind + text; };
  };
  client().User.TavoroId = "known";
  // The empty braces leave out the callback for conversion data, so a, b and c go to the three
  // failure and app-open callbacks.
  Attribution::InitAppsFlyer(client(), "key", "", {}, note("a"), note("b"), note("c"));
  receiver().onConversionDataFail("1");
  receiver().onAppOpenAttribution("2");
  receiver().onAppOpenAttributionFailure("3");
  EXPECT_EQ(heard, "a1b2c3");
  // The account was known beforehand, so its id is handed over ahead of the plug-in's own start.
  EXPECT_EQ(attribution().calls().front(), "SetCustomerUserId known");
}

TEST_F(PluginsTest, ForwardedEventsAreRenamedAndFollowTheConfiguration) {
  // The first map renames events and the second renames their parameters.
  Attribution::UseAppsFlyerLogEvent(client(), common::TextList(), {{"dvq_purchase", "af_purchase"}},
                                    {{"dvqRevenue", "af_revenue"}});
  Answer(kConfigPath, R"({"enabledEvents":[{"name":"AppsFlyer","events":["dvq_"]}]})");
  Init();
  LogEvent("dvq_purchase", {{"dvqRevenue", "1.5"}});
  EXPECT_THAT(attribution().events().back().values, Contains(Pair("af_revenue", "1.5")));
  // This call replaces the earlier set-up and its maps, so the same event now keeps its own name.
  // "shot" does not begin with the configured "dvq_" and is not forwarded.
  Attribution::UseAppsFlyerLogEvent(client(), std::nullopt);
  LogEvent("dvq_purchase");
  LogEvent("shot");

  std::vector<std::string> names;
  for (const auto& event : attribution().events()) names.push_back(event.name);
  EXPECT_THAT(names, ElementsAre("app_start", "first_open", "af_purchase", "dvq_purchase"));
}

TEST_F(PluginsTest, PushAndCrashReportsAreStarted) {
  TavoroOneSignalExtensions::InitOneSignal(client(), "push");
  TavoroBuglyExtensions::InitBugly(client(), "crash");
  TavoroBuglyExtensions::InitBugly(client(), "ignored");
  Init();
  // The order is part of the check: the settings have to fall between BeginInit and EndInit, and
  // permission is asked for last.
  EXPECT_THAT(dynamic_cast<PushStandIn&>(PushPlugin::Instance()).calls(),
              ElementsAre("BeginInit push", "SetOpenedHandler",
                          "SetSettings kOSSettingsAutoPrompt=false kOSSettingsInAppLaunchURL=false",
                          "EndInit", "ShowNotificationsInFront", "AskPermission"));

  const auto& crashes = dynamic_cast<CrashReportStandIn&>(CrashReportPlugin::Instance());
  EXPECT_THAT(crashes.calls(),
              ElementsAre("Init crash", "InstallExceptionHandler", "SetUserId acct"));
  // Guarded catches the throw, so the test goes on, and the installed handler passes the
  // exception's text to the crash reports.
  Guarded("a hook", [] { throw std::runtime_error("oops"); });
  EXPECT_EQ(TakeCaughtExceptions(), 1);
  EXPECT_THAT(crashes.reports(), ElementsAre(HasSubstr("oops")));
}

}  // namespace
}  // namespace plinkora::backend
