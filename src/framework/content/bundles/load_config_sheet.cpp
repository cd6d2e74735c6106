/*
 * Holds the table that says where each content sub type lies and how it is packed. The sheet's
 * constructor enters every row into two indexes, one by sub type and one by main type, and the
 * lookups return const references into that one engine-owned sheet. LoadHelper derives bundle file
 * names from these rows, so changing a row's path changes the names the app looks for.
 */
#include "framework/content/bundles/load_config_sheet.h"

#include <string>

#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

using Main = AssetMainType;
using Sub = AssetSubType;
using Pack = BundlePackType;

struct Sheet {
  Sheet() { InitAssetSheet(); }

  // Both indexes are emptied first, because the lists by main type are appended to and a second
  // run would otherwise double them.
  void InitAssetSheet() {
    sSubAsset.Clear();
    sMainAsset.Clear();
    const auto& music = LoadConfigSheet::kMusicAsset;
    const auto& templates = LoadConfigSheet::kTemplateAsset;
    AddAsset(
        {Main::UI, Sub::UIFont, Pack::AllFilesInOneBundle, "ui/font", LoadConfigSheet::kFontAsset});
    AddAsset({Main::UI, Sub::UITexture, Pack::TopFilesEachBundle, "ui/textures",
              LoadConfigSheet::kTextureAsset});
    AddAsset({Main::UI, Sub::UISprite, Pack::DirOfDirInOneBundle, "ui/sprites",
              LoadConfigSheet::kSpriteAsset});
    AddAsset({Main::UI, Sub::UIModule, Pack::DirOfDirInOneBundle, "ui/modules",
              LoadConfigSheet::kModuleAsset});
    AddAsset({Main::Music, Sub::MusicBg, Pack::TopFilesEachBundle, "music/bg", music});
    // With AllFilesInOneBundle the bundle is named after the folder alone, so all modules of this
    // sub type share one file. TopFilesEachBundle and DirOfDirInOneBundle add the module to the
    // name.
    AddAsset({Main::Music, Sub::MusicEffct, Pack::AllFilesInOneBundle, "music/effect", music});
    AddAsset({Main::Music, Sub::MusicSkill, Pack::AllFilesInOneBundle, "music/skill", music});
    AddAsset({Main::Music, Sub::MusicUI, Pack::AllFilesInOneBundle, "music/ui", music});
    AddAsset({Main::Charactor, Sub::Charactor, Pack::TopFilesEachBundle, "charactor/templates",
              templates});
    AddAsset({Main::Fx, Sub::FxRole, Pack::TopFilesEachBundle, "fx/role/templates", templates});
    AddAsset({Main::Fx, Sub::FxScene, Pack::TopFilesEachBundle, "fx/scene/templates", templates});
    AddAsset({Main::Fx, Sub::FxUI, Pack::TopFilesEachBundle, "fx/ui/templates", templates});
    AddAsset({Main::Thing, Sub::Thing, Pack::DirOfDirInOneBundle, "thing/packed",
              LoadConfigSheet::kThingAsset});
    AddAsset({Main::Map, Sub::Map, Pack::TopFilesEachBundle, "map/scenes",
              LoadConfigSheet::kSceneAsset});
  }

  // Each index keeps its own copy of the row. The first row of a main type creates its list and
  // later ones follow in call order, so Fx holds FxRole, FxScene, FxUI.
  void AddAsset(const LoadConfigData& row) {
    sSubAsset.Add(row.subType(), row);
    sMainAsset.GetOrAdd(row.mainType()).push_back(row);
  }

  ExDictionary<AssetSubType, LoadConfigData> sSubAsset;
  ExDictionary<AssetMainType, ExList<LoadConfigData>> sMainAsset;
};

}  // namespace

const ExDictionary<AssetSubType, LoadConfigData>& LoadConfigSheet::subAsset() {
  return EngineOwned<Sheet>().sSubAsset;
}

const ExDictionary<AssetMainType, ExList<LoadConfigData>>& LoadConfigSheet::mainAsset() {
  return EngineOwned<Sheet>().sMainAsset;
}

// Every sub type has a row above, so the lookup finds one for each enumerator; a new sub type
// needs its own row too.
const LoadConfigData& LoadConfigSheet::GetLoadData(AssetSubType type) {
  return subAsset().At(type);
}

const ExList<LoadConfigData>& LoadConfigSheet::GetLoadData(AssetMainType type) {
  return mainAsset().At(type);
}

bool LoadConfigSheet::IsSound(AssetSubType type) {
  return type == Sub::MusicBg || type == Sub::MusicSkill || type == Sub::MusicUI ||
         type == Sub::MusicEffct;
}

bool LoadConfigSheet::IsFx(AssetSubType type) {
  return type == Sub::FxScene || type == Sub::FxUI || type == Sub::FxRole;
}

// The match is case-sensitive: "a.png" is a picture, "a.PNG" is not. Nor is an svg, though the
// sprite rows accept it.
bool LoadConfigSheet::IsImg(std::string_view path) {
  return path.ends_with("png") || path.ends_with("jpg") || path.ends_with("tga");
}

}  // namespace plinkora::framework
