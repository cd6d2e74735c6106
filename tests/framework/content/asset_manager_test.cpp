/*
 * Runs the asset manager behind ModuleHub through loads, disposals and updates, using small
 * bundles packed from text sources in SetUp. Requests are answered through callbacks that copy the
 * results into a vector, and the tests step frames until that vector has the size they expect.
 * Disposals take frames too, so the tests look up the manager's records while the countdowns run.
 * The state they watch is the record with its reference count, together with the number of bundle
 * files that are open. Several tests end by requiring both numbers to reach zero, which a count
 * raised once too often would prevent.
 */
#include "framework/content/bundles/asset_manager.h"

#include <stdexcept>
#include <vector>

#include "content_test.h"
#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/core/module_entry.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/core/ve_game_exception.h"

namespace plinkora::framework {
namespace {

constexpr std::string_view kGem =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)";

// A hero template whose picture lies in another bundle, which it therefore needs.
class AssetManagerTest : public ContentTest {
 protected:
  // Only dependencies.json makes "hero" need "common"; the template merely names the sprite "gem".
  // The modules are "hero" with two assets, "book" with ten and "common" with one.
  void SetUp() override {
    ContentTest::SetUp();
    Source("src", "thing/packed/hero/Hero.node.json",
           R"({"name": "Hero", "components": {"Image": {"sprite": "gem"}}})");
    Source("src", "thing/packed/hero/note.txt", "a note");
    for (int page = 0; page < 10; ++page) {
      Source("src", fmt::format("thing/packed/book/page{}.txt", page),
             fmt::format("page {}", page));
    }
    Source("src", "ui/sprites/common/gem.svg", kGem);
    Source("src", "dependencies.json", R"({"thing/packed/hero": ["ui/sprites/common"]})");
    PackBuiltIn("src");
  }

  AssetManager& assets() { return ModuleHub::Asset(); }
  // Null when the manager has no record of the bundle, which is how the tests see that a disposal
  // has finished. It looks the record up anew on each call, so no test holds a pointer to a record
  // that has gone.
  AssetObject* Record(AssetSubType type, const std::string& module) {
    return assets().FindAssetObject(Bundle(type, module));
  }
  AssetObject* hero() { return Record(AssetSubType::Thing, "hero"); }
  AssetObject* common() { return Record(AssetSubType::UISprite, "common"); }

  // Answers are kept by value: the record changes as further requests are answered.
  struct Answer {
    std::string module;
    BundleAssetRef asset;
  };
  // The callback keeps a reference to the vector, so the vector must outlive every request that
  // may still be answered into it.
  AssetCallback Collect(std::vector<Answer>& into) {
    return [&into](const IAssestResponse& response) {
      into.push_back({response.moduleName(), response.loadedAsset()});
    };
  }
  void LoadHero(std::vector<Answer>& answers, const std::string& asset = "Hero") {
    assets().LoadAsset(AssetSubType::Thing, "hero", asset, Collect(answers));
  }
  // Both counts are needed: after a link unload, a record remains although its bundle is closed.
  bool AllGone() { return assets().recordCount() == 0 && AssetBundle::LoadedCount() == 0; }
  // A manifest bundle of its own, as a patch might bring: `bundles` as in {"a.mn": ["b.mn"]}.
  static void WriteManifest(const std::filesystem::path& folder, const std::string& bundles) {
    // The name comes from the same helpers that the update test uses to ask whether the manifest
    // is patched.
    const std::string name = LoadHelper::AbNameWithExtention(LoadHelper::PathToAbName("index"));
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. For
    // "{}" the text becomes {"bundles": {}}, a manifest in which nothing needs anything.
    ASSERT_TRUE(
        WriteFile(folder / name, tools::BuildBundleFile({{"AssetBundleManifest", "manifest",
                                                          R"({"bundles": )" + bundles + "}"}})));
  }
};

// Both requests are made before a frame has passed, so the second arrives while the first is still
// waiting.
TEST_F(AssetManagerTest, LoadsTheBundlesItNeedsFirstAndAnswersInOrder) {
  std::vector<Answer> answers;
  LoadHero(answers);
  LoadHero(answers, "note");
  EXPECT_TRUE(answers.empty()) << "a load is answered in a later frame";

  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  ASSERT_TRUE(answers[0].asset);
  EXPECT_EQ(answers[0].asset->type, BundleAssetType::Template);
  EXPECT_EQ(answers[0].asset->scene->root().name(), "Hero");
  EXPECT_EQ(answers[1].asset->text, "a note");
  // Two requests for "hero" still make one need: the count follows the bundles that need "common",
  // not the requests made for them.
  EXPECT_EQ(common()->abReferenceCount, 1);
  EXPECT_TRUE(common()->HasBundle());
  EXPECT_EQ(AssetBundle::LoadedCount(), 2);

  LoadHero(answers);
  EXPECT_EQ(answers.size(), 3u) << "what is loaded already is answered at once";
  // Only the second request for all assets must be answered at once. The first may take frames,
  // although "Hero" and "note" are both loaded by now.
  assets().LoadAllAssets(AssetSubType::Thing, "hero", Collect(answers));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 4; }));
  EXPECT_EQ(hero()->GetAllLoadedAssets().size(), 2u);
  assets().LoadAllAssets(AssetSubType::Thing, "hero", Collect(answers));
  EXPECT_EQ(answers.size(), 5u);
}

