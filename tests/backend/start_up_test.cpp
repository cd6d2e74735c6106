/*
 * Runs the client's start-up against either a scripted test server or a local backend with its own
 * data directory, and checks what is sent, stored and reported back. A test usually sets up
 * replies, calls Init, lets engine time pass with Wait or Skip, and then reads started_, the
 * stored records or the request counts. Restart followed by Init plays a further run on the data
 * that the earlier one left behind. The parameterised tests put a table of bad replies through two
 * situations: with a cached configuration and account, and with nothing stored yet.
 */
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "backend/backend_test.h"
#include "common/events/event_reporter_abstract.h"
#include "common/events/log_event_reporter.h"
#include "common/http/http_transports.h"
#include "local-backend/server.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"

namespace plinkora::backend {
namespace {

using test::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class StartUpTest : public BackendTest {
 protected:
  // Keeps the data under scratchDir(), so the directory is the same for any backend a test
  // creates. Port 0 leaves the choice to the system; a test that must know the address beforehand
  // passes its own port. The control data "served" tells this backend apart from the scripted
  // server, which yields "remote", and from the built-in configuration, which yields "built-in".
  local_backend::Server LocalBackend(int port = 0) const {
    return local_backend::Server({.dataDir = scratchDir() / "backend",
                                  .port = port,
                                  .configJson = R"({"controlData":"served"})",
                                  .utcMillis = [] { return kServerMillis; }});
  }

  // One day of milliseconds ahead of the client's start, so a client that took over the server's
  // time cannot be confused with one still showing its own.
  static constexpr int64_t kServerMillis = kStartUtcMillis + 86'400'000;
};

// Compares whole bodies and records as text, so a renamed, reordered or added member fails here.
// The asset is added before Init to show that a balance from before the start is part of the first
// report.
TEST_F(StartUpTest, AFirstRunSendsAndStoresExactlyThis) {
  client().AddAsset("3002", 7);
  Init();
  EXPECT_THAT(started_, ElementsAre("acct"));

  EXPECT_EQ(server_.Requests().at(0).target, "/application/config?appId=42&appVersion=1.2");
  EXPECT_EQ(LastBody(kBindPath),
            R"({"accountId":null,"type":"Device","appId":"Others","userId":"dev","userId2":null,)"
            R"("token":null,"refreshToken":null,"boundDevice":"Others","deviceId":"dev",)"
            R"("userName":null,"userHeader":null,"userEmail":null,"originalMessage":null})");
  EXPECT_EQ(LastBody(kLoginPath), R"({"appId":"42","accountId":"acct","isOrganic":true,)"
                                  R"("mediaSource":"","appVersion":"1.2"})");
  // The online time is the one value left open, as any run of digits; the rest of the report must
  // match to the character.
  EXPECT_THAT(
      LastBody(kReportPath),
      testing::MatchesRegex(
          R"(\{"appId":"42","accountId":"acct","isOrganic":true,"mediaSource":"",)"
          R"("appVersion":"1.2","assets":\[\{"code":"3002","value":7\}\],"behaviours":\[\],)"
          R"("onlineTimeIncreased":[0-9]+,"abGroups":\[\],"invitationCode":null,"level":1,)"
          R"("periodicAssets":\[\]\})"));
  for (const auto& request : server_.Requests()) {
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("X-Tavoro-Signature"), "");
  }

