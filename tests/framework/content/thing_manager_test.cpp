/*
 * Fetches packed things, plain assets and language tables by name and checks what the callbacks
 * receive. Node requests go through a pool per thing: it keeps one template parked, hands out
 * copies and takes them back, all under the pool transform that TransformHub shares. Requests that
 * need a load are answered after some steps, while a pool that has its template answers inside the
 * call. The language tests set the device's language first, then let the language manager load and
 * parse the matching file.
 */
#include "framework/content/things/thing_manager.h"

#include <vector>

#include "content_test.h"
#include "framework/content/locale/language_manager.h"
#include "framework/content/transform_hub.h"
#include "framework/runtime/telemetry/plugin_manager.h"
#include "platform/plugins/stand_ins.h"

namespace plinkora::framework {
namespace {

class ThingManagerTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Source("src", "thing/packed/hero/Hero.node.json",
           R"({"name": "Hero", "children": [{"name": "Sword"}]})");
    Source("src", "thing/packed/hero/map.png", "not used");
    Source("src", "thing/packed/hero/note.txt", "a note");
    // The entries cover spaces around a key and its value, a part without an equals sign and one
    // with two. The German table repeats a key ahead of its last entry.
    Source("src", "thing/packed/lang/en_us.txt", "a = x ; b=y;c; k=v=w");
    Source("src", "thing/packed/lang/de_de.txt", "a=x;a=again;b=y");
    Source("src", "fx/ui/templates/Spark.node.json", R"({"name": "Spark"})");
    PackBuiltIn("src");
  }

  ThingManager& things() { return ModuleHub::Thing(); }
  // Counts the direct children of the pool transform, so a template and an instance handed out
  // from it both count.
  int pooled() { return TransformHub::Instance().poolTransform().childCount(); }
};

TEST_F(ThingManagerTest, OverlappingRequestsShareOneLoadAndOneInstance) {
  std::vector<Node*> got;
  const auto collect = [&](Node* node) { got.push_back(node); };
  // The three requests are made in one frame and wait for the same load. Their callbacks then
  // share one node, so a change made by one caller is seen by the others.
  for (int each = 0; each < 3; ++each) things().GetThingGoInPool("hero", "Hero", collect);
  EXPECT_EQ(things().loadingCount(), 1);
  ASSERT_TRUE(StepUntil([&] { return got.size() == 3; }));
  ASSERT_TRUE(got[0] != nullptr);
  EXPECT_EQ(got[0], got[1]);
  EXPECT_EQ(got[0], got[2]);
  EXPECT_EQ(got[0]->name(), "Hero");
  EXPECT_TRUE(got[0]->Find("Sword"));
  EXPECT_EQ(pooled(), 2) << "the parked template and the instance handed out";

  Node* first = got[0];
  // Returning switches the node off and handing it out switches it on again, so a caller must not
  // go on using a node it has returned.
  things().ReturnThingToPool("hero", "Hero", *first);
  EXPECT_FALSE(first->activeSelf());
  things().GetThingGoInPool("hero", "Hero", collect);
  EXPECT_EQ(got.back(), first) << "an idle instance is handed out again, at once";
  EXPECT_TRUE(first->activeSelf());
}

