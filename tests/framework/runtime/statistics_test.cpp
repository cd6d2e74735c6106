#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/runtime/core/web_request_manager.h"
#include "framework/runtime/telemetry/statistics/reporter_manager.h"
#include "framework/runtime/telemetry/statistics/server_appsflyer_data.h"
#include "framework/runtime/telemetry/statistics/server_reporter.h"
#include "platform/io/files.h"
#include "runtime_test.h"
#include "support/http_server.h"

namespace plinkora::framework {
namespace {

using test::Reply;
using testing::ElementsAre;
using testing::ElementsAreArray;

class StatisticsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ModuleHub::Reporter();
  }

  static ServerReporter* Server() {
    return dynamic_cast<ServerReporter*>(&EventReporter::Find(EventSendChannel::Server));
  }
  static std::vector<std::string> BatchNames() {
    std::vector<std::string> names;
    for (const auto& event : Server()->batch().events) names.push_back(event.eventName);
    return names;
  }
  static std::vector<std::string> FileNames() {
    const std::string text = ReadFile(ServerReporter::FilePath()).value_or("");
    std::vector<std::string> names;
    if (text.empty()) return names;
    const Json batch = ParseJson(text);
    for (const auto& event : batch.at("events")) names.push_back(event.at("eventName"));
    return names;
  }
  // Sends events "e1" to "eN".
  static void SendNumbered(int from, int to) {
    for (int index = from; index <= to; ++index)
      ModuleHub::Reporter().Send("e" + std::to_string(index));
  }
  static std::vector<std::string> Numbered(int from, int to) {
    std::vector<std::string> names;
    for (int index = from; index <= to; ++index) names.push_back("e" + std::to_string(index));
    return names;
  }
  void Answer(const std::string& body) { server.On("/stats", Reply{.body = body}); }
  void SettleWeb() {
    for (int frame = 0; frame < 600 && ModuleHub::Web().requestCount() > 0; ++frame) Step();
  }

  test::HttpServer server;
};

TEST_F(StatisticsTest, TheFirstSendRegistersAReporterForEachChannelOfTheSet) {
  EXPECT_EQ(Server(), nullptr) << "the module starts with no channel";
  EventReporter::SetChannel(EventerArgs::kAllChannels);
  ModuleHub::Reporter().Send("game_start");
  ServerReporter* server = Server();
  ASSERT_NE(server, nullptr);
  for (const auto channel : {EventSendChannel::Appsflyer, EventSendChannel::Firebase}) {
    EXPECT_EQ(dynamic_cast<EmptyReporter*>(&EventReporter::Find(channel)), nullptr);
  }
  EventReporter::SetChannel(EventSendChannel::Server);
  EXPECT_NE(dynamic_cast<EmptyReporter*>(&EventReporter::Find(EventSendChannel::Firebase)),
            nullptr);
  EXPECT_EQ(Server(), server);
}

TEST_F(StatisticsTest, AnEventGoesOnlyToTheChannelsItNames) {
  EventReporter::SetChannel(EventSendChannel::Server);
  ModuleHub::Reporter().Send(ModuleHub::Reporter().AppsflyerArgs("to attribution"));
  ModuleHub::Reporter().Send(
      EventerArgs{.eventName = "to nobody", .channel = EventSendChannel::None});
  ModuleHub::Reporter().Send(ModuleHub::Reporter().ServerArgs("to the server"));
  EXPECT_THAT(BatchNames(), ElementsAre("to the server"));
  EXPECT_THAT(FileNames(), ElementsAre("to the server"));
}

TEST_F(StatisticsTest, PushOpenIsSentOnceAndOnlyIfTheAppWasOpenedSo) {
  VellixApp::Instance().isPushOpen = true;
  EventReporter::SetChannel(EventSendChannel::Server);
  SendNumbered(1, 2);
  EXPECT_THAT(BatchNames(), ElementsAre("open_from_push", "e1", "e2"));
}

