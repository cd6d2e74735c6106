/*
 * Opens zip archives of named assets, checks their index, and decodes entries on request into
 * shared objects that are kept for reuse. LoadFromFile opens the archive and runs ReadIndex; after
 * that LoadAsset finds an entry, has Decode build the asset and keeps it in `decoded_`. Read looks
 * for a path in this bundle, then in the other open ones, then in Resources. A bundle stays in an
 * engine-owned list from its construction until Unload, and the static lookups and clean-ups work
 * through that list.
 */
#include "platform/io/asset_bundle.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "platform/core/engine_owned.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/io/resources.h"

namespace plinkora {
namespace {

constexpr std::string_view kIndexEntry = "bundle.json";
constexpr size_t kMaxNameLength = 256;

constexpr std::pair<BundleAssetType, std::string_view> kTypeNames[] = {
    {BundleAssetType::Template, "template"}, {BundleAssetType::Scene, "scene"},
    {BundleAssetType::Text, "text"},         {BundleAssetType::Material, "material"},
    {BundleAssetType::Sprite, "sprite"},     {BundleAssetType::Texture, "texture"},
    {BundleAssetType::Audio, "audio"},       {BundleAssetType::Font, "font"},
    {BundleAssetType::Manifest, "manifest"},
};

// The bundles that are open, for references from one bundle into those it depends on.
struct OpenBundles {
  // Not owned: the constructor adds a bundle and Unload removes it. They stand in the order of
  // opening, and searches take the first match, so the bundle opened earliest wins.
  std::vector<AssetBundle*> bundles;
};

// A kind may be served by two stored types: a request for a sprite also accepts a plain texture.
// No kind is served by a manifest, which can be had through LoadAsset but not through Read.
bool ServesKind(BundleAssetType type, AssetKind kind) {
  switch (kind) {
    case AssetKind::Text:
      return type == BundleAssetType::Text || type == BundleAssetType::Material;
    case AssetKind::Sprite:
      return type == BundleAssetType::Sprite || type == BundleAssetType::Texture;
    case AssetKind::Template:
      return type == BundleAssetType::Template || type == BundleAssetType::Scene;
    case AssetKind::Audio:
      return type == BundleAssetType::Audio;
    case AssetKind::Font:
      return type == BundleAssetType::Font;
    case AssetKind::Rig:
      return false;
  }
  return false;
}

}  // namespace

// The match is exact, so "Sprite" with a capital is unknown, and ReadIndex then refuses the whole
// bundle.
std::optional<BundleAssetType> BundleAssetTypeFromName(std::string_view name) {
  for (const auto& [type, typeName] : kTypeNames) {
    if (typeName == name) return type;
  }
  return std::nullopt;
}

struct AssetBundle::Archive {
  ~Archive() {
    // Null when LoadFromFile failed to open the archive. zip_discard closes it without trying to
    // write anything back.
    if (zip) zip_discard(zip);
  }
  zip_t* zip = nullptr;
};

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path,
                                                       uint64_t offset) {
  const std::string file = path.filename().string();
  zip_error_t error;
  zip_error_init(&error);
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(path, sizeError);
  // Besides catching an empty archive, this keeps the unsigned `size - offset` below from wrapping
  // round. With 1000 bytes and an offset of 64, the source covers the last 936.
  if (sizeError || size <= offset) {
    Log::Warning(fmt::format("bundle \"{}\" is missing or shorter than its header", path.string()));
    return nullptr;
  }
  zip_source_t* source =
      zip_source_file_create(path.c_str(), offset, static_cast<zip_int64_t>(size - offset), &error);
  auto archive = std::make_unique<Archive>();
  if (source) {
    archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // libzip takes over the source only when the open succeeds, so after a failure it still has to
    // be freed here.
    if (!archive->zip) zip_source_free(source);
  }
  if (!archive->zip) {
    Log::Warning(fmt::format("bundle \"{}\" is not a readable archive: {}", path.string(),
                             zip_error_strerror(&error)));
    // The text from zip_error_strerror belongs to `error`, so this must come after the message is
    // formatted.
    zip_error_fini(&error);
    return nullptr;
  }
  zip_error_fini(&error);
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(file, std::move(archive)));
  // The constructor has already entered the bundle in the open list. Returning null here destroys
  // it, and its destructor takes it out again.
  if (!bundle->ReadIndex()) return nullptr;
  return bundle;
}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<Archive> archive)
    : name_(std::move(name)), archive_(std::move(archive)) {
  EngineOwned<OpenBundles>().bundles.push_back(this);
}