TEST_F(AssetManagerTest, DisposalReleasesTheNeededBundlesAfterFiveFramesEach) {
  std::vector<Answer> answers;
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));

  assets().DelBundle(AssetSubType::Thing, "hero");
  Step(5);
  EXPECT_TRUE(hero() != nullptr) << "the dispose counts down five frames once it has started";
  // Five frames have passed, so the record has to go between the sixth and the eighth.
  ASSERT_TRUE(StepUntil([&] { return hero() == nullptr; }, 3));
  // The count on "common" falls only when "hero" is really disposed of, and its own countdown
  // starts then. The two countdowns therefore run one after the other, not side by side.
  EXPECT_TRUE(common()->HasBundle()) << "its need goes five frames later";
  ASSERT_TRUE(StepUntil([&] { return AllGone(); }, 8));
}

TEST_F(AssetManagerTest, AFreshLoadAfterALinkUnloadCountsItsNeedsOnlyOnce) {
  std::vector<Answer> answers;
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  // This closes the bundle but leaves the record and its assets, so hero() can still be
  // dereferenced below.
  assets().UnloadLink(hero()->abName());
  ASSERT_TRUE(StepUntil([&] { return !hero()->HasBundle(); }, 10));
  EXPECT_TRUE(hero()->GetAsset("Hero")) << "a link unload keeps the loaded assets";

  // "note" has not been loaded yet, so the kept assets cannot answer this and the bundle must be
  // opened again. Were the need counted a second time, "common" would stand at 2, the one disposal
  // below would lower it to 1, and it would stay loaded for good.
  LoadHero(answers, "note");
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(common()->abReferenceCount, 1);

  assets().DelBundle(AssetSubType::Thing, "hero");
  ASSERT_TRUE(StepUntil([&] { return AllGone(); }, 30)) << "nothing is left counted";
}

TEST_F(AssetManagerTest, ABundleThatOthersNeedOutlivesItsOwnDeletion) {
  std::vector<Answer> answers;
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));

  assets().DelBundle(AssetSubType::UISprite, "common");
  // Twenty frames are far more than the five of a countdown, so "common" is held by the need of
  // "hero" and not by a delay.
  Step(20);
  ASSERT_TRUE(common() != nullptr);
  EXPECT_TRUE(common()->HasBundle());

  // No second deletion of "common" is asked for: losing its last need is enough to release it.
  assets().DelBundle(AssetSubType::Thing, "hero");
  ASSERT_TRUE(StepUntil([&] { return AllGone(); }, 30));
}

TEST_F(AssetManagerTest, ANewNeedCancelsAPendingDisposal) {
  std::vector<Answer> answers;
  // Loaded for itself here, so no other bundle needs "common" when its deletion is asked for.
  assets().LoadBundle(AssetSubType::UISprite, "common", Collect(answers));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  assets().DelBundle(AssetSubType::UISprite, "common");
  // Two of the five frames pass, which leaves the disposal pending when "hero" asks for "common".
  Step(2);
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  // Ten more frames would see the old countdown through if the new need had not stopped it.
  Step(10);
  ASSERT_TRUE(common() != nullptr);
  EXPECT_TRUE(common()->HasBundle());
}

