#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content_test.h"
#include "framework/runtime/core/module_hub.h"
#include "platform/core/random.h"

namespace plinkora::framework {
namespace {

namespace fs = std::filesystem;

// The long form is run by hand with a number of rounds in this variable (docs/soak.md).
int Rounds() {
  const char* text = std::getenv("PLINKORA_SOAK_BUNDLES");
  const int rounds = text == nullptr ? 0 : std::atoi(text);
  return rounds > 0 ? rounds : 1;
}

// Three modules that need nothing of each other, and the text of one asset in each.
const std::map<std::string, std::pair<std::string, std::string>> kModules{
    {"hero", {"note", "a note on the hero"}},
    {"book", {"page", "the first page of the book"}},
    {"tale", {"story", "once upon a time"}},
};

// One bundle file at a time is cut, scrambled or swapped for another's: the modules in the other
// files load as before, the damaged one loads nothing or what it held, and the log says why.
class BundleDamageTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    for (const auto& [module, asset] : kModules) {
      Source("src", fmt::format("thing/packed/{}/{}.txt", module, asset.first), asset.second);
    }
    for (const tools::PackedBundle& bundle : PackBuiltIn("src").bundles) {
      files_.push_back(bundle.fileName);
      sound_[bundle.fileName] = ReadFile(streamingRes() / bundle.fileName).value_or("");
    }
  }

  // What each module answers for its asset, after a fresh start.
  std::map<std::string, std::string> LoadAll() {
    Restart();
    std::map<std::string, std::string> answers;
    for (const auto& [module, asset] : kModules) {
      ModuleHub::Asset().LoadAsset(AssetSubType::Thing, module, asset.first,
                                   [&answers, module](const IAssestResponse& response) {
                                     const BundleAssetRef& loaded = response.loadedAsset();
                                     answers[module] = loaded ? loaded->text : "(none)";
                                   });
    }
    EXPECT_TRUE(StepUntil([&] { return answers.size() == kModules.size(); }));
    return answers;
  }

  std::string Damaged(const std::string& file, int how, Random& random) const {
    const std::string& sound = sound_.at(file);
    const int size = static_cast<int>(sound.size());
    if (how == 0) return sound.substr(0, static_cast<size_t>(random.Range(0, size)));
    if (how == 2) return sound_.at(files_.at((IndexOf(file) + 1) % files_.size()));
    std::string bytes = sound;
    for (int at = random.Range(0, size); at < size; at += random.Range(1, 64))
      bytes[static_cast<size_t>(at)] = static_cast<char>(random.Range(0, 256));
    return bytes;
  }

  size_t IndexOf(const std::string& file) const {
    return static_cast<size_t>(std::ranges::find(files_, file) - files_.begin());
  }

  std::vector<std::string> files_;
  std::map<std::string, std::string> sound_;
};

TEST_F(BundleDamageTest, ADamagedBundleLosesOnlyItsOwnAssets) {
  ASSERT_EQ(files_.size(), kModules.size() + 1) << "three bundles and the manifest";
  Random random(51);
  int refused = 0;
  for (int round = 0; round < Rounds(); ++round) {
    for (const std::string& file : files_) {
      for (const int how : {0, 1, 2}) {
        const std::string what = fmt::format("{} {} in round {}", file,
                                             std::array{"cut", "scrambled", "swapped"}[how], round);
        SCOPED_TRACE(what);
        ASSERT_TRUE(WriteFile(streamingRes() / file, Damaged(file, how, random)));
        const std::map<std::string, std::string> answers = LoadAll();
        for (const auto& [module, asset] : kModules) {
          const std::string& answer = answers.at(module);
          EXPECT_TRUE(answer == asset.second || answer == "(none)") << module << ": " << answer;
          if (answer == "(none)") {
            ++refused;
            EXPECT_TRUE(Logged("Load Bundle Error") || Logged("Load Asset Error")) << module;
          }
        }
        // Only the damaged file may lose anything; the rest stay as they were.
        for (const std::string& other : files_) {
          if (other != file) {
            EXPECT_EQ(ReadFile(streamingRes() / other), sound_.at(other)) << other;
          }
        }
        ASSERT_TRUE(WriteFile(streamingRes() / file, sound_.at(file)));
        if (HasFailure()) return;
      }
    }
  }
  // The modules answer again once their files are whole.
  for (const auto& [module, answer] : LoadAll()) EXPECT_EQ(answer, kModules.at(module).second);
  std::printf("bundles: %d assets refused\n", refused);
}

}  // namespace
}  // namespace plinkora::framework