AssetBundle::~AssetBundle() { Unload(); }

// A null `archive_` marks a bundle as unloaded, so the destructor does nothing after an explicit
// call. Assets already handed out live on with their holders. The index stays filled, which is why
// LoadAsset and ReadEntry test `archive_` themselves.
void AssetBundle::Unload() {
  if (!archive_) return;
  archive_.reset();
  decoded_.clear();
  if (auto* open = FindEngineOwned<OpenBundles>()) std::erase(open->bundles, this);
}

int AssetBundle::LoadedCount() {
  const auto* open = FindEngineOwned<OpenBundles>();
  return open ? static_cast<int>(open->bundles.size()) : 0;
}

// Drops the bundle's own reference, found by identity and not by name. Holders keep theirs, and
// the next LoadAsset of that name decodes a new object.
void AssetBundle::UnloadAsset(const BundleAsset& asset) {
  for (AssetBundle* bundle : EngineOwned<OpenBundles>().bundles) {
    std::erase_if(bundle->decoded_, [&](const auto& each) { return each.second.get() == &asset; });
  }
}

void AssetBundle::UnloadUnusedAssets() {
  for (AssetBundle* bundle : EngineOwned<OpenBundles>().bundles) {
    // A count of 1 means that `decoded_` is the last holder. These go first, and with them their
    // hold on sprites, sounds and fonts, before the UnloadUnused calls run.
    std::erase_if(bundle->decoded_, [](const auto& each) { return each.second.use_count() == 1; });
    bundle->UnloadUnused();
  }
  Resources::Instance().UnloadUnused();
}

// It is the bundle that must be open already; the asset itself is decoded now if need be. A
// same-named asset of another type is passed over and the search goes on, but a match that fails
// to decode ends it with null.
BundleAssetRef AssetBundle::FindLoaded(std::string_view asset, BundleAssetType type) {
  for (AssetBundle* bundle : EngineOwned<OpenBundles>().bundles) {
    const Entry* entry = bundle->Find(asset);
    if (entry && entry->type == type) return bundle->LoadAsset(asset);
  }
  return nullptr;
}

// Every entry is checked here, so that a hostile index is refused whole before anything loads.
bool AssetBundle::ReadIndex() {
  const auto fail = [this](std::string_view reason) {
    Log::Warning(fmt::format("bundle \"{}\" has a bad index: {}", name_, reason));
    return false;
  };
  const std::optional<std::string> text = ReadEntry(std::string(kIndexEntry));
  if (!text) return fail("it cannot be read");
  const std::optional<Json> json = TryParseJson(*text);
  if (!json || !json->is_object() || !json->contains("assets") || !(*json)["assets"].is_array()) {
    return fail("it is not a list of assets");
  }
  for (const Json& item : (*json)["assets"]) {
    if (!item.is_object()) return fail("an asset is not an object");
    const auto name = item.value("name", std::string());
    const auto entry = item.value("entry", std::string());
    const auto type = BundleAssetTypeFromName(item.value("type", std::string()));
    if (name.empty() || name.size() > kMaxNameLength) return fail("an asset has no fit name");
    if (!type) return fail(fmt::format("asset \"{}\" is of no known type", name));
    // Find sees the entries added so far in this loop, which is what exposes a repeated name.
    if (Find(name)) return fail(fmt::format("asset \"{}\" is listed twice", name));
    if (zip_name_locate(archive_->zip, entry.c_str(), 0) < 0) {
      return fail(fmt::format("asset \"{}\" has no data", name));
    }
    // Taken before the push, the size is the new entry's position: 0 for the first asset. A
    // position stays right when `index_` grows and moves its entries, where a pointer would not.
    byName_.emplace(name, index_.size());
    index_.push_back({name, *type, entry});
  }
  return true;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view asset) const {
  const auto found = byName_.find(asset);
  return found == byName_.end() ? nullptr : &index_[found->second];
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view asset, AssetKind kind) const {
  const Entry* entry = Find(asset);
  return entry && ServesKind(entry->type, kind) ? entry : nullptr;
}