// Each asset takes a frame of its own, so the ten outlast the five frames of the dispose.
TEST_F(AssetManagerTest, ADisposalWaitsForTheLoadThatIsStillAtWork) {
  std::vector<Answer> answers;
  for (int page = 0; page < 10; ++page) {
    assets().LoadAsset(AssetSubType::Thing, "book", fmt::format("page{}", page), Collect(answers));
  }
  // Asked for in the same frame as the ten loads, before any of them has been answered.
  assets().DelBundle(AssetSubType::Thing, "book");
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 10; }));
  for (const Answer& answer : answers) EXPECT_TRUE(answer.asset) << "no page was cut off";
  ASSERT_TRUE(StepUntil([&] { return AllGone(); }, 20)) << "and then it goes";
}

TEST_F(AssetManagerTest, ACallbackThatThrowsStrandsNothing) {
  std::vector<Answer> answers;
  // One callback throws a standard exception and the next the game's own type, so both ways out of
  // a callback are covered.
  assets().LoadAsset(AssetSubType::Thing, "hero", "note",
                     [](const IAssestResponse&) { throw std::runtime_error("careless caller"); });
  assets().LoadAsset(AssetSubType::Thing, "hero", "note",
                     [](const IAssestResponse&) { throw VeGameException("VB_ careless"); });
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_TRUE(answers[0].asset);
  EXPECT_TRUE(Logged("careless caller"));
  // A status left at loading by a throw would show here, even though the later request was
  // answered.
  EXPECT_EQ(hero()->loadStatus, LoadStatus::Free);
}

TEST_F(AssetManagerTest, MissingThingsAreAnsweredWithNoneAndTriedAgain) {
  std::vector<Answer> answers;
  // The bundle exists but holds no "Villain"; the next request names a module that has no bundle
  // at all. Both callbacks still run, with an empty asset.
  LoadHero(answers, "Villain");
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_FALSE(answers[0].asset);
  EXPECT_TRUE(hero()->GetAllAssets().GetList().empty()) << "no empty entry is kept";
  EXPECT_TRUE(Logged("Villain"));

  assets().LoadAsset(AssetSubType::Thing, "nobody", "Nobody", Collect(answers));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  EXPECT_FALSE(answers[1].asset);
  EXPECT_TRUE(Logged("Load Bundle Error"));

  // Here the callback does not run, so a caller must not wait for an answer to an empty module
  // name.
  assets().LoadAsset(AssetSubType::Thing, "", "Hero", Collect(answers));
  Step(5);
  EXPECT_EQ(answers.size(), 2u) << "a request without a name is never answered";
  EXPECT_TRUE(Logged("Load Error: Name Is NULL"));
}

// A burst of disposals costs the engine one sweep of what nothing uses, five seconds of game time
// after the last of them.
TEST_F(AssetManagerTest, ABurstOfDisposalsSweepsOnceAfterTheLast) {
  const std::string sweep(AssetManager::kAutoUnloadUnusedAssetTimerKey);
  // A sweep that is due shows as a timer under this key, so a missing timer means that it has run.
  // The same holds before any disposal, which is why the timer is checked for right after the
  // first one.
  const auto swept = [&] { return !ModuleHub::Timer().Contains(sweep); };
  assets().DelBundle(AssetSubType::Thing, "hero");
  ASSERT_TRUE(StepUntil([&] { return hero() == nullptr; }, 10));
  EXPECT_FALSE(swept());

  Wait(3.0);
  assets().DelBundle(AssetSubType::Thing, "book");
  ASSERT_TRUE(StepUntil([&] { return Record(AssetSubType::Thing, "book") == nullptr; }, 10));
  // About 7.5 seconds have now passed since the first disposal but only 4.5 since the second. Had
  // the second not restarted the five seconds, the sweep would be over; one more second takes it
  // past the limit.
  Wait(4.5);
  EXPECT_FALSE(swept()) << "the second disposal put the sweep off";
  Wait(1.0);
  EXPECT_TRUE(swept());
}

