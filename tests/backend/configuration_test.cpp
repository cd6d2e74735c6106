/*
 * Covers where the configuration comes from and what it decides. The built-in text, the cached
 * file and the server's answer compete by version, the user's A/B groups choose the control data,
 * and the rules in the configuration turn asset changes into events. Tests set these sources up
 * before Init, or assign Config directly when the start-up does not matter, and then read the
 * client's state, the cache file and the requests.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "platform/io/device.h"
#include "platform/io/files.h"

namespace plinkora::backend {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using ConfigurationTest = BackendTest;

// Two tests whose values are certain: "a b" in the first and "y" in the second.
std::string WithAbTests(const std::string& controlDatas) {
  // In "one" the value "z" has weight 0 and "a b" has weight 9, so the draw can end in one way.
  // "two" is Fixed and takes its default.
  return R"({"controlData":"default","abGroups":[
      {"name":"one","strategyName":"Weight","defaultValue":"z","lastModifyTime":5,
       "values":[{"value":"z","strategyValue":"0"},{"value":"a b","strategyValue":"9"}]},
      {"name":"two","strategyName":"Fixed","defaultValue":"y"}],
      "abGroupControlDatas":[)" +
         controlDatas + "]}";
}
constexpr const char* kFirstEntry =
    R"({"abGroupName":"one","abGroupValue":"a b","controlData":"1"})";
constexpr const char* kSecondEntry =
    R"({"abGroupName":"two","abGroupValue":"y","controlData":"2"})";

TEST_F(ConfigurationTest, TheHigherVersionWinsAndATieKeepsTheCache) {
  Refuse(kConfigPath);
  // The fetch is refused, so two sources are left. Cached 5 loses to built-in 6, while cached 6
  // ties with it and stays. The winner is also what the cache file holds afterwards.
  for (const auto& [cachedVersion, winner] : {std::pair{"5", "built-in"}, {"6", "cached"}}) {
    ASSERT_TRUE(WriteFile(
        dataDir() / "TavoroCoreConfigKey.dat",
        std::string(R"({"controlData":"cached","controlDataVersion":)") + cachedVersion + "}"));
    Restart();
    Init(R"({"controlData":"built-in","controlDataVersion":6})");
    EXPECT_EQ(client().Config->ControlData, winner);
    EXPECT_THAT(CachedConfig().value(), HasSubstr(winner));
  }
}

TEST_F(ConfigurationTest, ARunMakesThreeRetriesInAll) {
  Refuse(kConfigPath);
  Init();
  Wait(0.25);
  EXPECT_EQ(Count(kConfigPath), 1u);
  Wait(5);
  // The first request and three retries make four. The later GetConfig adds its own request but
  // finds no retries left, hence five and not eight.
  EXPECT_EQ(Count(kConfigPath), 4u);
  Finish(client().GetConfig());
  Wait(5);
  EXPECT_EQ(Count(kConfigPath), 5u);
}

TEST_F(ConfigurationTest, ACacheThatCannotBeWrittenStillApplies) {
  // A folder with something in it stands where the cache file belongs, so the write fails.
  std::filesystem::create_directories(dataDir() / "TavoroCoreConfigKey.dat" / "in the way");
  Init();
  EXPECT_EQ(client().ControlData(), "remote");
  EXPECT_TRUE(Logged("Save config to file error,file:"));
}

TEST_F(ConfigurationTest, ARefusedAnswerIsLoggedAsAnErrorAndKeepsTheCache) {
  Init();
  const std::optional<std::string> cache = CachedConfig();
  // The JSON breaks off inside a string, so it cannot be parsed although it begins with a success
  // flag.
  server_.Serve(kConfigPath, R"({"isSuccessful":true,"data":{"controlData":"cut sh)");
  Restart();
  // With the level at Error, a message logged as a mere warning would not show up below.
  client().LogLevel = common::LogLevel::Error;
  Init();
  EXPECT_TRUE(Logged("Get config error"));
  EXPECT_EQ(CachedConfig(), cache);
}

TEST_F(ConfigurationTest, TheUsersGroupsChooseTheControlData) {
  // The order of the entries decides, not that of the groups: with both matching, the one listed
  // first wins. A value the user does not have, or a match with empty control data, leads back to
  // the default.
  const std::pair<std::string, const char*> kCases[] = {
      {kFirstEntry, "1"},
      {std::string(kSecondEntry) + "," + kFirstEntry, "2"},
      {R"({"abGroupName":"one","abGroupValue":"z","controlData":"not mine"})", "default"},
      {R"({"abGroupName":"two","abGroupValue":"y","controlData":""})", "default"},
  };
  for (const auto& [entries, chosen] : kCases) {
    StopEngine();
    // Groups drawn in one case are stored, so the folder is emptied to let the next case draw
    // anew.
    std::filesystem::remove_all(dataDir());
    Restart();
    client().Config = common::FromJson<TavoroCoreConfig>(WithAbTests(entries));
    EXPECT_EQ(client().ControlData(), chosen) << entries;
  }
}

TEST_F(ConfigurationTest, DrawnGroupsAreKeptAndSentWithTheNextFetch) {
  client().Config = common::FromJson<TavoroCoreConfig>(WithAbTests(kFirstEntry));
  // Called for its side effect: it draws the user's groups and stores them for the next run.
  client().ControlData();

  Restart();
  Answer(kConfigPath, R"({"controlData":"remote","userAbGroups":[{"name":"one","value":"z"}]})");
  // Has to follow Restart, which sets the version to 1.2. The "&" tests the escaping of the query.
  Device::Instance().appVersion = "1&2";
  Init();
  EXPECT_THAT(server_.Requests(kConfigPath).back().target,
              HasSubstr("&appVersion=1%262&abGroups=%5B%7B%22name%22%3A%22one%22%2C%22value%22%3A"
                        "%22a+b%22%2C"));
  // The server offered "z" for "one", but the drawn "a b" stays. The configuration time is the
  // group's lastModifyTime, or 0 for "two", which has none.
  EXPECT_EQ(DumpJson(ParseJson(LastBody(kReportPath))["abGroups"]),
            R"([{"name":"one","value":"a b","abGroupConfigTime":5,"time":1781524800000},)"
            R"({"name":"two","value":"y","abGroupConfigTime":0,"time":1781524800000}])");
  EXPECT_EQ(client().ControlData(), "remote");
}

TEST_F(ConfigurationTest, AUserWithoutGroupsTakesTheServers) {
  // The group "g" comes twice, and the later entry with its times is the one that is kept.
  Answer(kConfigPath, R"({"invitationCode":"hi","userAbGroups":[{"name":"g","value":"1"},
                          {"name":"g","value":"2","abGroupConfigTime":3,"time":4}]})");
  Init();
  EXPECT_THAT(LastBody(kReportPath),
              HasSubstr(R"("abGroups":[{"name":"g","value":"2","abGroupConfigTime":3,"time":4}],)"
                        R"("invitationCode":"hi")"));
}

TEST_F(ConfigurationTest, AnUnusableWeightDefinitionGivesItsDefault) {
  // No values at all, weights that add up to 0, a weight that is no number, a missing one and a
  // negative one. In the third case "b" spoils the draw even though "a" has a usable 5.
  const std::vector<AbGroupValueConfigurationDto> kUnusable[] = {{},
                                                                 {{"a", "0"}, {"b", "0"}},
                                                                 {{"a", "5"}, {"b", "half"}},
                                                                 {{"a", std::nullopt}},
                                                                 {{"a", "-3"}}};
  for (const auto& values : kUnusable) {
    EXPECT_EQ(Tavoro::GetAbGroupValueByConfig({"g", values, "default", "Weight"}), "default");
  }
}

TEST_F(ConfigurationTest, OnlyTheNewestConfigurationsRulesShapeEvents) {
  Answer(kConfigPath, R"({"assetEventParameterName":"wallet",
      "assetChangedEvents":[{"assetCode":"3002","eventName":"rich","values":[10]}],
      "abGroupEvents":[{"name":"g","value":"1","eventNames":["rich_"]}],
      "eventCounters":[{"name":"rich_10","countList":[1]}]})");
  Init(R"({"assetChangedEvents":[{"assetCode":"3002","eventName":"old","values":[5]}]})");
  // Lets the start-up's events go out first, so that the next upload holds just those of the asset
  // change.
  Wait(15);
  client().AddAsset("3002", 12);
  Wait(15);
  // 12 passes the threshold of 10 and gives "rich_10". The prefix "rich_" adds the variant for
  // group g, and the counter adds "_1" at the first occurrence. 12 is also above the built-in
  // rule's 5, so that rule would show here if it still applied.
  EXPECT_THAT(UploadedNames(), ElementsAre("rich_10", "rich_10_g_1", "rich_10_1"));
  EXPECT_THAT(Uploaded()[0]["parametersJson"].get<std::string>(),
              EndsWith(R"("wallet":"[{\"code\":\"3002\",\"value\":12}]"})"));
}

}  // namespace
}  // namespace plinkora::backend