std::optional<std::string> AssetBundle::ReadEntry(const std::string& entry) const {
  if (!archive_) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  // libzip fills in only the fields flagged in `valid`, so the size may be used only with its flag
  // set.
  if (zip_stat(archive_->zip, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    return std::nullopt;
  }
  // Compared before the string is allocated, so an entry that claims a huge size costs no memory.
  const uint64_t limit = entry == kIndexEntry ? kMaxIndexBytes : kMaxEntryBytes;
  if (stat.size > limit) return std::nullopt;
  zip_file_t* file = zip_fopen(archive_->zip, entry.c_str(), 0);
  if (!file) return std::nullopt;
  std::string bytes(stat.size, '\0');
  const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
  // The checksum is tested once the whole entry has been read: a corrupt one fails here.
  char probe = 0;
  // The extra read must answer 0. A 1 would mean more data than the stated size, and -1 a failed
  // check.
  const bool whole =
      read == static_cast<zip_int64_t>(bytes.size()) && zip_fread(file, &probe, 1) == 0;
  zip_fclose(file);
  if (!whole) return std::nullopt;
  return bytes;
}

// The same object is returned for a name until it is unloaded. A failure is logged and not
// remembered, so asking again tries again and logs again.
BundleAssetRef AssetBundle::LoadAsset(std::string_view asset) {
  if (const auto found = decoded_.find(asset); found != decoded_.end()) return found->second;
  const Entry* entry = Find(asset);
  if (!entry || !archive_) return nullptr;
  BundleAssetRef decoded;
  try {
    decoded = Decode(*entry);
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("bundle \"{}\": asset \"{}\": {}", name_, asset, error.what()));
  }
  if (decoded) decoded_.emplace(std::string(asset), decoded);
  return decoded;
}

std::vector<BundleAssetRef> AssetBundle::LoadAllAssets() {
  std::vector<BundleAssetRef> assets;
  // The loop runs over a copy, so nothing that a load might do to `index_` can disturb it. Assets
  // that fail to load are left out, and the result may be shorter than the index.
  for (const Entry& entry : std::vector(index_)) {
    if (auto asset = LoadAsset(entry.name)) assets.push_back(std::move(asset));
  }
  return assets;
}

// Turns a failed read into an exception, which LoadAsset catches and logs with the asset's name.
std::string AssetBundle::EntryBytes(const Entry& entry) const {
  std::optional<std::string> bytes = ReadEntry(entry.entry);
  if (!bytes) throw std::runtime_error("its data is damaged");
  return std::move(*bytes);
}

// Scenes, sprites, sounds and fonts are loaded by asset name and share the check after the switch.
// Textures and texts read their archive entry directly and return from inside it; a text case that
// used `break` would fail that check, since it sets none of the four members.
BundleAssetRef AssetBundle::Decode(const Entry& entry) {
  auto asset = std::make_shared<BundleAsset>();
  asset->name = entry.name;
  asset->type = entry.type;
  switch (entry.type) {
    case BundleAssetType::Template:
    case BundleAssetType::Scene:
      asset->scene = LoadTemplate(entry.name);
      break;
    case BundleAssetType::Sprite:
      asset->sprite = LoadSprite(entry.name);
      break;
    case BundleAssetType::Audio:
      asset->audio = LoadAudio(entry.name);
      break;
    case BundleAssetType::Font:
      asset->font = LoadFont(entry.name);
      break;
    case BundleAssetType::Texture:
      asset->texture = Texture::Decode(EntryBytes(entry));
      if (!asset->texture) throw std::runtime_error("it is not a picture");
      return asset;
    case BundleAssetType::Text:
    case BundleAssetType::Material:
    case BundleAssetType::Manifest:
      asset->text = EntryBytes(entry);
      return asset;
  }
  // The loaders answer a damaged entry with nothing rather than an error.
  if (!asset->scene && !asset->sprite && !asset->audio && !asset->font) {
    throw std::runtime_error("its data is damaged");
  }
  return asset;
}

// A damaged entry in this bundle is an error, not a reason to look elsewhere, so a same-named
// asset from another place cannot quietly replace it.
std::optional<std::string> AssetBundle::Read(AssetKind kind, std::string_view path) {
  if (const Entry* entry = Find(path, kind)) {
    std::optional<std::string> bytes = ReadEntry(entry->entry);
    if (!bytes) throw std::runtime_error(fmt::format("asset \"{}\" is damaged", path));
    return bytes;
  }
  return ReadElsewhere(kind, path);
}

std::optional<std::string> AssetBundle::ReadElsewhere(AssetKind kind, std::string_view path) {
  for (AssetBundle* other : EngineOwned<OpenBundles>().bundles) {
    if (other == this) continue;
    // The first other bundle that lists the path settles the answer: if its data cannot be read,
    // the result is empty and Resources is not asked.
    if (const Entry* entry = other->Find(path, kind)) return other->ReadEntry(entry->entry);
  }
  return Resources::Instance().Read(kind, path);
}

}  // namespace plinkora
