/*
 * Tests the JSON form of the user records and the change events of balances, counters and app
 * data. The mapping tests read a text and write it back, so one comparison covers both directions,
 * or they expect an exception. The record tests gather code, new value and old value of each event
 * in changes_ through Watch and compare that list with the calls made.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "common/data/json_mapping.h"
#include "common/user/user_asset.h"
#include "common/user/user_records.h"
#include "common/util/web_view.h"
#include "support/engine_test.h"

namespace plinkora::common {
namespace {

using testing::ElementsAre;
using Change = std::tuple<std::string, int64_t, int64_t>;

TEST(JsonMappingTest, ReadsWhatPeersWrite) {
  // Values are converted to the member's type: the number 3002 becomes the text "3002" in code,
  // and the text "-5" becomes the number -5 in value.
  const struct {
    const char* why;
    const char* json;
    const char* rewritten;
  } kCases[] = {
      {"missing members keep their defaults", "{}", R"({"code":null,"value":0})"},
      {"empty is not null", R"({"code":"","value":null})", R"({"code":"","value":0})"},
      {"any case and order", R"({"VALUE":2,"x":[],"Code":"a"})", R"({"code":"a","value":2})"},
      {"the exact name wins", R"({"Value":1,"value":2,"VALUE":3})", R"({"code":null,"value":2})"},
      {"numbers and digits", R"({"code":3002,"value":"-5"})", R"({"code":"3002","value":-5})"},
      {"all 64 bits", R"({"value":9223372036854775807})",
       R"({"code":null,"value":9223372036854775807})"},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(ToJson(FromJson<Asset>(each.json)), each.rewritten) << each.why;
  }
  EXPECT_FALSE(FromJson<Asset>("null"));
  EXPECT_FALSE(FromJson<Asset>(" \n"));

  // b stands before a, so the text only comes back unchanged if args keeps its order.
  const char* message = R"({"name":"close","args":{"b":"1","a":"2"}})";
  EXPECT_EQ(ToJson(FromJson<SenbrelWebViewMessage>(message)), message);
}

TEST(JsonMappingTest, RejectsWhatCannotBeTheRecord) {
  // One wrong value inside a nested list rejects the whole text; 9223372036854775808 is one more
  // than INT64_MAX.
  for (const char* json :
       {"[]", "7", "{", R"({"assets":{}})", R"({"assets":[1]})", R"({"userId":true})",
        R"({"assets":[{"value":1.5}]})", R"({"assets":[{"value":"many"}]})",
        R"({"assets":[{"value":9223372036854775808}]})",
        R"({"periodicAssets":[{"isPeriodEnded":1}]})"}) {
    EXPECT_THROW(FromJson<UserAsset>(json), std::runtime_error) << json;
  }
  EXPECT_THROW(FromJson<int>("2147483648"), std::runtime_error);
}

class UserRecordsTest : public test::EngineTest {
 protected:
  void Watch(ValueChanged& event) {
    event.Subscribe(owner_, [this](const std::string& code, int64_t now, int64_t before) {
      changes_.emplace_back(code, now, before);
    });
  }

  Owner owner_;
  std::vector<Change> changes_;
};

TEST_F(UserRecordsTest, BalancesRecordEveryChangeAndNotifyOfSome) {
  UserAsset user;
  Watch(user.AssetIncreased);
  Watch(user.AssetReduced);
  EXPECT_EQ(user.GetAsset("coins"), 0);
  EXPECT_TRUE(user.Assets.empty());

  EXPECT_EQ(user.AddAsset("coins", 0), 0);
  EXPECT_EQ(user.AddAsset("coins", 3), 3);
  // A negative add may take the balance below zero. It is recorded but raises neither event, while
  // the negative subtraction after it does raise one, from -2 to 8.
  EXPECT_EQ(user.AddAsset("coins", -5), -2);
  EXPECT_EQ(user.SubAsset("coins", -10, "refund", "7"), 8);
  EXPECT_THAT(changes_, ElementsAre(Change("coins", 3, 0), Change("coins", 8, -2)));

  // All four calls are recorded, the one that added 0 included.
  ASSERT_EQ(user.Records.size(), 4u);
  // A copy, so the fixed FlowId does not reach the user's own record.
  UserAssetRecord last = user.Records.back();
  last.FlowId = "id";
  EXPECT_EQ(ToJson(last),
            R"({"flowId":"id","userId":null,"code":"coins","valueOfBefore":-2,"value":10,)"
            R"("source":"refund","sourceId":"7","time":1781524800000})");
  EXPECT_EQ(ToJson(user),
            R"({"userId":null,"assets":[{"code":"coins","value":8}],"periodicAssets":[]})");
}

TEST_F(UserRecordsTest, ASubscriberMayChangeTheBalancesAndSumsWrap) {
  UserAsset user;
  // Twenty new assets can make the container of balances move while AddAsset is still at work, so
  // AddAsset must not rely on a reference taken before the event. Its result includes the
  // subscriber's change: INT64_MAX less 1.
  user.AssetIncreased.Subscribe(owner_, [&](const std::string& code, int64_t, int64_t) {
    for (int other = 0; other < 20; ++other) user.AddAsset(std::to_string(other), 0);
    user.SubAsset(code, 1);
  });
  EXPECT_EQ(user.AddAsset("coins", INT64_MAX), INT64_MAX - 1);
  // INT64_MAX - 1 plus 2 wraps to INT64_MIN. The subscriber does not run here, or it would have
  // taken off another 1.
  EXPECT_EQ(user.SubAsset("coins", -2), INT64_MIN);
}

TEST_F(UserRecordsTest, CountersNotifyOfRisesAndAppDataOfEverySet) {
  UserBehaviour counters;
  Watch(counters.BehaviourChanged);
  counters.Add("shots", 4);
  EXPECT_EQ(counters.Add("shots", -1), 3);

  UserAppData data;
  Watch(data.AppDataChanged);
  data.Set("level", 2, "", "");
  data.Set("level", 2, "", "");
  EXPECT_EQ(data.Records.size(), 2u);
  EXPECT_THAT(changes_,
              ElementsAre(Change("shots", 4, 0), Change("level", 2, 0), Change("level", 2, 2)));
}

}  // namespace
}  // namespace plinkora::common
