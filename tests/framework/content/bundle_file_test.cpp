/*
 * Checks how a bundle file is opened, indexed and decoded, how a manifest resolves needs, and what
 * the packer refuses. Sound bundles come from the packing tool, broken ones from a zip archive
 * built in memory with a header in front. Both go through Open, which writes them to one scratch
 * file and loads it past the header. Damage to the structure is refused on opening, while damage
 * inside an asset shows only when that asset is read.
 */
#include <string>
#include <utility>
#include <vector>

#include <zip.h>

#include "content_test.h"
#include "platform/io/asset_bundle.h"
#include "platform/io/bundle_manifest.h"

namespace plinkora::framework {
namespace {

// An archive made by hand, for what the packer would never write.
std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // Closing the archive gives up its reference to the buffer. This extra one keeps the buffer
  // alive for reading, and zip_source_free below releases it.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, body] : entries) {
    // The final 0 leaves the bytes with `entries`. They are read when the archive is closed, so
    // `entries` must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, body.data(), body.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  // The archive is written into the buffer only now, so its size and bytes can be read only after
  // this.
  zip_close(archive);
  zip_source_open(buffer);
  // The position at the end gives the size; the reading then has to start again from 0.
  zip_source_seek(buffer, 0, SEEK_END);
  const auto size = zip_source_tell(buffer);
  zip_source_seek(buffer, 0, SEEK_SET);
  std::string bytes(static_cast<size_t>(size), '\0');
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  // LoadFromFile is told to skip this many bytes, so the archive proper begins right after the
  // blanks.
  return std::string(GameConst::kBundleOffset, ' ') + bytes;
}

// Bytes that do not compress, so a flipped one lands in the data.
std::string Noise() {
  std::string bytes(4000, '\0');
  // The fixed start makes each call return the same bytes, which lets a test compare a loaded
  // asset with a second call.
  uint32_t state = 7;
  for (char& each : bytes) {
    // Unsigned arithmetic wraps without harm. The first step gives 7 * 1664525 + 1013904223 =
    // 1025555898, whose top byte is 61.
    state = state * 1664525u + 1013904223u;
    each = static_cast<char>(state >> 24);
  }
  return bytes;
}

class BundleFileTest : public ContentTest {
 protected:
  // Each call overwrites the same file. The result is null when the bundle is refused.
  std::shared_ptr<AssetBundle> Open(const std::string& bytes) {
    const auto path = scratchDir() / "probe.mn";
    EXPECT_TRUE(WriteFile(path, bytes));
    return AssetBundle::LoadFromFile(path, GameConst::kBundleOffset);
  }
  std::string Packed() {
    return tools::BuildBundleFile(
        {{"note", "text", Noise()}, {"Hero", "template", R"({"name": "Hero"})"}});
  }
};

TEST_F(BundleFileTest, ReadsTheIndexedAssetsPastTheHeader) {
  const auto bundle = Open(Packed());
  ASSERT_TRUE(bundle);
  ASSERT_EQ(bundle->index().size(), 2u);
  EXPECT_EQ(bundle->LoadAsset("note")->text, Noise());
  EXPECT_EQ(bundle->LoadAsset("Hero")->scene->root().name(), "Hero");
  // Compares the pointers, so equal content in two separate objects would not pass.
  EXPECT_EQ(bundle->LoadAsset("Hero"), bundle->LoadAsset("Hero")) << "decoded once";
  EXPECT_EQ(bundle->LoadAsset("nothing"), nullptr);
  EXPECT_EQ(AssetBundle::LoadedCount(), 1);
  // The count falls on Unload itself, although the test still holds the bundle.
  bundle->Unload();
  EXPECT_EQ(AssetBundle::LoadedCount(), 0);
  EXPECT_EQ(bundle->LoadAsset("note"), nullptr) << "an unloaded bundle loads nothing";
}

TEST_F(BundleFileTest, RefusesDamagedAndHostileFiles) {
  const std::string good = Packed();
  std::string corrupt = good;
  // Inside the note, far from the archive's directory.
  corrupt[GameConst::kBundleOffset + 1000] ^= 0x55;

  struct Case {
    const char* name;
    std::string bytes;
  };
  // The first three fail as archives: a zip keeps its directory at the end, so half a file has
  // none. The rest are whole archives that fail through their index, which is missing, malformed
  // or at odds with the entries.
  const Case kRefused[] = {
      {"empty", ""},
      {"only a header", good.substr(0, GameConst::kBundleOffset)},
      {"cut short", good.substr(0, good.size() / 2)},
      {"no index", Archive({{"assets/0", "x"}})},
      {"an index that is no list", Archive({{"bundle.json", R"({"assets": 3})"}})},
      {"an unknown type",
       Archive({{"bundle.json", R"({"assets": [{"name": "a", "type": "exe", "entry": "a"}]})"},
                {"a", "x"}})},
      {"a name given twice", Archive({{"bundle.json",
                                       R"({"assets": [{"name": "a", "type": "text", "entry": "a"},
                                                      {"name": "a", "type": "text", "entry": "a"}]})"},
                                      {"a", "x"}})},
      {"an entry that is not there",
       Archive({{"bundle.json",
                 R"({"assets": [{"name": "a", "type": "text", "entry": "../../a"}]})"}})},
  };
  for (const Case& each : kRefused) {
    EXPECT_EQ(Open(each.bytes), nullptr) << each.name;
  }
  EXPECT_TRUE(Logged("bad index"));

  const auto damaged = Open(corrupt);
  ASSERT_TRUE(damaged) << "the directory is whole";
  EXPECT_EQ(damaged->LoadAsset("note"), nullptr) << "the checksum fails";
  EXPECT_TRUE(Logged("damaged"));
  // Only the damaged bundle counts as loaded; the refused ones above have left nothing behind.
  EXPECT_EQ(AssetBundle::LoadedCount(), 1);
}

