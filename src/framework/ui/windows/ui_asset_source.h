#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/core/ve_game_action.h"
#include "platform/core/handle.h"
#include "platform/media/font.h"
#include "platform/media/sprite.h"
#include "platform/scene/template.h"

namespace plinkora::framework {

// The kinds of content that windows use: a window's own module, and the fonts, sprites and
// textures that windows share. Each is a separate module namespace.
enum class UIAssetKind { Module = 1, Sprite, Texture, Font };

// One asset of a module, known by its own name. Exactly one member is set.
struct UIAsset {
  std::string name;
  TemplateRef prefab;
  SpriteRef sprite;
  TextureRef texture;
  FontRef font;
};

// A module's assets as they stand when a request is answered, in the order they were loaded.
struct UIAssetResponse {
  std::string module;
  // The asset that a request named, when it names one and the module has it.
  std::shared_ptr<const UIAsset> loadedAsset;
  std::vector<UIAsset> assets;

  // The first of that name, or null.
  const UIAsset* Find(std::string_view name) const;
};

using UIAssetCallback = VeGameAction<const UIAssetResponse&>;

// Where windows get their content from. What has been loaded already may be answered inside the
// call; everything else comes in a later frame.
class UIAssetSource : public Owner {
 public:
  virtual ~UIAssetSource() = default;

  // The one that has been installed, or else the asset bundles'.
  static UIAssetSource& Instance();

  virtual void LoadAllAssets(UIAssetKind kind, const std::string& module, UIAssetCallback done) = 0;
  virtual void LoadAsset(UIAssetKind kind, const std::string& module, const std::string& name,
                         UIAssetCallback done) = 0;
  // What has been loaded so far: nothing for a module that has not been asked for.
  virtual UIAssetResponse GetAssetResponse(UIAssetKind kind, const std::string& module) const = 0;
  // Forgets the module and what has been loaded from it.
  virtual void DelBundle(UIAssetKind kind, const std::string& module) = 0;
  // Lets go of the module's file, and keeps what has been loaded from it.
  virtual void UnloadLink(UIAssetKind kind, const std::string& module) = 0;
};

}  // namespace plinkora::framework
