/*
 * Follows logged events into the periodic upload and checks what is sent, kept and stored. An
 * event waits until the next upload, which these tests reach by waiting 15 seconds. The server's
 * answer then decides which events are done with and which go out again, and a restart shows what
 * survived in the settings.
 */
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "platform/io/device.h"

namespace plinkora::backend {
namespace {

using testing::ElementsAre;

class EventUploadTest : public BackendTest {
 protected:
  // Up to just after the upload of the start-up's own events.
  void InitAndUpload() {
    // A failed assertion in here ends this helper alone; the test that called it goes on.
    Init();
    Wait(15);
    ASSERT_EQ(Stored("TavoroLogEventWaitingListKey"), "[]");
  }
};

TEST_F(EventUploadTest, AnEventCarriesExactlyThis) {
  Device& device = Device::Instance();
  device.model = "model";
  device.name = "name";
  device.operatingSystem = "os";
  device.packageId = "package";
  device.languageName = "English";
  device.regionName = "Ireland";
  Answer(kConfigPath, R"({"controlDataVersion":3,"countryCode":"IE"})");
  InitAndUpload();

  // No frame runs between this and the event, so one value serves for both of its times.
  const int64_t now = client().LocalTimestamp();
  LogEvent("shot", {{"column", "2"}});
  Wait(15);
  const Json event = Uploaded().at(0);
  const Json expected{
      {"appId", "42"},
      {"accountId", "acct"},
      {"eventName", "shot"},
      {"parametersJson",
       R"({"deviceModel":"model","deviceName":"name","deviceType":"Desktop",)"
       R"("devicePlatform":"Other","deviceOs":"os","bundleId":"package","wifi":"false",)"
       R"("deviceId":"dev","appVersion":"1.2","sdkVersion":"0.6.1","language":"English",)"
       R"("region":"Ireland","controlDataVersion":"3","abGroups":"[]","isOrganic":"True",)"
       R"("countryCode":"IE","column":"2"})"},
      {"eventTime", now},
      {"localTime", now},
      {"id", event.at("id")}};
  // Comparing the text checks the order of the keys too. The id differs from run to run, so it is
  // copied from the event and just its length is checked.
  EXPECT_EQ(LastBody(kUploadPath), "[" + DumpJson(expected) + "]");
  EXPECT_EQ(event.at("id").get<std::string>().size(), 36u);
}

TEST_F(EventUploadTest, AFailedUploadKeepsEveryEvent) {
  InitAndUpload();
  LogEvent("kept");
  // A refusal, a success without a list, and an answer that is not JSON all count as failures.
  for (const char* body :
       {R"({"isSuccessful":false,"data":[]})", R"({"isSuccessful":true,"data":null})", "?"}) {
    server_.Serve(kUploadPath, body);
    Wait(15);
    EXPECT_EQ(Stored("TavoroLogEventWaitingListKey"), "[]") << body;
  }
  AnswerAllWell();
  Wait(30);
  // One upload from the start-up, three failures and one success. The last wait spans two periods,
  // but after the success nothing is left to send.
  EXPECT_EQ(Count(kUploadPath), 5u);
  EXPECT_THAT(UploadedNames(), ElementsAre("kept"));
}

TEST_F(EventUploadTest, ListedEventsAndThoseLoggedMeanwhileAreStoredForTheNextRun) {
  InitAndUpload();
  // The ids in the answer name the events to send again. Here that is the second of the two, so
  // the upload must hold both.
  server_.On(kUploadPath, [](const test::ServedRequest& request) {
    const Json again = Json::array({ParseJson(request.body).at(1).at("id")});
    return test::Reply{.body = DumpJson({{"isSuccessful", true}, {"data", again}})};
  });
  LogEvent("accepted");
  LogEvent("listed");
  while (WebClient::Instance().inFlight() == 0) Step();
  LogEvent("meanwhile");
  Step(2);
  // No frame follows this one before the restart, so it does not reach the settings, unlike
  // "meanwhile", which got two frames.
  LogEvent("lost at quit");

  AnswerAllWell();
  Restart();
  Init();
  EXPECT_THAT(UploadedNames(), ElementsAre("listed", "meanwhile", "app_start"));
}

}  // namespace
}  // namespace plinkora::backend
