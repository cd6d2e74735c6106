#include "framework/content/bundles/load_helper.h"

#include "content_test.h"
#include "framework/content/bundles/game_path.h"
#include "framework/content/bundles/load_config_sheet.h"
#include "framework/runtime/persist/algor_tool.h"

namespace plinkora::framework {
namespace {

using LoadHelperTest = ContentTest;

struct NameCase {
  const char* path;
  const char* hashed;
};

const NameCase kNames[] = {
    {"Assets/Game/ArtRes/ui/modules/Main", "assets_game_artres_ui_modules_main"},
    {R"(assets\game\artres\ui\modules\main)", "assets_game_artres_ui_modules_main"},
    {"a/b.png", "a_b"},
    {"a/b", "a_b"},
    {"a/b.mn", "a_b.mn"},
    {"a/bmn", "a_bmn"},
    {"x.y/z", "x"},
    {".hidden", ".hidden"},
};

TEST_F(LoadHelperTest, NamesABundleByTheMd5OfItsNormalisedPath) {
  for (const NameCase& each : kNames) {
    EXPECT_EQ(LoadHelper::PathToAbName(each.path), AlgorTool::Md5(each.hashed)) << each.path;
    EXPECT_EQ(LoadHelper::PathToAbName(each.path), LoadHelper::PathToAbName(each.path));
  }
  EXPECT_EQ(LoadHelper::GetAbFullName(AssetSubType::UIModule, "Main"),
            AlgorTool::Md5("assets_game_artres_ui_modules_main") + ".mn");
  EXPECT_EQ(LoadHelper::GetAbFullName(AssetSubType::MusicUI, "click"),
            LoadHelper::GetAbFullName(AssetSubType::MusicUI, "tap"))
      << "all UI sounds share one bundle";
}

TEST_F(LoadHelperTest, TheSheetHasARowForEverySubType) {
  EXPECT_EQ(LoadConfigSheet::subAsset().Count(), 14);
  EXPECT_EQ(LoadConfigSheet::GetLoadData(AssetSubType::Thing).assetPath(),
            "Assets/Game/ArtRes/thing/packed");
  EXPECT_EQ(LoadConfigSheet::GetPackType(AssetSubType::MusicBg),
            BundlePackType::TopFilesEachBundle);
  EXPECT_EQ(LoadConfigSheet::GetLoadData(AssetMainType::Fx).Count(), 3);
  EXPECT_TRUE(LoadConfigSheet::IsImg("xpng"));
  EXPECT_TRUE(LoadConfigSheet::IsSound(AssetSubType::MusicEffct));
  EXPECT_FALSE(LoadConfigSheet::IsFx(AssetSubType::Map));
}

TEST_F(LoadHelperTest, ChecksNamesAndPrefersThePlayersCopy) {
  LoadHelper::CheckName("Ab-1.png");
  EXPECT_TRUE(Logged("文件名字包含特殊字符|Ab-1.png-->A|"));
  EXPECT_FALSE(Logged("-->b|"));
  LoadHelper::CheckName("café");
  EXPECT_TRUE(Logged("文件名字包含特殊字符|café-->é|")) << "one line for the whole letter";

  ASSERT_TRUE(WriteFile(streamingRes() / "list.mn", "app"));
  EXPECT_EQ(GamePath::GetLocalPath("list.mn"), GamePath::GetInterPath("list.mn"));
  ASSERT_TRUE(WriteFile(dataDir() / "list.mn", "player"));
  EXPECT_EQ(GamePath::GetLocalPath("list.mn"), GamePath::GetPersistDataPath("list.mn"));
  EXPECT_EQ(LoadHelper::GetLoadPath("b.mn"), GamePath::GetInterPath("b.mn"));
  ASSERT_TRUE(WriteFile(patchRes() / "b.mn", "patched"));
  EXPECT_EQ(LoadHelper::GetLoadPath("b.mn"), GamePath::GetPatchPath("b.mn"));
}

}  // namespace
}  // namespace plinkora::framework
