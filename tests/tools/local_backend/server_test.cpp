/*
 * Sends HTTP requests through the engine's WebClient to a Server running in the same process and
 * checks the JSON envelopes that come back. The fixture starts one server on the test's scratch
 * folder and gives it a clock the test can move. Call carries out each exchange and checks the
 * envelope's own fields, so the tests look mainly at the data inside. What one request stores is
 * checked through later requests or through EventNames. Starting the server again reopens the same
 * folder, which shows what survives a restart.
 */
#include "local-backend/server.h"

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/web_request.h"
#include "support/engine_test.h"

namespace plinkora::local_backend {
namespace {

using testing::ElementsAre;

// It already holds a query, so tests add further parameters with an ampersand.
constexpr const char* kBestScores =
    "account/appDataLeaderboard?appId=1&code=2048_maxScore&desc=true&asset=true";

class LocalBackendTest : public test::EngineTest {
 protected:
  // Members are initialized before this body runs, so the server finds now_ already set.
  LocalBackendTest() { StartServer(); }

  void StartServer() {
    // The old server is gone before the new one opens the same folder, so after a restart an
    // account can be known only from what was stored there.
    server_.reset();
    server_.emplace(ServerOptions{.dataDir = scratchDir() / "backend",
                                  .utcMillis = [this] { return now_.load(); }});
  }

  // A POST when there is a body. Returns the envelope.
  Json Call(const std::string& path, std::optional<std::string> body = std::nullopt) {
    // The choice rests on whether there is a body, not on its length: an empty string is still
    // sent as a POST.
    WebRequest request{.url = server_->Url() + path, .method = body ? "POST" : "GET", .body = body};
    request.SetHeader("Content-Type", "application/json");
    // The transfer finishes while the engine steps, so the loop has to keep stepping until it is
    // done.
    auto transfer = WebClient::Instance().Send(request);
    while (!transfer.done()) Step();
    const WebResponse reply = transfer.TakeResult();
    Json envelope = ParseJson(reply.body);
    // These checks apply to error replies too: the envelope repeats the HTTP status and carries
    // the server's clock. The timestamp can be compared exactly because tests move now_ only
    // between calls.
    EXPECT_EQ(envelope["code"], reply.status);
    EXPECT_EQ(envelope["isSuccessful"], reply.ok());
    EXPECT_EQ(envelope["timestamp"], now_.load());
    return envelope;
  }

  // Returns the account that the server gives to the device.
  std::string BindDevice(const std::string& device, const std::string& appId = "Others") {
    const Json request{{"type", "Device"}, {"appId", appId}, {"deviceId", device}};
    return Call("thirdPartyUser/bind", DumpJson(request))["data"]["accountId"];
  }
  // Each report adds 100 to the online time and sends two assets, of which only 2048_maxScore
  // belongs on the leaderboard under test. The account is pasted into the JSON unescaped, so it
  // must not hold quotes or backslashes.
  Json Report(const std::string& account, int64_t score) {
    return Call("application/userInfo",
                fmt::format(R"({{"accountId":"{}","onlineTimeIncreased":100,"assets":[
                    {{"code":"3002","value":99999}},{{"code":"2048_maxScore","value":{}}}]}})",
                            account, score))["data"];
  }

  // Declared before server_ and so destroyed after it, because the server's clock reads it for as
  // long as the server lives.
  std::atomic<int64_t> now_ = kStartUtcMillis;
  std::optional<Server> server_;
};

TEST_F(LocalBackendTest, ServesTheBuiltInConfigurationOnBothBases) {
  const Json builtIn = ParseJson(BuiltInConfiguration());
  // The second path has the stage prefix, which the server strips before it looks for a route.
  for (const char* path : {"application/config?appId=1", "Prod/application/config"}) {
    const Json served = Call(path)["data"];
    EXPECT_EQ(served["controlData"], builtIn["controlData"]);
    EXPECT_EQ(served["controlDataVersion"], builtIn["controlDataVersion"]);
  }
}

TEST_F(LocalBackendTest, ADeviceKeepsItsAccountWhateverTheAppIdAndAcrossRestarts) {
  const std::string account = BindDevice("one");
  EXPECT_NE(BindDevice("two"), account);
  StartServer();
  // Both the restart and the other app id must leave the device with its first account.
  EXPECT_EQ(BindDevice("one", "org.example.package"), account);
}

