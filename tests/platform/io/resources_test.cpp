/*
 * Checks which names Resources lists for a kind and a folder, using a small package written to a
 * temporary folder.
 */
#include "platform/io/resources.h"

#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "support/temp_dir.h"

namespace plinkora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ResourcesTest, AFolderListsItsAssetsOfOneKindAndNothingOutsideThePackage) {
  const test::TempDir folder;
  const auto package = folder.path() / "package";
  // One byte is enough for each file, since the listing goes by path and extension and not by
  // content.
  for (const char* file :
       {"sprites/ui/shop/coin.svg", "sprites/ui/shop/bag.png", "sprites/ui/shop/coin.png",
        "sprites/ui/shop/notes.txt", "sprites/ui/shop/deeper/gem.svg",
        "templates/ui/shop/Panel.json", "sprites/secret.svg"}) {
    ASSERT_TRUE(WriteFile(package / file, "x"));
  }
  const Resources resources(package);

  // One name for a sprite that comes both as vector art and as pixels.
  EXPECT_THAT(resources.List(AssetKind::Sprite, "ui/shop"),
              ElementsAre("ui/shop/bag", "ui/shop/coin"));
  EXPECT_THAT(resources.List(AssetKind::Template, "ui/shop"), ElementsAre("ui/shop/Panel"));
  EXPECT_THAT(resources.List(AssetKind::Sprite, "ui/none"), IsEmpty());
  // Joined to the sprite folder, this path would lead to the folder of secret.svg; the next one
  // would reach it through the package's own name.
  EXPECT_THAT(resources.List(AssetKind::Sprite, "ui/.."), IsEmpty());
  EXPECT_THAT(resources.List(AssetKind::Sprite, "../package/sprites"), IsEmpty());
}

}  // namespace
}  // namespace plinkora
