/*
 * Supplies the bytes of packaged assets to AssetSource, which decodes and keeps them. The table of
 * shelves maps a kind to folders and extensions, and both Read and List walk it, so a new file
 * format for a kind starts with a row there.
 */
#include "platform/io/resources.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/engine_owned.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"

namespace plinkora {
namespace {

struct Shelf {
  AssetKind kind;
  std::string_view folder;
  std::string_view extension;
};

// The order matters within a kind, because Read takes the first file it can read: a sprite with
// both an .svg and a .png is loaded from the .svg.
constexpr std::array<Shelf, 8> kShelves{{
    {AssetKind::Text, "texts", "json"},
    {AssetKind::Text, "texts", "txt"},
    {AssetKind::Sprite, "sprites", "svg"},
    {AssetKind::Sprite, "sprites", "png"},
    {AssetKind::Template, "templates", "json"},
    {AssetKind::Rig, "clips", "json"},
    {AssetKind::Audio, "sounds", "wav"},
    {AssetKind::Font, "fonts", "otf"},
}};

}  // namespace

Resources& Resources::Instance() { return Installed<Resources>(); }

Node& Resources::Instantiate(std::string_view path, Node* parent) {
  const TemplateRef found = LoadTemplate(path);
  if (!found) throw std::runtime_error(fmt::format("the package has no template \"{}\"", path));
  return found->Instantiate(parent);
}

std::optional<std::string> Resources::Read(AssetKind kind, std::string_view path) {
  // One piece such as ".." refuses the whole path, which then looks like a missing asset to the
  // caller.
  if (!std::ranges::all_of(Split(path, "/"), IsPlainFileName)) return std::nullopt;
  for (const Shelf& shelf : kShelves) {
    if (shelf.kind != kind) continue;
    auto bytes = ReadFile(packageDir_ / shelf.folder / fmt::format("{}.{}", path, shelf.extension));
    if (bytes) return bytes;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::List(AssetKind kind, std::string_view folder) const {
  std::vector<std::string> paths;
  if (!std::ranges::all_of(Split(folder, "/"), IsPlainFileName)) return paths;
  for (const Shelf& shelf : kShelves) {
    if (shelf.kind != kind) continue;
    std::error_code error;
    // With an error code given, a missing folder yields an empty range instead of an exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(packageDir_ / shelf.folder / folder, error)) {
      const std::filesystem::path& file = entry.path();
      if (entry.is_regular_file() && file.extension() == fmt::format(".{}", shelf.extension)) {
        paths.push_back(fmt::format("{}/{}", folder, file.stem().string()));
      }
    }
  }
  // A text stored as both .json and .txt is found once per shelf. Sorting puts the two equal paths
  // side by side, which std::unique needs to drop one.
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

// An executable at "/opt/game/bin/game" gives "/opt/game/share/plinkora", whatever the working
// directory. Throws std::filesystem::filesystem_error if the link cannot be read.
std::filesystem::path FindPackageDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "share/plinkora";
}

}  // namespace plinkora
