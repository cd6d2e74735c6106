#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/asset_source.h"
#include "platform/io/bundle_asset.h"

namespace plinkora {

// A bundle file: a header of `offset` bytes that the loader skips, then a zip archive whose entry
// "bundle.json" indexes the assets: {"assets": [{"name": "Hero", "type": "template", "entry":
// "assets/0"}]}. Entry names are only keys into the archive; nothing here makes a path of them.
//
// A template of the bundle finds its sprites and inner templates in the bundle, then in the other
// open bundles (those it depends on), then in the app package. Main thread only.
class AssetBundle final : public AssetSource {
 public:
  struct Entry {
    std::string name;
    BundleAssetType type;
    std::string entry;
  };

  // The file is read as far as its index. Null, with the reason logged, when it is missing,
  // truncated, corrupt or not a bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path,
                                                   uint64_t offset);
  ~AssetBundle() override;
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The file name, as in "4a8e….mn".
  const std::string& name() const { return name_; }
  const std::vector<Entry>& index() const { return index_; }
  bool Contains(std::string_view asset) const { return Find(asset) != nullptr; }

  // Null, logged, when the index has no such asset or its data is damaged. Asked again, it gives
  // the same object until the bundle is unloaded.
  BundleAssetRef LoadAsset(std::string_view asset);
  // In the order of the index; damaged ones are left out.
  std::vector<BundleAssetRef> LoadAllAssets();

  // Closes the file and lets go of what it has decoded; afterwards nothing more loads. Objects
  // that others hold stay valid: an asset is gone once nobody holds it.
  void Unload();
  bool loaded() const { return archive_ != nullptr; }

  // Lets the bundle that decoded the asset forget it; those who hold it keep it.
  static void UnloadAsset(const BundleAsset& asset);
  // Forgets every decoded asset that nobody else holds, in the bundles and in the app package.
  static void UnloadUnusedAssets();
  // The bundles of the running app that are open.
  static int LoadedCount();
  // The first asset of that name and type in any open bundle, or null.
  static BundleAssetRef FindLoaded(std::string_view asset, BundleAssetType type);

  std::optional<std::string> Read(AssetKind kind, std::string_view path) override;

  // Refuses archives whose entries would unpack to more than this, so a small hostile file cannot
  // fill the memory.
  static constexpr uint64_t kMaxEntryBytes = 64ull << 20;
  static constexpr uint64_t kMaxIndexBytes = 1ull << 20;

 private:
  struct Archive;

  AssetBundle(std::string name, std::unique_ptr<Archive> archive);
  bool ReadIndex();
  const Entry* Find(std::string_view asset) const;
  const Entry* Find(std::string_view asset, AssetKind kind) const;
  std::optional<std::string> ReadEntry(const std::string& entry) const;
  // Throws when the entry cannot be read whole.
  std::string EntryBytes(const Entry& entry) const;
  BundleAssetRef Decode(const Entry& entry);
  std::optional<std::string> ReadElsewhere(AssetKind kind, std::string_view path);

  std::string name_;
  std::unique_ptr<Archive> archive_;
  std::vector<Entry> index_;
  // Positions in the index, so that a look-up does not walk it.
  std::map<std::string, size_t, std::less<>> byName_;
  std::map<std::string, BundleAssetRef, std::less<>> decoded_;
};

}  // namespace plinkora
