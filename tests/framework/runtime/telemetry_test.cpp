#include <string>
#include <vector>

#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/persist/persist_helper.h"
#include "framework/runtime/telemetry/plugin_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/telemetry/sdk_manager.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "platform/core/clock.h"
#include "platform/io/device.h"
#include "platform/io/stored_settings.h"
#include "platform/plugins/java_bridge_stand_in.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TelemetryTest : public RuntimeTest {
 protected:
  static JavaBridgeStandIn& Java() {
    return dynamic_cast<JavaBridgeStandIn&>(JavaBridge::Instance());
  }
  static std::vector<std::string> JavaMethods() {
    std::vector<std::string> methods;
    for (const auto& call : Java().calls()) methods.push_back(call.method);
    return methods;
  }
  static PluginManager& Plugin() { return ModuleHub::Plugin(); }
};

TEST_F(TelemetryTest, TheAdvertisingIdArrivesInALaterFrameFromTheNativeSide) {
  // The first question gives an empty string and sends the request to Java; the reply is taken in
  // during the Step below.
  EXPECT_EQ(Plugin().GetIdfa(), "");
  EXPECT_THAT(JavaMethods(), Contains("DeviceUtil.GetGAID"));
  Step();
  EXPECT_EQ(Plugin().GetIdfa(), Device::Instance().id);
  const size_t calls = Java().calls().size();
  EXPECT_EQ(Plugin().GetIdfa(), Device::Instance().id);
  EXPECT_EQ(Java().calls().size(), calls) << "a known id is not asked for again";
  EXPECT_TRUE(Logged("VB___Engine 收到Android消息 "));
}

TEST_F(TelemetryTest, MessagesFromTheNativeSide) {
  struct Message {
    const char* text;
    const char* idfa;
    const char* logged;
  };
  // The rows run in order on one manager, and idfa is what GetIdfa must give after the row's
  // message. Command 2 is obeyed as text or number, so the first row sets text-command. The six
  // rows after it must leave that value alone, until the last one replaces it. A null in logged
  // means the log is not checked.
  const Message kMessages[] = {
      {R"({"cmd": "2", "gaid": "text-command"})", "text-command", nullptr},
      {R"({"cmd": 7, "gaid": "ignored"})", "text-command", nullptr},
      {"not json", "text-command", "VB____Parse OC/Android Data ERROR not json"},
      {R"({"gaid": "no command"})", "text-command", "VB___Parse CMD Error"},
      {R"({"cmd": "two"})", "text-command", "VB___Parse CMD Error two"},
      {R"({"cmd": 2})", "text-command", "there is no \"gaid\""},
      {R"({"cmd": 2, "gaid": null})", "text-command", "there is no \"gaid\""},
      {R"({"cmd": 2, "gaid": "number-command"})", "number-command", nullptr},
  };
  for (const Message& message : kMessages) {
    MonoAgent::OnReceiveAndroidData(message.text);
    EXPECT_EQ(Plugin().GetIdfa(), message.idfa) << message.text;
    if (message.logged) {
      EXPECT_TRUE(Logged(message.logged)) << message.text;
    }
  }
  MonoAgent::OnReceiveIosData(R"({"cmd": 2, "gaid": "from ios"})");
  EXPECT_EQ(Plugin().GetIdfa(), "number-command") << "iOS commands are not acted on";
  EXPECT_TRUE(Logged("VB___Engine 收到OC消息 "));
}

TEST_F(TelemetryTest, TheDeviceIdIsKeptOnceLongEnough) {
  PersistHelper::SetString(PersistHelper::kUdid, "stored-device-id");
  EXPECT_EQ(Plugin().GetUDID(), "stored-device-id");

  // The stored id has to go first, or it would answer the next question in place of the device.
  PersistHelper::Delete(PersistHelper::kUdid);
  Restart();
  Device::Instance().id = "short-id";
  EXPECT_EQ(Plugin().GetUDID(), "short-id");
  EXPECT_EQ(PersistHelper::LoadUDID(), "") << "ten characters or fewer are never stored";
}

TEST_F(TelemetryTest, TheAndroidAdapterAsksJavaAndOnlyRecordsItsServices) {
  Plugin().LongShakePhone();
  Plugin().SendEmail("help@example.org", "hello");
  EXPECT_EQ(Plugin().GetTimeZone(), Device::Instance().timeZone);
  EXPECT_EQ(Plugin().GetVersionCode(), 1);
  EXPECT_EQ(Plugin().GetVersionName(), Device::Instance().appVersion);
  const auto& calls = Java().calls();
  ASSERT_GE(calls.size(), 2u);
  // Counted from the end, because start-up may have made calls of its own. The last five records
  // belong to the five questions above: size minus 5 is the shake, minus 4 the email, and the
  // final three are the time zone, version code and version name.
  EXPECT_EQ(calls[calls.size() - 5].method, "VellixTool.ShakePhone");
  EXPECT_EQ(calls[calls.size() - 5].arguments, (std::vector<JavaValue>{int64_t{30}, int32_t{30}}));
  EXPECT_EQ(calls[calls.size() - 4].method, "VellixTool.OpenEmail");
  const size_t asked = calls.size();
  Plugin().GetTimeZone();
  EXPECT_EQ(Java().calls().size(), asked) << "an answer is kept";
}

