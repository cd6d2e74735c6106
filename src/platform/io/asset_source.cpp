/*
 * Turns an asset path into a decoded, shared object. The typed loaders give Load a kind and a
 * decoder; it looks in loaded_, asks the derived class's Read for the bytes and keeps the result.
 * Templates and rigs are decoded with this source at hand, so one load can start others through
 * ReadField. Nothing locks loaded_, so two threads must not use one source at once.
 */
#include "platform/io/asset_source.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/animation/rig.h"
#include "platform/scene/fields.h"

namespace plinkora {
namespace {

SpriteRef DecodeSprite(std::string name, std::string bytes) {
  if (bytes.starts_with('<')) return Sprite::FromSvg(std::move(name), std::move(bytes));
  TextureRef texture = Texture::Decode(bytes);
  if (!texture) throw std::runtime_error(fmt::format("sprite \"{}\" is not a picture", name));
  return Sprite::FromTexture(std::move(texture), std::move(name));
}

template <class Ref>
Ref Require(const FieldValue& value, Ref (AssetSource::*load)(std::string_view)) {
  const std::string path = value.AsText();
  Ref asset = (value.assets.*load)(path);
  if (!asset) value.Fail(fmt::format("no asset \"{}\"", path));
  return asset;
}

}  // namespace

AssetSource::~AssetSource() = default;

template <class Asset, class Decode>
std::shared_ptr<const Asset> AssetSource::Load(AssetKind kind, std::string_view path,
                                               Decode decode) {
  // The kind is part of the key, so a sprite and a template may share a path, and the cast from
  // void below meets the type that was stored.
  const std::pair key(kind, std::string(path));
  if (const auto found = loaded_.find(key); found != loaded_.end()) {
    if (!found->second) throw std::runtime_error(fmt::format("\"{}\" refers to itself", path));
    return std::static_pointer_cast<const Asset>(found->second);
  }
  std::optional<std::string> bytes = Read(kind, path);
  // Nothing is stored for a missing asset, so the next request reads again.
  if (!bytes) return nullptr;

  // An empty entry marks the asset as being decoded.
  loaded_[key] = nullptr;
  try {
    std::shared_ptr<const Asset> asset = decode(key.second, std::move(*bytes));
    loaded_[key] = asset;
    return asset;
  } catch (...) {
    // Without this the mark would stay, and a later request would report a self-reference instead
    // of the real error.
    loaded_.erase(key);
    throw;
  }
}

std::optional<std::string> AssetSource::LoadText(std::string_view path) {
  return Read(AssetKind::Text, path);
}

SpriteRef AssetSource::LoadSprite(std::string_view path) {
  return Load<Sprite>(AssetKind::Sprite, path, DecodeSprite);
}

TemplateRef AssetSource::LoadTemplate(std::string_view path) {
  return Load<Template>(AssetKind::Template, path, [this](const auto& name, const auto& json) {
    return std::make_shared<const Template>(name, json, *this);
  });
}

RigRef AssetSource::LoadRig(std::string_view path) {
  return Load<Rig>(AssetKind::Rig, path, [this](const auto& name, const auto& json) {
    return ParseRig(name, json, *this);
  });
}

AudioClipRef AssetSource::LoadAudio(std::string_view path) {
  return Load<AudioClip>(AssetKind::Audio, path, AudioClip::FromWav);
}

FontRef AssetSource::LoadFont(std::string_view path) {
  return Load<Font>(AssetKind::Font, path, Font::FromBytes);
}

const Json& AssetSource::Styles() {
  if (styles_) return *styles_;
  try {
    // A failed parse leaves styles_ unset, so the next call tries again. Once set, it lives
    // outside loaded_ and UnloadUnused does not drop it.
    styles_ = std::make_shared<Json>(ParseJson(Read(AssetKind::Template, "styles").value_or("{}")));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("template \"styles\": {}", error.what()));
  }
  return *styles_;
}

// Forgetting a template frees the sprites that only it held, so this goes round until none is left.
void AssetSource::UnloadUnused() {
  // A count of 1 means that only this map holds the asset; a decoding mark is null, counts 0 and
  // stays. Sprites sort before templates, so a sprite held only by an unused template counts 2 in
  // the first pass and goes in the second.
  while (std::erase_if(loaded_, [](const auto& each) { return each.second.use_count() == 1; })) {
  }
}

void ReadField(const FieldValue& value, SpriteRef& out) {
  out = Require(value, &AssetSource::LoadSprite);
}

void ReadField(const FieldValue& value, TemplateRef& out) {
  out = Require(value, &AssetSource::LoadTemplate);
}

void ReadField(const FieldValue& value, RigRef& out) {
  out = Require(value, &AssetSource::LoadRig);
}

void ReadField(const FieldValue& value, AudioClipRef& out) {
  out = Require(value, &AssetSource::LoadAudio);
}

void ReadField(const FieldValue& value, FontRef& out) {
  out = Require(value, &AssetSource::LoadFont);
}

}  // namespace plinkora
