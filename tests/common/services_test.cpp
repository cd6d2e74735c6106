/*
 * Tests the service container and what is reached through it: the logger, the local storage and
 * objects built on SenbrelBase; the last test covers the device id. Tests that need the services
 * call InstallServices, which puts in a fresh container with a logger and a storage. Log output is
 * checked through Logged or a listener, and stored values through Storage() and the StoredSettings
 * below it.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "common/services/ioc_container.h"
#include "common/services/senbrel_base.h"
#include "common/storage/local_storage.h"
#include "common/user/user_asset.h"
#include "common/util/senbrel_application.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/io/device.h"
#include "platform/io/stored_settings.h"
#include "platform/plugins/java_bridge_stand_in.h"
#include "support/engine_test.h"

namespace plinkora::common {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The using declaration opens LocalStorage to the tests; the class name becomes the tag of its log
// lines.
class Courier final : public SenbrelBase {
 public:
  using SenbrelBase::LocalStorage;
};

// A phone whose advertising service answers with the ids given, in turn; "" stands for a failure.
class AdvertisingPhone final : public JavaBridge {
 public:
  explicit AdvertisingPhone(std::vector<std::string> answers) : answers_(std::move(answers)) {}

  JavaValue CallStatic(std::string_view className, std::string_view method,
                       std::vector<JavaValue> arguments) override {
    return base_.CallStatic(className, method, std::move(arguments));
  }
  JavaObject CurrentActivity() override { return base_.CurrentActivity(); }
  JavaLocale ActivityLocale() override { return base_.ActivityLocale(); }
  std::string DefaultDisplayLanguage() override { return base_.DefaultDisplayLanguage(); }
  std::optional<std::string> AdvertisingId() override {
    // asked_ moves on even when the answer is a failure, so the next call gets the next answer; at
    // throws once the answers have run out.
    const std::string answer = answers_.at(asked_++);
    if (answer.empty()) throw std::runtime_error("no advertising service");
    return answer;
  }
  void StartViewIntent(std::string_view address, std::string_view package) override {
    base_.StartViewIntent(address, package);
  }

 private:
  JavaBridgeStandIn base_;
  std::vector<std::string> answers_;
  size_t asked_ = 0;
};

class ServicesTest : public test::EngineTest {
 protected:
  static void InstallServices() {
    // The order matters: Build throws when no container is set, and it drops what was registered
    // before it.
    IocContainer::SetContainer(std::make_unique<InjectorContainer>());
    IocContainer::Build();
    IocContainer::Register<ILogger, EngineLogger>("", LifeStyle::Transient);
    IocContainer::RegisterInstance<ILocalStorage>(std::make_shared<EngineLocalStorage>());
  }
  static ILocalStorage& Storage() { return *IocContainer::Resolve<ILocalStorage>(); }
};

TEST_F(ServicesTest, WithoutAContainerNothingIsRegisteredOrFound) {
  IocContainer::Register<ILogger, EngineLogger>();
  EXPECT_EQ(IocContainer::Resolve<ILogger>(), nullptr);
  EXPECT_EQ(IocContainer::TryResolve<ILogger>(), nullptr);
  EXPECT_THROW(IocContainer::Build(), std::logic_error);
}

TEST_F(ServicesTest, LifeStylesDecideWhatIsShared) {
  InstallServices();
  // Transient makes a new logger for each Resolve, while the registered instance and a type
  // registered without a life style are shared.
  EXPECT_NE(IocContainer::Resolve<ILogger>(), IocContainer::Resolve<ILogger>());
  EXPECT_EQ(IocContainer::Resolve<ILocalStorage>(), IocContainer::Resolve(typeid(ILocalStorage)));
  IocContainer::RegisterType<Courier>();
  EXPECT_EQ(IocContainer::Resolve<Courier>(), IocContainer::Resolve<Courier>());

  // After a second Build the registrations are gone. Resolve now throws, whereas with no container
  // at all it returns null.
  IocContainer::Build();
  EXPECT_EQ(IocContainer::TryResolve<ILogger>(), nullptr);
  EXPECT_THROW(IocContainer::Resolve<ILogger>(), std::runtime_error);
}

TEST_F(ServicesTest, OnlyRegisterTypeKeepsAName) {
  InstallServices();
  IocContainer::Register<ILogger, EmptyLogger>("dropped");
  EXPECT_EQ(IocContainer::TryResolveNamed("dropped", typeid(ILogger)), nullptr);

  IocContainer::RegisterType<SenbrelBase, Courier>("kept");
  EXPECT_NE(IocContainer::ResolveNamed<SenbrelBase>("kept"), nullptr);
  EXPECT_EQ(IocContainer::TryResolve<SenbrelBase>(), nullptr);
}

TEST_F(ServicesTest, AnEarlyObjectPicksTheRealServicesUpLater) {
  const Courier courier;
  courier.Logger().LogError("too early");
  courier.LocalStorage().SetInt("key", 3);
  EXPECT_EQ(courier.LocalStorage().GetInt("key", 7), 0);

  InstallServices();
  courier.Logger().LogError("in time");
  EXPECT_FALSE(Logged("too early"));
  EXPECT_TRUE(Logged("[Courier] in time"));
  EXPECT_EQ(courier.LocalStorage().GetInt("key", 7), 7);
}

TEST_F(ServicesTest, LoggerFiltersAndFormats) {
  std::vector<std::pair<Severity, std::string>> lines;
  Log::Instance().SetListener(
      [&](Severity severity, std::string_view line) { lines.emplace_back(severity, line); });

  EngineLogger logger;
  logger.Log(LogLevel::None, R"({"no":"values"})");
  logger.SetEnableLogLevel(LogLevel::Warning);
  // None as the level of a message ranks below Warning and is dropped here; None as the enabled
  // level, further down, silences even critical lines.
  logger.Log(LogLevel::None, "counts as trace");
  logger.LogInformation("below");
  logger.Tag = "Tag";
  // Inserted text is not searched for placeholders again, so "{braces}" stays as it is.
  logger.LogWarning("{1} and ${0}", 5, "{braces}");
  // Index 3 has no argument, so the text is logged unformatted instead of throwing.
  logger.LogCritical("{3} is malformed", 1);
  logger.SetEnableLogLevel(LogLevel::None);
  logger.LogCritical("silenced");
  // The listener refers to the local lines, and the log outlives this test.
  Log::Instance().SetListener({});

  EXPECT_THAT(lines, ElementsAre(Pair(Severity::Info, R"({"no":"values"})"),
                                 Pair(Severity::Warning, "[Tag] {braces} and $5"),
                                 Pair(Severity::Error, "[Tag] {3} is malformed")));
}

TEST_F(ServicesTest, ALongIsStoredAsTwoSignedHalves) {
  InstallServices();
  StoredSettings& settings = StoredSettings::Instance();
  for (const int64_t value : {int64_t{-1}, INT64_MIN, INT64_MAX, int64_t{0x1'8000'0000}}) {
    Storage().SetLong("K", value);
    EXPECT_EQ(Storage().GetLong("K"), value);
  }
  // The loop ends with 0x180000000: the high half is 1, and the low half 0x80000000 reads as
  // INT32_MIN when signed. GetLong must join the low half as unsigned bits, or its sign would be
  // carried into the high half.
  EXPECT_EQ(settings.GetInt("HHHHHK"), 1);
  EXPECT_EQ(settings.GetInt("LLLLLK"), INT32_MIN);

  // One half alone is no number, so the default comes back.
  settings.DeleteKey("LLLLLK");
  EXPECT_EQ(Storage().GetLong("K", 9), 9);
}

TEST_F(ServicesTest, AnUnreadableRecordIsLoggedAndLeftInPlace) {
  InstallServices();
  EXPECT_EQ(Storage().GetString("record"), std::nullopt);
  Storage().SetString("record", "");
  EXPECT_FALSE(Storage().Get<Asset>("record"));
  EXPECT_FALSE(Logged("Local storage error"));

  Storage().SetString("record", "[1]");
  EXPECT_FALSE(Storage().Get<Asset>("record"));
  EXPECT_TRUE(Logged("[EngineLocalStorage] Local storage error, key:record, json:[1]\n error"));
  EXPECT_EQ(Storage().GetString("record"), "[1]");
}

// The advertising id can be reset on the phone, so it is read each time; once it has failed, the
// device's own id holds for the rest of the run, so that the backend always sees one id.
TEST_F(ServicesTest, TheDeviceIdIsTheAdvertisingIdUntilThatFails) {
  InstallEngineOwned<JavaBridge>(
      std::make_unique<AdvertisingPhone>(std::vector<std::string>{"ad-1", "ad-2", "", "ad-3"}));
  EXPECT_EQ(SenbrelApplication::GetDeviceId(), "ad-1");
  EXPECT_EQ(SenbrelApplication::GetDeviceId(), "ad-2");
  const std::string own = Device::Instance().id;
  ASSERT_FALSE(own.empty());
  // The third request fails. The fourth would get "ad-3" if the service were asked again, so the
  // equal id shows that it is not.
  EXPECT_EQ(SenbrelApplication::GetDeviceId(), own);
  EXPECT_EQ(SenbrelApplication::GetDeviceId(), own);
  EXPECT_EQ(SenbrelApplication::PlatfromName(), "Others");
}

}  // namespace
}  // namespace plinkora::common