TEST_F(StatisticsTest, EachServerArgsHasValuesOfItsOwn) {
  const EventerArgs first = EventReporter::ServerArgs("first");
  EventerArgs second = EventReporter::ServerArgs("second").SetChannel(R"(said "no\" )");
  second.eventValues = ServerAppsflyerData::Refresh(second.SetCoin("5"));
  EXPECT_EQ(*first.eventValues->Find("eventName"), "first");
  EXPECT_EQ(*second.eventValues->Find("originalResult"), "said no ");
  EXPECT_EQ(*second.eventValues->Find("eventName"), "second");
  EXPECT_EQ(*second.eventValues->Find("assets"),
            R"([{"name":"dollar","value":"5"},{"name":"coin","value":""}])");
  EXPECT_EQ(*second.eventValues->Find("specificationVersion"), "1.0.0");
  EXPECT_TRUE(second.eventValues->ContainsKey("deviceTimeZone"));
}

TEST_F(StatisticsTest, TheTwentiethEventSendsTheBatchAndLaterOnesWait) {
  Answer(R"({"errorCode": 0})");
  EventReporter::SetReportUrl(server.Url("/stats"));
  EventReporter::SetChannel(EventSendChannel::Server);
  SendNumbered(1, 20);
  EXPECT_TRUE(Server()->sending());
  SendNumbered(21, 22);
  EXPECT_EQ(Server()->waiting(), 2);
  EXPECT_THAT(FileNames(), ElementsAreArray(Numbered(1, 20))) << "waiting events leave the file be";

  SettleWeb();
  const auto sent = server.Requests("/stats");
  ASSERT_EQ(sent.size(), 1u);
  const Json batch = ParseJson(sent[0].body);
  EXPECT_EQ(batch.at("events").size(), 20u);
  EXPECT_EQ(batch.at("os"), "android");
  EXPECT_EQ(batch.at("requestId").get<std::string>().size(), 36u);
  EXPECT_FALSE(Server()->sending());
  EXPECT_THAT(BatchNames(), ElementsAre("e21", "e22"));
  EXPECT_THAT(FileNames(), ElementsAre("e21", "e22"));
}

const char* const kRefusals[] = {
    R"({"errorCode": 5})",
    R"({"errorCode": "0"})",
    R"({"errorCode": 0.5})",
    R"({"message": "no code"})",
    "not json",
};

TEST_F(StatisticsTest, OnlyAnErrorCodeOfZeroTakesTheBatchAndNoEventIsLost) {
  EventReporter::SetReportUrl(server.Url("/stats"));
  EventReporter::SetChannel(EventSendChannel::Server);
  int limit = ServerReporter::kDefaultLimit;
  int sent = 0;
  for (const char* answer : kRefusals) {
    Answer(answer);
    SendNumbered(sent + 1, limit);
    sent = limit;
    ASSERT_TRUE(Server()->sending()) << answer;
    SendNumbered(sent + 1, sent + 1);
    ++sent;
    SettleWeb();
    limit += ServerReporter::kLimitStep;
    EXPECT_EQ(Server()->limit(), limit) << answer;
    EXPECT_THAT(BatchNames(), ElementsAreArray(Numbered(1, sent))) << answer;
    EXPECT_THAT(FileNames(), ElementsAreArray(Numbered(1, sent))) << answer;
  }
}

TEST_F(StatisticsTest, ASendThatIsNeverAnsweredGivesUpAndKeepsTheBatch) {
  server.On("/stats", Reply{.fault = Reply::Fault::Hang});
  EventReporter::SetReportUrl(server.Url("/stats"));
  EventReporter::SetChannel(EventSendChannel::Server);
  SendNumbered(1, 21);
  ASSERT_EQ(Server()->waiting(), 1);
  for (int attempt = 0; attempt < WebRequestOperation::kDefaultAttempts; ++attempt) {
    EXPECT_TRUE(Server()->sending());
    Wait(ServerReporter::kSendTimeOutSeconds + 1);
  }
  EXPECT_FALSE(Server()->sending());
  EXPECT_EQ(server.Requests("/stats").size(), 3u);
  EXPECT_EQ(Server()->limit(), ServerReporter::kDefaultLimit + ServerReporter::kLimitStep);
  EXPECT_THAT(BatchNames(), ElementsAreArray(Numbered(1, 21)));
  EXPECT_THAT(FileNames(), ElementsAreArray(Numbered(1, 21)));
}