TEST_F(TelemetryTest, TheOrganicFlagFollowsTheStoredKeyAndTheAttributionEvent) {
  EXPECT_TRUE(VellixApp::Instance().isOrganic);
  std::vector<std::string> heard;
  const Owner owner;
  ModuleHub::SDK().onAppsflyerCallback.Subscribe(owner, [&heard](const std::string& data) {
    heard.push_back(data + (VellixApp::Instance().isOrganic ? " organic" : " campaign"));
  });
  // The key is stored before the event goes out, because the flag is updated from it when the
  // event is handled. The listener must already see the new flag: with 1 stored it hears "data
  // campaign", not "data organic".
  StoredSettings::Instance().SetInt("AppsFlyerOrganicKey", 1);
  ModuleHub::Event().Dispatch(EventId::kAppsflyerConversion, std::string("data"));
  EXPECT_THAT(heard, ElementsAre("data campaign"));

  std::vector<std::string> userIds;
  ModuleHub::SDK().onReceiveOneSignalUserId.Subscribe(
      owner, [&userIds](const std::string& id) { userIds.push_back(id); });
  ModuleHub::Event().Dispatch(EventId::kReceiveOneSignalUserId, std::string("push-7"));
  EXPECT_THAT(userIds, ElementsAre("push-7"));
  EXPECT_FALSE(VellixApp::Instance().isPushOpen);
  ModuleHub::Event().Dispatch(EventId::kPushOpen);
  EXPECT_TRUE(VellixApp::Instance().isPushOpen);

  EXPECT_EQ(SdkManager::GetEvent(GameSettingNames::Appsflyer), nullptr);
  EXPECT_EQ(SdkManager::GetConversion(GameSettingNames::Appsflyer), nullptr);
  EXPECT_EQ(SdkManager::GetAppsflyerId(), std::nullopt);
  ModuleHub::SDK().TrackEvent("nobody listens");
}

TEST_F(TelemetryTest, SettingsComeFromTheAppSettingsOrTheirDefaults) {
  // channelId is left out, so it falls back to 1001 while the given 42 is used. Max is listed
  // twice: GetData finds the first entry, and Ad keeps both.
  Restart(R"({"framework": {"HarluxSetting": {
      "game": {"gameId": 42, "downloadUrl": "https://patches.example.org/"},
      "allSetting": [{"name": "Max", "group": "Ad", "param": [{"android": "first", "ios": ""}]},
                     {"name": "Max", "group": "Ad", "param": [{"android": "second", "ios": ""}]}]}}})");
  SettingManager& settings = ModuleHub::Setting();
  EXPECT_EQ(settings.Game().GetGameId(), 42);
  EXPECT_EQ(settings.Game().GetChannelId(), 1001);
  EXPECT_EQ(settings.GetData(GameSettingNames::Max)->GetParam(0), "first");
  EXPECT_EQ(settings.Ad().size(), 2u);
  EXPECT_TRUE(SettingManager::IsAd(GameSettingNames::Mopub));
  EXPECT_FALSE(SettingManager::IsAd(GameSettingNames::Appsflyer));
  EXPECT_EQ(settings.Game().GetDownloadUrl(), "https://patches.example.org/");
}

TEST_F(TelemetryTest, MalformedSettingsAreLoggedAndTheDefaultsServe) {
  // The game part is well formed, but one unknown name in allSetting rejects the whole asset, so
  // gameId reads 1 and not 42.
  Restart(R"({"framework": {"HarluxSetting": {
      "game": {"gameId": 42, "downloadUrl": "https://patches.example.org/"},
      "allSetting": [{"name": "NoSuchService", "group": "Ad", "param": []}]}}})");
  SettingManager& settings = ModuleHub::Setting();
  EXPECT_TRUE(Logged("Can Not Load KiOrvekMobile"));
  EXPECT_EQ(settings.Game().GetGameId(), 1) << "nothing of a malformed asset is taken";
  EXPECT_EQ(settings.Game().GetChannelId(), 1001);
  EXPECT_EQ(settings.Game().GetDownloadUrl(), "");
  EXPECT_TRUE(settings.Ad().empty());
}

TEST_F(TelemetryTest, LogLinesAreStampedAndTheFrameworkExceptionIsMarked) {
  // The frame counter wraps at 999.
  Step(998 - static_cast<int>(Clock::Instance().frameCount()));
  // The clock now stands at frame 998. The number printed is the frame modulo 999, so 998 stays,
  // 999 gives 0 and 1000 gives 1.
  EXPECT_THAT(QLogger::GetLogFormat("hello"), HasSubstr("-998: [Orvek] -->hello"));
  Step();
  EXPECT_THAT(QLogger::GetLogFormat("hello"), HasSubstr("-0: [Orvek] -->hello"));
  Step();
  EXPECT_THAT(QLogger::GetLogFormat("hello"), HasSubstr("-1: [Orvek] -->hello"));
  // FAIL is reached if ToEx returns, so the test demands the throw as well as the VB_ prefix.
  try {
    QLogger::ToEx("Reference Is Invalid.");
    FAIL();
  } catch (const VeGameException& error) {
    EXPECT_STREQ(error.what(), "VB_Reference Is Invalid.");
  }
  // The exception's own text is empty, so the context is followed by nothing but the two spaces.
  QLogger::LogEx(std::runtime_error(""), "context");
  EXPECT_TRUE(Logged("-->context  "));
  QLogger::Sdk("ready");
  EXPECT_TRUE(Logged("Q_SDK=ready"));
}

}  // namespace
}  // namespace plinkora::framework
