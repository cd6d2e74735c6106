/*
 * Serves UI assets from the package's files and keeps what it has read. Both loads post a task to
 * the scheduler; the task reads through Decode, stores through Keep, and has Answer build the
 * response from what is kept for that kind and module. GetAssetResponse looks only in that store,
 * so a module not yet loaded gives an empty response.
 */
#include "framework/ui/windows/package_ui_asset_source.h"

#include <algorithm>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/scheduler.h"
#include "platform/media/texture.h"

namespace plinkora::framework {
namespace {

std::string FolderOf(const std::string& module) { return fmt::format("ui/{}", module); }

// The shelves that a kind of module is read from, in the order its assets load.
std::vector<AssetKind> ShelvesOf(UIAssetKind kind) {
  switch (kind) {
    case UIAssetKind::Module:
      return {AssetKind::Template, AssetKind::Sprite};
    // Textures come from the sprite shelf as well; Decode tells the two apart by the kind.
    case UIAssetKind::Sprite:
    case UIAssetKind::Texture:
      return {AssetKind::Sprite};
    case UIAssetKind::Font:
      return {AssetKind::Font};
  }
  return {};
}

}  // namespace

void PackageUIAssetSource::LoadAllAssets(UIAssetKind kind, const std::string& module,
                                         UIAssetCallback done) {
  // The key and the callback are copied into the task, since the caller's references may be gone
  // when it runs.
  Scheduler::Instance().Post(*this, [this, key = Key{kind, module}, done] {
    ReadAll(key);
    Answer(key, nullptr, done);
  });
}

void PackageUIAssetSource::LoadAsset(UIAssetKind kind, const std::string& module,
                                     const std::string& name, UIAssetCallback done) {
  Scheduler::Instance().Post(*this, [this, key = Key{kind, module}, name, done] {
    Answer(key, ReadOne(key, name), done);
  });
}

UIAssetResponse PackageUIAssetSource::GetAssetResponse(UIAssetKind kind,
                                                       const std::string& module) const {
  const auto found = modules_.find({kind, module});
  if (found != modules_.end()) return found->second;
  return {.module = module};
}

void PackageUIAssetSource::ReadAll(const Key& key) {
  for (const AssetKind shelf : ShelvesOf(key.first)) {
    for (const std::string& path : package_.List(shelf, FolderOf(key.second))) {
      Keep(key, Decode(key.first, shelf, path));
    }
  }
}

std::shared_ptr<const UIAsset> PackageUIAssetSource::ReadOne(const Key& key,
                                                             const std::string& name) {
  const std::string path = fmt::format("{}/{}", FolderOf(key.second), name);
  for (const AssetKind shelf : ShelvesOf(key.first)) {
    // The first shelf that yields an asset wins: for a window module, a template hides a sprite of
    // the same name.
    if (auto asset = Decode(key.first, shelf, path)) return Keep(key, std::move(asset));
  }
  return nullptr;
}

// A template and a sprite may share a name, as they do not share a use.
std::shared_ptr<const UIAsset> PackageUIAssetSource::Keep(const Key& key,
                                                          std::shared_ptr<const UIAsset> asset) {
  // Leaves before the entry is made, so a failed read adds no module to the store.
  if (!asset) return nullptr;
  auto& assets =
      modules_.try_emplace(key, UIAssetResponse{.module = key.second}).first->second.assets;
  // With a template "shop" kept, a sprite "shop" is still added, but a second template "shop" is
  // not.
  const auto same = [&](const UIAsset& kept) {
    return kept.name == asset->name && static_cast<bool>(kept.prefab) == bool(asset->prefab);
  };
  if (std::ranges::none_of(assets, same)) assets.push_back(*asset);
  // Returned even when its equal was kept already, so a repeated LoadAsset still gets its asset.
  return asset;
}

// A damaged file is left out, so that the windows waiting for its module still get the rest.
std::shared_ptr<const UIAsset> PackageUIAssetSource::Decode(UIAssetKind kind, AssetKind shelf,
                                                            const std::string& path) {
  // The path "ui/shop/icon" gives "icon". Without a slash, rfind returns npos and adding 1 wraps
  // to 0, so the whole path is the name.
  UIAsset asset{.name = path.substr(path.rfind('/') + 1)};
  try {
    if (shelf == AssetKind::Template) asset.prefab = package_.LoadTemplate(path);
    if (shelf == AssetKind::Font) asset.font = package_.LoadFont(path);
    if (shelf == AssetKind::Sprite && kind == UIAssetKind::Texture) {
      const auto bytes = package_.Read(AssetKind::Sprite, path);
      // Without bytes the texture stays unset, and the check at the end returns null.
      if (bytes) asset.texture = Texture::Decode(*bytes);
    } else if (shelf == AssetKind::Sprite) {
      asset.sprite = package_.LoadSprite(path);
    }
  } catch (const std::exception& error) {
    QLogger::LogEx(error, fmt::format("the UI asset \"{}\" is damaged", path));
    return nullptr;
  }
  const bool found = asset.prefab || asset.sprite || asset.texture || asset.font;
  return found ? std::make_shared<UIAsset>(std::move(asset)) : nullptr;
}

void PackageUIAssetSource::Answer(const Key& key, std::shared_ptr<const UIAsset> asked,
                                  const UIAssetCallback& done) {
  // Fetched after the new assets are stored, so the response holds them along with those of
  // earlier loads.
  UIAssetResponse response = GetAssetResponse(key.first, key.second);
  response.loadedAsset = std::move(asked);
  done(response);
}

}  // namespace plinkora::framework