TEST_F(ThingManagerTest, ClearingKeepsEachTemplateAndDestroysOnlyIdleCopies) {
  std::vector<Node*> got;
  Node& loose = Node::Create("Loose");
  // The first node returned for a thing without a pool becomes its template, so the later request
  // for it needs no load.
  things().ReturnThingToPool("mod_a", "b", loose);
  // Joined with an underscore, both pairs would read mod_a_b; the pool has to keep module and name
  // apart, or this request would get a copy of Loose.
  things().GetThingGoInPool("mod", "a_b", [&](Node* node) { got.push_back(node); });
  EXPECT_TRUE(got.empty()) << "(\"mod_a\", \"b\") and (\"mod\", \"a_b\") are two things";
  ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
  EXPECT_EQ(got[0], nullptr) << "a thing that is nowhere is answered with none";
  got.clear();
  things().GetThingGoInPool("mod_a", "b", [&](Node* node) { got.push_back(node); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NE(got[0], &loose) << "the template itself is never handed out";
  things().ReturnThingToPool("mod_a", "b", *got[0]);

  // The copy returned above is idle by now, so this event destroys it. The template has to
  // survive, as no bundle holds this thing and it could not be loaded again.
  things().OnEvent(ModuleState::Init);
  Step();
  EXPECT_TRUE(things().FindPool("mod_a", "b")->origin() != nullptr);
  EXPECT_EQ(things().FindPool("mod_a", "b")->idleCount(), 0);
  things().GetThingGoInPool("mod_a", "b", [&](Node* node) { got.push_back(node); });
  ASSERT_EQ(got.size(), 2u) << "a copy of the kept template, at once";
  EXPECT_TRUE(got[1] != nullptr);
}

TEST_F(ThingManagerTest, PlainAssetsReachOnlyTheCallbackOfTheirKind) {
  BundleAssetRef text;
  SpriteRef sprite = Sprite::FromTexture(nullptr);
  int answered = 0;
  things().GetThingText("hero", "note", [&](BundleAssetRef asset) {
    text = asset;
    ++answered;
  });
  things().GetThingSprite("hero", "note", [&](SpriteRef asset) {
    sprite = asset;
    ++answered;
  });
  // The counter shows that both callbacks have run, so the null sprite below is an answer and not
  // a request still waiting.
  ASSERT_TRUE(StepUntil([&] { return answered == 2; }));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "a note");
  EXPECT_EQ(sprite, nullptr) << "a text is no sprite";

  std::vector<Node*> effects;
  things().GetFxUIInPool("Spark", [&](Node* node) { effects.push_back(node); });
  ASSERT_TRUE(StepUntil([&] { return effects.size() == 1; }));
  EXPECT_EQ(effects[0]->name(), "Spark");
}

TEST_F(ThingManagerTest, TheLanguageTableTranslatesAndReleasesItsFile) {
  InstallStandIns();
  // Language and region make up the file name, here en_us, and have to be set before UseMultiLang
  // looks for it.
  Device::Instance().language = "en";
  Device::Instance().region = "US";
  auto& lang = ModuleHub::Lang();
  const std::string key = "untranslated";
  // Get hands back a reference to its own argument when it has no entry, so the key must live as
  // long as the result is used.
  EXPECT_EQ(&lang.Get(key), &key) << "without a table a key is its own text";
  EXPECT_EQ(LanguageManager::ToPrefix("zh-Hans-CN"), "zh_hans_cn");

  lang.UseMultiLang();
  ASSERT_TRUE(StepUntil([&] { return lang.count() > 0; }));
  EXPECT_EQ(lang.langPrefix(), "en_us");
  EXPECT_EQ(lang.Get("a"), "x");
  EXPECT_EQ(lang.Get("b"), "y");
  EXPECT_EQ(lang.count(), 2) << "\"c\" and \"k=v=w\" add nothing";
  ASSERT_TRUE(StepUntil([&] { return ModuleHub::Asset().recordCount() == 0; }, 30))
      << "the language file goes once it has been read";
}

TEST_F(ThingManagerTest, AKeyGivenTwiceEndsTheTableThere) {
  InstallStandIns();
  Device::Instance().language = "de";
  Device::Instance().region = "DE";
  auto& lang = ModuleHub::Lang();
  lang.UseMultiLang();
  ASSERT_TRUE(StepUntil([&] { return lang.count() > 0; }));
  // These steps let a late entry arrive. The first value of the repeated key stays, and b falls
  // back to its own name.
  Step(10);
  EXPECT_EQ(lang.Get("a"), "x");
  EXPECT_EQ(lang.Get("b"), "b") << "the entries after the repeated key are not read";
  EXPECT_TRUE(Logged("the key has been added already"));
}

TEST_F(ThingManagerTest, ALanguageWithoutAFileKeepsTheKeys) {
  // A null asset stands for a file that was not found; parsing it logs the fact and leaves the
  // table as it was.
  ModuleHub::Lang().ParseLangText(nullptr);
  EXPECT_EQ(ModuleHub::Lang().Get("a"), "a");
  EXPECT_TRUE(Logged("VB__Lang has no file"));
}

}  // namespace
}  // namespace plinkora::framework
