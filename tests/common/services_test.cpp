#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "common/services/ioc_container.h"
#include "common/services/senbrel_base.h"
#include "common/storage/local_storage.h"
#include "common/user/user_asset.h"
#include "platform/core/log.h"
#include "platform/io/stored_settings.h"
#include "support/engine_test.h"

namespace plinkora::common {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Courier final : public SenbrelBase {
 public:
  using SenbrelBase::LocalStorage;
};

class ServicesTest : public test::EngineTest {
 protected:
  static void InstallServices() {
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
  EXPECT_NE(IocContainer::Resolve<ILogger>(), IocContainer::Resolve<ILogger>());
  EXPECT_EQ(IocContainer::Resolve<ILocalStorage>(), IocContainer::Resolve(typeid(ILocalStorage)));
  IocContainer::RegisterType<Courier>();
  EXPECT_EQ(IocContainer::Resolve<Courier>(), IocContainer::Resolve<Courier>());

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
  logger.Log(LogLevel::None, "counts as trace");
  logger.LogInformation("below");
  logger.Tag = "Tag";
  logger.LogWarning("{1} and ${0}", 5, "{braces}");
  logger.LogCritical("{3} is malformed", 1);
  logger.SetEnableLogLevel(LogLevel::None);
  logger.LogCritical("silenced");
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
  EXPECT_EQ(settings.GetInt("HHHHHK"), 1);
  EXPECT_EQ(settings.GetInt("LLLLLK"), INT32_MIN);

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

}  // namespace
}  // namespace plinkora::common
