#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/animation/clip_player.h"
#include "platform/core/json.h"
#include "platform/media/audio_clip.h"
#include "platform/media/font.h"
#include "platform/media/sprite.h"
#include "platform/scene/template.h"

namespace plinkora {

enum class AssetKind { Text, Sprite, Template, Rig, Audio, Font };

// Loads assets by path, without folder or extension ("chess/1", "Objects/HUD"), and keeps what it
// has loaded. A path that names nothing gives null; a malformed asset throws std::runtime_error.
class AssetSource {
 public:
  virtual ~AssetSource();

  std::optional<std::string> LoadText(std::string_view path);
  SpriteRef LoadSprite(std::string_view path);
  TemplateRef LoadTemplate(std::string_view path);
  RigRef LoadRig(std::string_view path);
  AudioClipRef LoadAudio(std::string_view path);
  FontRef LoadFont(std::string_view path);
  // The styles that templates share: the template file "styles", or an empty object.
  const Json& Styles();

  // Forgets the assets that nothing else holds.
  void UnloadUnused();

  // The undecoded bytes.
  virtual std::optional<std::string> Read(AssetKind kind, std::string_view path) = 0;

 private:
  template <class Asset, class Decode>
  std::shared_ptr<const Asset> Load(AssetKind kind, std::string_view path, Decode decode);

  std::map<std::pair<AssetKind, std::string>, std::shared_ptr<const void>> loaded_;
  std::shared_ptr<const Json> styles_;
};

// In a template, an asset is named by its path; it must exist.
struct FieldValue;
void ReadField(const FieldValue& value, SpriteRef& out);
void ReadField(const FieldValue& value, TemplateRef& out);
void ReadField(const FieldValue& value, RigRef& out);
void ReadField(const FieldValue& value, AudioClipRef& out);
void ReadField(const FieldValue& value, FontRef& out);

}  // namespace plinkora