TEST_F(StatisticsTest, WithoutAnAddressTheBatchGrowsAndSurvivesARestart) {
  EventReporter::SetChannel(EventSendChannel::Server);
  SendNumbered(1, 25);
  EXPECT_FALSE(Server()->sending());
  Restart();
  ModuleHub::Reporter();
  EventReporter::SetChannel(EventSendChannel::Server);
  EXPECT_THAT(BatchNames(), ElementsAreArray(Numbered(1, 25)));

  ASSERT_TRUE(WriteFile(ServerReporter::FilePath(), "{\"x\":12}"));
  Restart();
  ModuleHub::Reporter();
  EventReporter::SetChannel(EventSendChannel::Server);
  EXPECT_TRUE(BatchNames().empty()) << "a text of ten characters or fewer is no batch";

  std::filesystem::remove(ServerReporter::FilePath());
  std::filesystem::create_directory(ServerReporter::FilePath());
  Restart();
  ModuleHub::Reporter();
  EventReporter::SetChannel(EventSendChannel::Server);
  EXPECT_TRUE(BatchNames().empty());
  EXPECT_TRUE(Logged("Can Not Read " + ServerReporter::FilePath().string()));
}

// A batch stored by another version of the app may lack members: each takes what a new batch has,
// and the stored facts and events stay.
TEST_F(StatisticsTest, ABatchFileThatLacksMembersKeepsWhatItHas) {
  ASSERT_TRUE(WriteFile(ServerReporter::FilePath(), R"({"appId":"77","deviceModel":"Old Phone",
      "events":[{"eventName":"kept","timeStamp":5,"trigger":"tap"},{"eventName":"bare"}]})"));
  Restart();
  ModuleHub::Reporter();
  EventReporter::SetChannel(EventSendChannel::Server);
  const ServerEventData& batch = Server()->batch();
  const ServerEventData fresh = ServerEventData::Current();
  EXPECT_EQ(batch.appId, "77");
  EXPECT_EQ(batch.deviceModel, "Old Phone");
  EXPECT_EQ(batch.os, "android");
  EXPECT_EQ(batch.userId, fresh.userId);
  EXPECT_EQ(batch.network, fresh.network);
  ASSERT_THAT(BatchNames(), ElementsAre("kept", "bare"));
  EXPECT_EQ(batch.events[0].timeStamp, 5);
  EXPECT_EQ(batch.events[0].trigger, "tap");
  EXPECT_EQ(batch.events[1].timeStamp, 0);
  EXPECT_TRUE(batch.events[1].assets.empty());

  // A text that is no object is still no batch.
  ASSERT_TRUE(WriteFile(ServerReporter::FilePath(), R"(["kept", "bare"])"));
  Restart();
  ModuleHub::Reporter();
  EventReporter::SetChannel(EventSendChannel::Server);
  EXPECT_TRUE(BatchNames().empty());
  EXPECT_TRUE(Logged("the statistics batch is damaged"));
}

TEST_F(StatisticsTest, AReporterDroppedDuringASendLeavesTheNextOneFree) {
  Answer(R"({"errorCode": 0})");
  EventReporter::SetReportUrl(server.Url("/stats"));
  EventReporter::SetChannel(EventSendChannel::Server);
  SendNumbered(1, 20);
  EventReporter::SetChannel(EventSendChannel::None);
  EventReporter::SetChannel(EventSendChannel::Server);
  EXPECT_FALSE(Server()->sending());
  SendNumbered(21, 21);
  EXPECT_EQ(Server()->waiting(), 0);
  SettleWeb();
  // The dropped reporter's answer empties nothing: the new one sends all twenty-one again.
  EXPECT_THAT(FileNames(), ElementsAre());
  EXPECT_EQ(server.Requests("/stats").size(), 2u);
}

}  // namespace
}  // namespace plinkora::framework
