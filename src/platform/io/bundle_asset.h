#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media/audio_clip.h"
#include "platform/media/font.h"
#include "platform/media/sprite.h"
#include "platform/media/texture.h"
#include "platform/scene/template.h"

namespace plinkora {

// What an asset of a bundle is. A material is its JSON text; a scene is a template that is opened
// as a scene; the manifest lists what each bundle needs.
enum class BundleAssetType {
  Template,
  Scene,
  Text,
  Material,
  Sprite,
  Texture,
  Audio,
  Font,
  Manifest
};

// The name in a bundle's index, as in "template"; nothing for a name that is not a type.
std::optional<BundleAssetType> BundleAssetTypeFromName(std::string_view name);

// One decoded asset of a bundle, known by its own name. Exactly the member of its type is set.
struct BundleAsset {
  std::string name;
  BundleAssetType type = BundleAssetType::Text;
  // Templates and scenes.
  TemplateRef scene;
  // Texts, materials and the manifest.
  std::string text;
  SpriteRef sprite;
  TextureRef texture;
  AudioClipRef audio;
  FontRef font;
};

using BundleAssetRef = std::shared_ptr<const BundleAsset>;

}  // namespace plinkora