  // The record already says that the first open is over and the login is done, which keeps a later
  // start from repeating either.
  EXPECT_EQ(Stored("tavoroData"),
            R"({"IsFirstOpen":false,"FirstLoginSuccessed":true,"DeviceId":"dev","AbGroups":[],)"
            R"("User":{"Level":1,"TavoroId":"acct","UserName":null,"HeadImageUrl":null},)"
            R"("ControlData":"remote","Attribution":{"isOrganic":true,"lastModifiedTime":0,)"
            R"("mediaSource":"","invitationCode":null,"upperInvitationCode":""},)"
            R"("ThirdPartyUsers":[]})");
  EXPECT_EQ(Stored("TavoroBehavioursLocalStorageKey"), R"({"userId":null,"behaviours":[]})");
  EXPECT_EQ(CachedConfig(),
            R"({"id":0,"appId":0,"eventCounters":[],"abGroupEvents":[],"assetChangedEvents":[],)"
            R"("tavoroEvents":[],"enabledEvents":null,"controlData":"remote",)"
            R"("controlDataVersion":2,"assetEventParameterName":null,"userAbGroups":[],)"
            R"("abGroups":[],"abGroupControlDatas":[],"invitationCode":null,)"
            R"("assetStatisticalPeriods":[],"countryCode":null,"isBanned":false})");
}

TEST_F(StartUpTest, AFirstRunAndARestartAgainstTheLocalBackend) {
  const local_backend::Server backend = LocalBackend();
  Restart(backend.Url());
  Init();
  // Ends the test here if no start was reported, since the next line reads the first element.
  ASSERT_EQ(started_.size(), 1u);
  const std::string account = started_[0];
  EXPECT_EQ(client().ControlData(), "served");
  EXPECT_EQ(client().User.LoginDays, 1);
  // The backend always answers with the same instant while the client's clock runs on, hence the
  // tolerance of 1000 ms. A client still on its own time would be off by about 86,400,000.
  EXPECT_NEAR(static_cast<double>(client().RemoteUtcTimestamp() - kServerMillis), 0, 1000);
  client().AddAsset("3002", 5);
  Wait(15);
  EXPECT_THAT(backend.EventNames(account), ElementsAre("app_start", "first_open", "first_login"));

  Restart(backend.Url());
  client().IsSandbox = true;
  // The device reports another id in the second run. The stored id has to win, so that the player
  // keeps the same account and assets.
  Device::Instance().id = "changed";
  Init();
  EXPECT_THAT(started_, ElementsAre(account));
  EXPECT_EQ(client().DeviceId, "dev");
  EXPECT_EQ(client().GetAsset("3002"), 5);
  // The backend holds the names from both runs. The second run adds only app_start, because the
  // first open and first login were remembered.
  EXPECT_THAT(backend.EventNames(account),
              ElementsAre("app_start", "first_open", "first_login", "app_start"));
}

TEST_F(StartUpTest, AStartWithTheServerDownIsQuietAndRecoversWhenItComesUp) {
  // The port is picked before anything listens on it, so the client can be pointed at a dead
  // address where a backend appears later.
  const int port = FreePort();
  Restart(LoopbackUrl(port));
  std::vector<std::string> printed;
  // The listener keeps a reference to printed and collects only warnings and worse. Failed
  // connections are expected here and must not produce any.
  Log::Instance().SetListener([&](Severity severity, std::string_view line) {
    if (severity >= Severity::Warning) printed.emplace_back(line);
  });
  Init();
  LogEvent("offline");
  Skip(20);
  EXPECT_THAT(started_, IsEmpty());
  EXPECT_EQ(client().ControlData(), "built-in");

  {
    // The backend lives only inside this block. Its destruction at the closing brace puts the
    // client offline again for the last part of the test.
    const local_backend::Server backend = LocalBackend(port);
    Skip(40);
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(client().ControlData(), "served");
    // Events logged without a server are kept and arrive in the order they were logged. The login
    // could succeed only once the backend was up, so first_login comes after "offline".
    EXPECT_THAT(backend.EventNames(started_[0]),
                ElementsAre("app_start", "first_open", "offline", "first_login"));
  }
  LogEvent("offline again");
  Skip(40);
  // Removed before the test ends, because the listener refers to a local variable.
  Log::Instance().SetListener({});
  EXPECT_THAT(printed, IsEmpty());
}

TEST_F(StartUpTest, ABindWithoutAnAccountIsRetried31TimesAtGrowingWaits) {
  // The refused reply carries an account id on purpose: an id from an unsuccessful envelope must
  // not be used. The later reply is successful but has an empty id, which must count as no account
  // either.
  server_.Serve(kBindPath, R"({"isSuccessful":false,"data":{"accountId":"not yours"}})");
  Init();
  Wait(9.5);
  EXPECT_EQ(Count(kBindPath), 1u);
  Answer(kBindPath, R"({"accountId":""})");
  // The second bind falls between 9.5 and 29.5 seconds and the third between 29.5 and 30.5. That
  // fits a wait of 10 seconds followed by one of 20, and rules out a constant 10, which would have
  // given a third bind by about 20 seconds.
  Wait(20);
  EXPECT_EQ(Count(kBindPath), 2u);
  Wait(1);
  EXPECT_EQ(Count(kBindPath), 3u);

  Skip(6000);
  // One first attempt and 31 retries make 32. Without an account there is no login and no reported
  // start.
  EXPECT_EQ(Count(kBindPath), 32u);
  EXPECT_EQ(Count(kLoginPath), 0u);
  EXPECT_THAT(started_, IsEmpty());
  EXPECT_TRUE(Logged("[Tavoro] Init method retry, times:$31"));
}

TEST_F(StartUpTest, ALoginIsOwedUntilItHasSucceeded) {
  Refuse(kLoginPath);
  Init();
  // The start is reported although the login is refused, so the game does not wait for it.
  EXPECT_THAT(started_, ElementsAre("acct"));
  Skip(3000);
  EXPECT_EQ(Count(kLoginPath), 32u);
  EXPECT_THAT(Stored("tavoroData"), HasSubstr(R"("FirstLoginSuccessed":false)"));

  AnswerAllWell();
  // The first restart sends the one login that is still owed, taking the count from 32 to 33. The
  // second sends none, so the count stays at 33 in both rounds.
  for (int start = 0; start < 2; ++start) {
    Restart();
    Init();
    EXPECT_EQ(Count(kLoginPath), 33u);
  }
  // The account was stored in the first run, so the restarts did not bind again.
  EXPECT_EQ(Count(kBindPath), 1u);
}

TEST_F(StartUpTest, ALoginInFlightIsNeitherRepeatedNorStoredAsDone) {
  Task<> login = client().AppLogin();
  // While the first login is waiting for its reply, a second call finishes at once without sending
  // its own.
  EXPECT_TRUE(client().AppLogin().done());
  client().SaveTavoroData();
  EXPECT_THAT(Stored("tavoroData"), HasSubstr(R"("FirstLoginSuccessed":false)"));

  // Dropping the task abandons the login in flight. This has to clear the way for another one;
  // otherwise the next call would return at once and the flag would stay false.
  login = {};
  Finish(client().AppLogin());
  EXPECT_TRUE(client().FirstLoginSuccessed);
}

// Keeps the events that reach it.
class Notebook final : public common::EventReporterAbstract {
 public:
  std::string Name() const override { return "notebook"; }

