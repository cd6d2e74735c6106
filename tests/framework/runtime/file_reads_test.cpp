/*
 * Checks reading, copying and deleting of files, the lookup of optional classes and the full
 * screen flag. Reads go to the IO module, which answers through callbacks in later frames; the
 * fixture gathers those answers in one list, in the order they come. The file helper works at
 * once, on folders in the test's scratch directory.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/core/assembly_helper.h"
#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/persist/io_manager.h"
#include "platform/io/files.h"
#include "platform/ui/screen.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class FileReadsTest : public RuntimeTest {
 protected:
  // The callback writes to the fixture, so it must have run or been dropped before the test ends.
  // A failed read has no content and is listed as "null".
  IoData::Callback Collect(std::string tag) {
    return [this, tag](const IoData::Content& content) {
      reads.push_back(tag + ":" + content.value_or("null"));
    };
  }
  // A directory is listed in no fixed order, so compare the result without regard to order.
  std::vector<std::string> FileNames(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  std::vector<std::string> reads;
};

TEST_F(FileReadsTest, ReadsOfOnePathShareOneRead) {
  const auto file = scratchDir() / "version.txt";
  ASSERT_TRUE(WriteFile(file, "\xEF\xBB\xBFv1"));
  ModuleHub::IO().Read(file.string(), Collect("first"));
  ModuleHub::IO().Read(file.string(), Collect("second"));
  // The file is rewritten between the requests and the step. Both answers hold v2, which shows
  // that the file is read in a later frame and not inside Read.
  ASSERT_TRUE(WriteFile(file, "v2"));
  Step(2);
  EXPECT_THAT(reads, ElementsAre("first:v2", "second:v2"));

  ModuleHub::IO().Read(file.string(), Collect("again"));
  Step(2);
  EXPECT_EQ(reads.back(), "again:v2");
}

TEST_F(FileReadsTest, AMissingFileIsTriedThreeTimesTenFramesApart) {
  const auto missing = scratchDir() / "missing.txt";
  ModuleHub::IO().Read(missing.string(), Collect("read"));
  // After 20 frames the tries are not used up and nothing is reported. By frame 35 the failure has
  // come, as one answer for all three tries.
  Step(20);
  EXPECT_TRUE(reads.empty());
  Step(15);
  EXPECT_THAT(reads, ElementsAre("read:null"));
}

TEST_F(FileReadsTest, CombinePathAndPatterns) {
  // A slash is added where a part does not end in one, so "a/" gets no second one. An empty part
  // still gets its own, hence the double slash.
  EXPECT_EQ(FileHelper::CombinePath({"a/", "b", "c"}), "a/b/c");
  EXPECT_EQ(FileHelper::CombinePath({"only"}), "only");
  EXPECT_EQ(FileHelper::CombinePath({"a", "", "c"}), "a//c");
  EXPECT_TRUE(FilerPattern("png|jpg").Contains(".png"));
  EXPECT_FALSE(FilerPattern("png|jpg").Contains(".gif"));
  // An empty pattern matches a file without an extension, while a default one matches nothing.
  EXPECT_TRUE(FilerPattern("").Contains(""));
  EXPECT_FALSE(FilerPattern().Contains(".png"));

  const auto from = scratchDir() / "from";
  const auto to = scratchDir() / "to";
  fs::create_directories(from);
  fs::create_directories(to);
  // The last name has png inside it but ends in .bak, so it shows that the final extension
  // decides.
  for (const char* name : {"a.png", "b.jpg", "c.txt", "d.png.bak"}) {
    ASSERT_TRUE(WriteFile(from / name, name));
  }
  FileHelper::CopyFileWithFormat(from.string(), to.string(), FilerPattern("png|jpg"), false);
  EXPECT_THAT(FileNames(to), UnorderedElementsAre("a.png", "b.jpg"));
  FileHelper::DelFileWithFormat(from.string(), FilerPattern(".png"));
  EXPECT_THAT(FileNames(from), UnorderedElementsAre("b.jpg", "c.txt", "d.png.bak"));
  FileHelper::CopyFileWithFormat((scratchDir() / "nowhere").string(), to.string(),
                                 FilerPattern("png"), false);
  EXPECT_TRUE(Logged("Can Not Found "));
}

TEST_F(FileReadsTest, OptionalClassesThatTheBuildLacksGiveNothing) {
  EXPECT_EQ(AssemblyHelper::CreateInstance<Creatable>(std::string(AssemblyHelper::kBugly),
                                                      "ZRBuglyAdapter"),
            nullptr);
  EXPECT_EQ(AssemblyHelper::FindAssembly("Not.Loaded"), nullptr);
}

TEST_F(FileReadsTest, ATallScreenSetsTheFullScreenFlagForGood) {
  Screen::Instance().Resize(1080, 2340);
  GamePlatformHelper::Check();
  EXPECT_TRUE(VellixApp::Instance().isFullScreen);
  // The ratio falls from about 2.17 to 1.78, but Check does not clear the flag once it is set.
  Screen::Instance().Resize(1080, 1920);
  GamePlatformHelper::Check();
  EXPECT_TRUE(VellixApp::Instance().isFullScreen);
}

}  // namespace
}  // namespace plinkora::framework