// A patched manifest comes from the patch server, and must not lead the loader out of its folders.
TEST_F(AssetManagerTest, AManifestCannotNameABundleOutsideTheBundleFolders) {
  const std::string hero = Bundle(AssetSubType::Thing, "hero");
  const std::string common = Bundle(AssetSubType::UISprite, "common");
  // An intact copy of "common", so that neither a missing nor a damaged file can be why it is not
  // loaded. Only its name is wrong.
  ASSERT_TRUE(WriteFile(streamingRes().parent_path() / "outside.mn",
                        ReadFile(streamingRes() / common).value_or("")));
  // Doubled braces are how fmt writes single ones. The result lists two needs for "hero": the real
  // bundle and the one outside.
  WriteManifest(streamingRes(), fmt::format(R"({{"{}": ["{}", "../outside.mn"]}})", hero, common));
  assets().LoadBaseManifest();

  std::vector<Answer> answers;
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_TRUE(answers[0].asset);
  EXPECT_EQ(assets().FindAssetObject("../outside.mn"), nullptr);
  // These are "hero" and "common": the bad name is skipped, and the good need beside it is still
  // met.
  EXPECT_EQ(AssetBundle::LoadedCount(), 2);
  EXPECT_TRUE(Logged("needs a bundle that is no file name: ../outside.mn"));

  assets().DelBundle(AssetSubType::Thing, "hero");
  ASSERT_TRUE(StepUntil([&] { return AllGone(); }, 30));
}

// An update may bring a manifest that lists other needs; a disposal lowers the counts it raised.
TEST_F(AssetManagerTest, ANewManifestLeavesWhatADisposalReleases) {
  std::vector<Answer> answers;
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  // By the new manifest "hero" needs nothing, while "common" still carries the count raised under
  // the old one. A disposal that went by the new list would leave that count at 1, and "common"
  // would stay.
  WriteManifest(patchRes(), "{}");
  ModuleHub::Event().Dispatch(EventId::kUpdateOver);
  ASSERT_TRUE(
      assets().IsPatched(LoadHelper::AbNameWithExtention(LoadHelper::PathToAbName("index"))));

  assets().DelBundle(AssetSubType::Thing, "hero");
  ASSERT_TRUE(StepUntil([&] { return AllGone(); }, 30)) << "the bundle it needed goes too";
}

// A bundle asked for before an update brought it is found once the update is over.
TEST_F(AssetManagerTest, AnUpdateShowsEarlierRecordsWhereTheirPatchesLie) {
  std::vector<Answer> answers;
  assets().LoadAsset(AssetSubType::Thing, "late", "news", Collect(answers));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_FALSE(answers[0].asset);

  Source("patch", "thing/packed/late/news.txt", "fresh");
  // Packed into a scratch folder, from which only the bundle of "late" is copied. The patch folder
  // thus gets no manifest, and the find rests on the bundle file alone.
  ASSERT_FALSE(Pack("patch", scratchDir() / "packed").bundles.empty());
  const std::string late = Bundle(AssetSubType::Thing, "late");
  ASSERT_TRUE(WriteFile(patchRes() / late, ReadFile(scratchDir() / "packed" / late).value_or("")));
  ModuleHub::Event().Dispatch(EventId::kUpdateOver);

  assets().LoadAsset(AssetSubType::Thing, "late", "news", Collect(answers));
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
  ASSERT_TRUE(answers[1].asset);
  EXPECT_EQ(answers[1].asset->text, "fresh");
}

TEST_F(AssetManagerTest, NeverLoadedBundlesAreDroppedAgainAndResetsLeaveNothing) {
  // Deleting a bundle that was never loaded makes a record, which then runs through the same
  // countdown.
  assets().DelBundle(AssetSubType::Thing, "hero");
  EXPECT_TRUE(hero() != nullptr);
  ASSERT_TRUE(StepUntil([&] { return hero() == nullptr; }, 10));

  std::vector<Answer> answers;
  LoadHero(answers);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  // No frame is stepped after this, so the reset must close both bundles at once and not through
  // their countdowns.
  ModuleEntry::OnEvent(ModuleState::Dispose);
  EXPECT_EQ(AssetBundle::LoadedCount(), 0);
}

}  // namespace
}  // namespace plinkora::framework