  std::vector<std::pair<std::string, common::EventParameters>> events;

 private:
  void LogEventInternal(const std::string& name,
                        const common::EventParameters& parameters) override {
    events.emplace_back(name, parameters);
  }
};

TEST_F(StartUpTest, ALoggedEventHasReachedEveryReporterWhenItsResultIsDone) {
  const auto notebook = std::make_shared<Notebook>();
  common::LogEventReporter::AddEventReporter(notebook);
  const common::EventParameters parameters{{"column", "2"}};
  Task<> logged = client().LogEvent("shot", parameters);
  // No frame runs between the call and this check, so the reporter must have been reached within
  // the call itself.
  ASSERT_TRUE(logged.done());
  logged.TakeResult();
  // Looks at the last event only, since a newly added reporter may first be given events logged
  // before it joined.
  EXPECT_THAT(notebook->events.back(), Pair("shot", parameters));
}

// Both subscribers throw, one on the configuration and one on the start, which accounts for the
// two caught exceptions. The uploaded events show that the steps after them still ran.
TEST_F(StartUpTest, ASubscriberThatThrowsStopsNothing) {
  const auto fail = [](const auto&) { throw std::runtime_error("a broken subscriber"); };
  client().OnGetConfigurationSuccessed.Subscribe(client(), fail);
  client().OnInitialSuccessed.Subscribe(client(), fail);
  Init();
  Wait(15);
  EXPECT_EQ(TakeCaughtExceptions(), 2);
  EXPECT_THAT(UploadedNames(), ElementsAre("app_start", "first_open", "first_login"));
}

TEST_F(StartUpTest, DamagedRecordsMakeAFirstRun) {
  // Each record is damaged in its own way: a list where an object belongs, JSON cut off after its
  // first brace, a number in place of a list, and a file that is not text. They are written before
  // Restart so that the new client reads them.
  StoredSettings::Instance().SetString("tavoroData", R"({"User":[]})");
  StoredSettings::Instance().SetString("TavoroAssetsLocalStorageKey", "{");
  StoredSettings::Instance().SetString("TavoroLogEventWaitingListKey", "7");
  ASSERT_TRUE(WriteFile(dataDir() / "TavoroCoreConfigKey.dat", "\xff"));
  Restart();
  Init("not a configuration");
  // The member stays true for the whole first session, although the record written during a first
  // run already says false.
  EXPECT_TRUE(client().IsFirstOpen);
  EXPECT_THAT(started_, ElementsAre("acct"));
  EXPECT_EQ(client().ControlData(), "remote");
  EXPECT_TRUE(Logged("Read config from local file error:"));
}

TEST_F(StartUpTest, TheServerClockStartsAsUtcAndFollowsOnlyRealTimestamps) {
  StartEngine();
  // The second function gives the offset from UTC in seconds: 7200 becomes the 7,200,000 ms added
  // to the local timestamp. The server's clock must ignore it and equal plain UTC until a reply
  // brings a time.
  Clock::Instance().SetWallClock({[] { return kStartUtcMillis; }, [](int64_t) { return 7200; }});
  EXPECT_EQ(client().LocalTimestamp(), kStartUtcMillis + 7'200'000);
  EXPECT_EQ(client().RemoteUtcTimestamp(), kStartUtcMillis);

  Restart();
  server_.Serve(kReportPath, R"({"isSuccessful":true,"timestamp":1900000000000})");
  Finish(client().ReportUserInfo());
  EXPECT_EQ(client().RemoteUtcTimestamp(), 1'900'000'000'000);
  // Later checks compare this offset and not the time itself, because the clocks may move on while
  // requests are being finished.
  const int64_t offset = client().RemoteUtcTimestamp() - client().LocalUtcTimestamp();

  // A missing, zero, negative or absurdly large timestamp must leave the offset as it was. The
  // largest 64-bit value also tempts the arithmetic to overflow.
  for (const std::string timestamp : {"null", "0", "-5", "9223372036854775807"}) {
    server_.Serve(kReportPath, R"({"isSuccessful":true,"timestamp":)" + timestamp + "}");
    Finish(client().ReportUserInfo());
    Finish(client().ThirdPartyBind("Device", "app", "dev"));
    EXPECT_EQ(client().RemoteUtcTimestamp() - client().LocalUtcTimestamp(), offset) << timestamp;
  }
}

// One row of the table of bad replies. The name becomes the suffix of the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct Misbehaviour {
  const char* name;
  Reply reply;
};