TEST_F(LocalBackendTest, ReportsEchoTheNameAndCountDaysAndTime) {
  const std::string account = BindDevice("one");
  const std::string isBound = "thirdPartyUser/isBound?thirdParty=Facebook&accountId=" + account;
  EXPECT_EQ(Call(isBound)["data"]["isBound"], false);
  // This first report opens day one, with an online time of 100.
  Report(account, 1);

  const Json social{{"accountId", account},
                    {"type", "Facebook"},
                    {"userId", "u"},
                    {"userName", "Ada"},
                    {"userHeader", "url"}};
  Call("thirdPartyUser/bind", DumpJson(social));
  EXPECT_EQ(DumpJson(Call(isBound)["data"]),
            R"({"isBound":true,"name":"Ada","headImageUrl":"url"})");
  // A second report on the same day is no new login, but raises the online time to 200.
  EXPECT_EQ(Report(account, 1)["isNewLogin"], false);

  // The ampersand and plus would break an unencoded query, the quote an SQL text put together by
  // hand, and the ë takes two bytes.
  const std::string name = "Zoë & '); DROP TABLE accounts;--+";
  Call(fmt::format("{}&accountId={}&name={}", kBestScores, account, PercentEncode(name)));
  // Binding again sends Ada once more, yet the name given through the leaderboard call has to
  // stay.
  Call("thirdPartyUser/bind", DumpJson(social));
  // One day in milliseconds. The third report then makes two login days and 3 × 100 = 300 of
  // online time.
  now_ += 86'400'000;
  EXPECT_EQ(Report(account, 1), (Json{{"isNewLogin", true},
                                      {"loginDays", 2},
                                      {"totalOnlineTime", 300},
                                      {"name", name},
                                      {"headImage", "url"}}));
}

TEST_F(LocalBackendTest, RanksTheBest500ReportedScores) {
  EXPECT_EQ(Call(kBestScores)["data"], Json::array());
  // Player pN scores N, so 501 players hold the scores 0 to 500 and one of them must drop out.
  for (int player = 0; player < 501; ++player) Report(fmt::format("p{}", player), player);
  now_ += 1;
  // p3 now ties with p500 at 500 but got there later, so it ranks below. The repeated report of
  // p500 must not cost it its earlier place. The score of p2 does not fit in 32 bits.
  Report("p3", 500);
  Report("p500", 500);
  Report("p2", 5'000'000'000);

  const Json rows = Call(kBestScores)["data"];
  ASSERT_EQ(rows.size(), 500u);
  EXPECT_EQ(DumpJson(rows[0]), R"({"accountId":"p2","userName":"","headImageUrl":"",)"
                               R"("code":"2048_maxScore","value":"5000000000"})");
  EXPECT_EQ(rows[1]["accountId"], "p500");
  EXPECT_EQ(rows[2]["accountId"], "p3");
  // p2 and p3 have moved up, so p1 with 1 point comes last and p0 with 0 is left out.
  EXPECT_EQ(rows.back()["accountId"], "p1");
}

// The event's id marks the second upload as a repeat; both replies list nothing to send again.
TEST_F(LocalBackendTest, AnUploadThatIsSentAgainIsKeptOnce) {
  const char* batch = R"([{"id":"1","accountId":"a","eventName":"shot"}])";
  EXPECT_EQ(Call("logEvent/logEvent", batch)["data"], Json::array());
  EXPECT_EQ(Call("logEvent/logEvent", batch)["data"], Json::array());
  EXPECT_THAT(server_->EventNames("a"), ElementsAre("shot"));
}

TEST_F(LocalBackendTest, ABadRequestGetsAnErrorEnvelopeAndChangesNothing) {
  const struct {
    std::string path;
    // No value makes a GET, an empty string a POST without content.
    std::optional<std::string> body;
    int status;
  } kCases[] = {
      {"nowhere", {}, 404},
      {"thirdPartyUser/bind", {}, 405},
      {"thirdPartyUser/bind", "", 400},
      {"thirdPartyUser/bind", "\xff{", 400},
      {"thirdPartyUser/bind", R"({"type":"Device"})", 400},
      {"thirdPartyUser/bind", R"({"type":"Facebook","userId":"u"})", 400},
      {"account/appLogin", "[]", 400},
      {"application/userInfo", R"({"accountId":"a","assets":[{"code":"2048_maxScore"},{}]})", 400},
      {"logEvent/logEvent", R"([{"id":"1","accountId":"a"},{"id":"2"}])", 400},
      {"account/appDataLeaderboard", {}, 400},
      {kBestScores + ("&accountId=a&name=" + std::string(2000, 'x')), {}, 400},
      {std::string(10'000, 'x'), {}, 414},
  };
  for (const auto& each : kCases) {
    // The path is cut to 40 characters in the message because one case is 10,000 long.
    EXPECT_EQ(Call(each.path, each.body)["code"], each.status) << each.path.substr(0, 40);
  }
  // Two of the refused bodies begin with a valid asset or event, so empty results here prove that
  // a request is kept whole or not at all.
  EXPECT_EQ(Call(kBestScores)["data"], Json::array());
  EXPECT_TRUE(server_->EventNames("a").empty());
}

TEST_F(LocalBackendTest, ATakenPortIsAnError) {
  // Another data folder leaves the port as the only thing the two servers share.
  EXPECT_THROW(Server({.dataDir = scratchDir() / "second", .port = server_->port()}),
               std::runtime_error);
}

}  // namespace
}  // namespace plinkora::local_backend
