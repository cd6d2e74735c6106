/*
 * Exercises the event hub from logging to delivery. A logged event passes through intercepts,
 * which may add parameters or derive further events, and then goes to the reporters, where names
 * are filtered and renamed and common parameters merged in. The hub is reached through static
 * calls and shared by the whole process, so SetUp has to give each test a fresh engine and
 * container before anything is logged. The reporters here only write down what reaches them.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "common/events/event_intercepts.h"
#include "common/events/event_reporter_abstract.h"
#include "common/events/log_event_reporter.h"
#include "common/storage/local_storage.h"
#include "platform/io/stored_settings.h"
#include "support/engine_test.h"

namespace plinkora::common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Hub = LogEventReporter;

// A reporter that remembers the names in order of arrival, but the parameters of the latest event
// only.
class Notebook final : public EventReporterAbstract {
 public:
  explicit Notebook(std::string name) : name_(std::move(name)) {}

  std::string Name() const override { return name_; }
  // Hands the names over and leaves the list empty, so a later check sees only what has arrived
  // since. The last parameters are not reset.
  TextList TakeNames() { return std::exchange(names_, {}); }

  EventParameters lastParameters;

 private:
  void LogEventInternal(const std::string& name, const EventParameters& parameters) override {
    names_.push_back(name);
    lastParameters = parameters;
  }

  std::string name_;
  TextList names_;
};

class FixedAssets final : public IAssetAccessor {
 public:
  std::vector<Asset> GetAssets() override { return {{"coins", 5}}; }
};

class EventHubTest : public test::EngineTest {
 protected:
  // One test also calls this halfway to play a second run: the hub and the services start afresh
  // while the stored settings remain.
  void SetUp() override {
    StartEngine();
    IocContainer::SetContainer(std::make_unique<InjectorContainer>());
    IocContainer::Build();
    IocContainer::Register<ILogger, EngineLogger>("", LifeStyle::Transient);
    IocContainer::Register<ILocalStorage, EngineLocalStorage>();
  }

  // The name matters when a test adds several, because a second reporter with a name already in
  // use receives nothing.
  static std::shared_ptr<Notebook> AddNotebook(std::string name = "notebook") {
    auto notebook = std::make_shared<Notebook>(std::move(name));
    Hub::AddEventReporter(notebook);
    return notebook;
  }
  static void CountEvents(std::vector<EventCounterConfiguration> rules) {
    Hub::AddIntercept(std::make_shared<EventCounterIntercept>(std::move(rules)));
  }
  static void CopyEvents(std::vector<AbGroupEvent> rules) {
    Hub::AddIntercept(std::make_shared<AbGroupEventIntercept>(std::move(rules)));
  }
  static void AttachAssets() {
    Hub::AddIntercept(
        std::make_shared<AssetEventIntercept>(std::make_unique<FixedAssets>(), "assets"));
  }
};

// A rule ending in an underscore covers names that start with it and replaces it throughout: with
// a_ to b, a_c_a_d becomes b_c_b_d. Other rules need the exact name, so exact_1 is untouched. The
// rule for a_c is never reached, because a_ stands before it and already applies.
TEST(EventNamesTest, AreMappedByTheFirstRuleThatNamesThem) {
  const TextMap map{{"a_", "b"}, {"a_c", "never"}, {"exact", "renamed"}};
  const std::pair<const char*, const char*> kCases[] = {
      {"a_c", "b_c"}, {"a_c_a_d", "b_c_b_d"}, {"a_", "b"},          {"a", "a"},
      {"ab", "ab"},   {"x_a_c", "x_a_c"},     {"exact", "renamed"}, {"exact_1", "exact_1"},
  };
  for (const auto& [name, mapped] : kCases) {
    EXPECT_EQ(EventReporterAbstract::MapName(name, map), mapped);
  }
}

TEST_F(EventHubTest, TheFirst101EventsAreReplayedToEveryLaterReporter) {
  // Logged while there is no reporter. The event is held back, with no log line yet, and delivered
  // as soon as the first reporter joins.
  Hub::LogEvent("0", {{"own", "event"}});
  EXPECT_FALSE(Logged("Log event: 0"));
  const auto first = AddNotebook("first");
  EXPECT_THAT(first->TakeNames(), ElementsAre("0"));

  // Derives a copy of event 1. The copy must not take a place in the replay: it would push out
  // event 100, which is expected to come last.
  CopyEvents({{{"g", "1"}, {"1"}}});
  // With event 0 this makes 102 events, one more than is kept, so 101 is the one missing from the
  // replay.
  for (int event = 1; event <= 101; ++event) Hub::LogEvent(std::to_string(event), {{"own", "1"}});
  Hub::AddCommonEventParameter("own", "common");
  Hub::AddCommonEventParameter("late", "yes");
  Hub::Initialize();

  const auto second = AddNotebook("second");
  const TextList replayed = second->TakeNames();
  EXPECT_EQ(replayed.size(), 101u);
  EXPECT_EQ(replayed.back(), "100");
  // Common parameters are merged at the replay, which is why "late" is present though it was added
  // after the events. The event's own value still beats the common one.
  EXPECT_EQ(second->lastParameters, (TextMap{{"own", "1"}, {"late", "yes"}}));
  EXPECT_THAT(AddNotebook("second")->TakeNames(), IsEmpty());
}

TEST_F(EventHubTest, AReporterFiltersMergesAndRenames) {
  Hub::Initialize({{"device", "d"}, {"price", "common"}});
  const auto notebook = std::make_shared<Notebook>("picky");
  // The arguments after the reporter are the names let through, the event renames and the
  // parameter renames. The entry a_ admits a and a_b but not ab, while buy admits only itself and
  // not buy_more.
  Hub::AddEventReporter(notebook, {"a_", "buy"}, {{"buy", "purchase"}}, {{"price", "revenue"}});

  for (const char* name : {"a", "a_b", "ab", "buy_more", "buy"}) {
    Hub::LogEvent(name, {{"item", "i"}, {"price", "9"}});
  }
  EXPECT_THAT(notebook->TakeNames(), ElementsAre("a", "a_b", "purchase"));
  // The event's price of 9 replaces the common one first, and the result is then renamed to
  // revenue.
  EXPECT_EQ(notebook->lastParameters, (TextMap{{"device", "d"}, {"revenue", "9"}, {"item", "i"}}));

  const auto other = AddNotebook();
  // Throws away the replayed events, so that the check below sees only the next one.
  other->TakeNames();
  // The common price is renamed to revenue, which the event already uses. This reporter loses the
  // event, but the other one must still get it.
  Hub::LogEvent("a", {{"revenue", "clashes with the renamed price"}});
  EXPECT_THAT(notebook->TakeNames(), IsEmpty());
  EXPECT_THAT(other->TakeNames(), ElementsAre("a"));
}

TEST_F(EventHubTest, LaterInterceptsSeeWhatEarlierOnesDerived) {
  const auto notebook = AddNotebook();
  // The counter is added first, yet the copy a_g_1 is counted as well, so the order of adding does
  // not decide the order of running. Numbers are padded to the width of the largest threshold:
  // with 10 in the list, the first is written 01.
  CountEvents({{"a_", {1, 10}}});
  CopyEvents({{{"replaced", "0"}, {"a"}}});
  // Takes the place of the intercept of the same kind added just before, so no copy for the group
  // "replaced" appears.
  CopyEvents({{{"g", "1"}, {"a"}}, {{"h", "2"}, {"b"}}});
  AttachAssets();

  Hub::LogEvent("a");
  EXPECT_THAT(notebook->TakeNames(), ElementsAre("a", "a_g_1", "a_01", "a_g_1_01"));
  EXPECT_EQ(notebook->lastParameters, (TextMap{{"assets", R"([{"code":"coins","value":5}])"}}));
}

TEST_F(EventHubTest, AFailingInterceptIsLoggedAndTheEventStillArrives) {
  const auto notebook = AddNotebook();
  AttachAssets();
  // Both rules match the event a and would derive the same name, a_g_1. The intercept fails as a
  // whole, so not even one copy is delivered.
  CopyEvents({{{"g", "1"}, {"a"}}, {{"g", "1"}, {"a_"}}});
  CountEvents({{"a", {1}}});

  // The event already has a parameter called assets, which makes the asset intercept fail. The
  // counter is unaffected and still derives a_1.
  Hub::LogEvent("a", {{"assets", "taken"}});
  EXPECT_THAT(notebook->TakeNames(), ElementsAre("a", "a_1"));
  EXPECT_TRUE(Logged("AssetEventIntercept failed on the event a"));
  EXPECT_TRUE(Logged("AbGroupEventIntercept failed on the event a"));
}

TEST_F(EventHubTest, CountsAreKeptByNameAcrossRuns) {
  // The rule without a name matches nothing, so "other" is not counted and does not appear in the
  // stored record.
  const std::vector<EventCounterConfiguration> rules{{std::nullopt, {1}}, {"a_", {3, 100}}};
  CountEvents(rules);
  for (const char* name : {"a", "a_b", "other", "a"}) Hub::LogEvent(name);

  SetUp();
  EXPECT_EQ(StoredSettings::Instance().GetString("SenbrelEventCounterStorageKey"),
            R"([{"name":"a","count":2},{"name":"a_b","count":1}])");
  const auto notebook = AddNotebook();
  CountEvents(rules);
  for (const char* name : {"a_b", "a", "a"}) Hub::LogEvent(name);
  // The stored count of 2 for a goes on to 3 and reaches the threshold, padded to three digits
  // because of 100. The next a is the fourth, and a_b only gets to 2, so neither derives anything.
  EXPECT_THAT(notebook->TakeNames(), ElementsAre("a_b", "a", "a_003", "a"));
}

TEST_F(EventHubTest, ARisingBalanceLogsEachThresholdItCrosses) {
  const auto notebook = AddNotebook();
  // Thresholds are deliberately out of order, since events follow the configured order and not the
  // size. The second rule has no thresholds and never logs.
  const AssetChangedEventGenerator generator({{"c", "e", {{100, 1000, 50}}}, {"bare", "x"}});
  const struct {
    const char* code;
    int64_t from, to;
    TextList events;
  } kCases[] = {
      {"c", 40, 150, {"e_0100", "e_0050"}},
      {"c", 100, 120, {}},
      {"c", 999, 1000, {"e_1000"}},
      {"bare", 0, 5000, {}},
      {"other", 0, 5000, {}},
  };
  for (const auto& each : kCases) {
    // The callback takes the new balance before the old one. A threshold counts when the old
    // balance is below it and the new one reaches it: 999 to 1000 logs, while 100 to 120 does not
    // log 100 again.
    generator.AssetIncreasedCallback(each.code, each.to, each.from);
    EXPECT_EQ(notebook->TakeNames(), each.events) << each.code << " from " << each.from;
  }
}

}  // namespace
}  // namespace plinkora::common