// A listing would otherwise show the bytes of the reply, addresses among them.
void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) { *out << misbehaviour.name; }

class BadServerTest : public BackendTest, public testing::WithParamInterface<Misbehaviour> {
 protected:
  void Misbehave() {
    for (const char* path :
         {kConfigPath, kBindPath, kIsBoundPath, kLoginPath, kReportPath, kUploadPath}) {
      server_.On(path, GetParam().reply);
    }
  }

  // Goes through Init and the time-outs of its calls. Frames run whether or not a reply has come,
  // so one that waited for a hanging server would never end.
  void InitAndOutlast() {
    // Init is started as a routine and not waited for, because with some of these replies it does
    // not complete.
    TavoroGlobalBehaviour::Global().StartRoutine(client().Init("42", "app-key", kBuiltIn));
    if (GetParam().reply.fault != Reply::Fault::Hang) return Skip(20);
    // Ten frames of 10.0 each move the engine's time forward by 100 without needing a reply.
    for (int frame = 0; frame < 10; ++frame) host().engine().RunFrame(10.0);
  }
};

TEST_P(BadServerTest, NeverCostsTheCachedConfigurationOrTheAccount) {
  // Gives the stored user a name, so that the test can notice if a bad reply wipes it.
  Answer(kReportPath, R"({"name":"Ada"})");
  Init();
  const auto cache = CachedConfig();
  const std::string record = Stored("tavoroData");

  Misbehave();
  Restart();
  // Asked before Init, so this call is in flight alongside the start-up calls and gets the same
  // bad replies. It has to end with false, not hang or throw.
  Task<bool> bound = client().IsBound("Facebook");
  InitAndOutlast();
  ASSERT_TRUE(bound.done());
  EXPECT_FALSE(bound.TakeResult());
  EXPECT_EQ(client().User.UserName, "Ada");
  EXPECT_THAT(started_, ElementsAre("acct"));
  EXPECT_EQ(client().ControlData(), "remote");
  EXPECT_EQ(CachedConfig(), cache);
  EXPECT_EQ(Stored("tavoroData"), record);
}