TEST_F(BundleFileTest, AManifestListsNeedsNearestFirstAndSurvivesACycle) {
  // From "a" the search meets "b" and then "c". Both lead back to "a", which is neither listed
  // among its own needs nor followed again.
  const auto manifest =
      BundleManifest::Parse(R"({"bundles": {"a": ["b"], "b": ["c", "a"], "c": ["a"]}})");
  ASSERT_TRUE(manifest);
  EXPECT_THAT(manifest->GetAllDependencies("a"), testing::ElementsAre("b", "c"));
  EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
  EXPECT_FALSE(BundleManifest::Parse(R"({"bundles": {"a": [1]}})"));
  EXPECT_FALSE(BundleManifest::Parse("not json"));
}

TEST_F(BundleFileTest, ThePackerRefusesCyclesAndUnknownNeeds) {
  Source("src", "thing/packed/a/x.txt", "x");
  Source("src", "thing/packed/b/y.txt", "y");
  Source("src", "dependencies.json", R"({"thing/packed/a": ["thing/packed/b"],
                                        "thing/packed/b": ["thing/packed/a"]})");
  EXPECT_THROW(PackBuiltIn("src"), std::runtime_error);
  // There is no folder for "c", so this need can't be met by any bundle in the sources.
  Source("src", "dependencies.json", R"({"thing/packed/a": ["thing/packed/c"]})");
  EXPECT_THROW(PackBuiltIn("src"), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(streamingRes() / Bundle(AssetSubType::Thing, "a")))
      << "nothing is written";

  Source("src", "dependencies.json", R"({"thing/packed/a": ["thing/packed/b"]})");
  const auto packed = PackBuiltIn("src");
  EXPECT_EQ(packed.bundles.size(), 3u) << "two bundles and the manifest";
  EXPECT_EQ(packed.bundles[0].fileName, Bundle(AssetSubType::Thing, "a"));
  const auto again = Pack("src", scratchDir() / "again");
  // The result must depend on the sources alone, not on the target folder or the run.
  EXPECT_EQ(again.bundles[0].md5, packed.bundles[0].md5) << "the same content packs the same";
}

}  // namespace
}  // namespace plinkora::framework
