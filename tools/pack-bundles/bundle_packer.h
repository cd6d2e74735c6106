#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace plinkora::tools {

// Packs a folder laid out as the content sheet says ("thing/packed/hero/Hero.node.json",
// "music/ui/click.wav") into bundle files, the manifest bundle and the mixed version list.
// An optional "dependencies.json" at the top names what each bundle needs, by content path:
// {"ui/modules/Main": ["ui/sprites/Common"]}.
struct PackOptions {
  std::filesystem::path source;
  std::filesystem::path output;
  // The key that mixes the version list: the app's "framework.mixing.baseKey".
  std::string mixKey;
};

struct PackedBundle {
  // As in "ui/modules/Main".
  std::string contentPath;
  // As in "4a8e….mn".
  std::string fileName;
  std::vector<std::string> assets;
  int64_t size = 0;
  std::string md5;
};

struct PackResult {
  // The content bundles, then the manifest.
  std::vector<PackedBundle> bundles;
  std::string versionFileName;
};

// Needs a running app or an InstanceRegistry, for the naming rule's caches. Throws
// std::runtime_error, naming the fault, for an unreadable file, an asset name given twice, an
// unknown dependency or a cycle of them; nothing is written then.
PackResult PackBundles(const PackOptions& options);

struct PackedAsset {
  std::string name;
  // As in "template"; see the bundle reader.
  std::string type;
  std::string bytes;
};

// The bytes of a bundle file: the header the loader skips, then a zip archive whose entries are
// numbered, so that no name of the source reaches the archive's paths.
std::string BuildBundleFile(const std::vector<PackedAsset>& assets);

}  // namespace plinkora::tools