// With nothing cached there is no account to fall back on, so no start is reported, and the
// built-in control data stays in force.
TEST_P(BadServerTest, LeavesAFirstRunWithItsBuiltInConfiguration) {
  Misbehave();
  InitAndOutlast();
  EXPECT_THAT(started_, IsEmpty());
  EXPECT_EQ(client().ControlData(), "built-in");
}

// Pastes the data in as it is, neither quoted nor checked, which lets a row hold malformed JSON
// inside a well-formed beginning.
std::string Successful(const std::string& data) {
  return R"({"isSuccessful":true,"data":)" + data + "}";
}

// Well-formed and small enough to download, but too much to decode within a frame.
std::string Crowded(const std::string& open, const std::string& item, int count,
                    const std::string& close) {
  std::string text = open;
  // Puts a comma before each item but the first: two items of "x":0 between braces give
  // {"x":0,"x":0}.
  for (int each = 0; each < count; ++each) text += (each == 0 ? "" : ",") + item;
  return Successful(text + close);
}

// The rows go from transport faults, through wrong statuses, envelopes and member types, to
// replies that are too costly. ErrorStatus has a body that would pass with status 200, so only the
// status can reject it. Deep opens 100,000 brackets and never closes them, a trap for a recursive
// parser. Huge is valid JSON followed by blanks; the blanks alone reach kMaxReplyBytes, so the
// envelope in front takes it over the limit.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadServerTest,
    testing::Values(
        Misbehaviour{"Hangs", {.fault = Reply::Fault::Hang}},
        Misbehaviour{"Resets", {.fault = Reply::Fault::Reset}},
        Misbehaviour{"ErrorStatus", {.status = 500, .body = Successful(R"({"accountId":"x"})")}},
        Misbehaviour{"ErrorEnvelope", {.body = R"({"isSuccessful":false,"data":{}})"}},
        Misbehaviour{"Empty", {}}, Misbehaviour{"Garbage", {.body = "<html>\xff\x01"}},
        Misbehaviour{"NoData", {.body = Successful("null")}},
        Misbehaviour{"WrongEnvelope", {.body = R"({"isSuccessful":"yes","data":{}})"}},
        Misbehaviour{"WrongData", {.body = Successful("7")}},
        Misbehaviour{"WrongMembers",
                     {.body = Successful(R"({"controlData":7,"accountId":{},"name":[]})")}},
        Misbehaviour{"Deep", {.body = Successful(std::string(100'000, '['))}},
        Misbehaviour{"Wide", {.body = Crowded("{", R"("x":0)", 9000, "}")}},
        Misbehaviour{"Long", {.body = Crowded(R"({"abGroupEvents":[)", "{}", 20'000, "]}")}},
        Misbehaviour{"Huge",
                     {.body = Successful("{}") + std::string(common::kMaxReplyBytes, ' ')}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace plinkora::backend
