#include "pack-bundles/bundle_packer.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "framework/content/bundles/asset_types.h"
#include "framework/content/bundles/load_config_sheet.h"
#include "framework/content/bundles/load_helper.h"
#include "framework/runtime/persist/algor_tool.h"
#include "framework/runtime/persist/mix_tool.h"
#include "platform/core/json.h"
#include "platform/io/files.h"

namespace plinkora::tools {
namespace {

using framework::AssetSubType;
using framework::BundlePackType;
using framework::LoadConfigData;
using framework::LoadConfigSheet;
using framework::LoadHelper;
namespace fs = std::filesystem;

// Stamped into every entry, so that the same content always packs to the same bytes and hash.
constexpr time_t kEntryTime = 1'767'225'600;
constexpr std::string_view kDependencies = "dependencies.json";

struct Bundle {
  PackedBundle packed;
  std::vector<PackedAsset> assets;
};

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

std::string ReadSource(const fs::path& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) Fail(fmt::format("{} cannot be read", path.string()));
  return std::move(*bytes);
}

// The longest of the row's endings that the file has, or empty.
std::string EndingOf(const std::string& file, const LoadConfigData& row) {
  std::string best;
  for (const std::string& ending : row.ext()) {
    if (ending.size() > best.size() && file.size() > ending.size() + 1 &&
        file.ends_with("." + ending)) {
      best = ending;
    }
  }
  return best;
}

// The file's name without the ending and its dot.
std::string Stem(const std::string& name, const std::string& ending) {
  return name.substr(0, name.size() - ending.size() - 1);
}

std::string TypeOf(const std::string& ending, AssetSubType subType) {
  if (ending == LoadConfigSheet::kTemplateAsset) return "template";
  if (ending == LoadConfigSheet::kSceneAsset) return "scene";
  if (ending == "svg") return "sprite";
  if (ending == "png" || ending == "jpg" || ending == "tga") {
    return subType == AssetSubType::UITexture ? "texture" : "sprite";
  }
  if (ending == "wav" || ending == "mp3" || ending == "ogg") return "audio";
  if (ending == "ttf") return "font";
  if (ending == "mat") return "material";
  return "text";
}

void AddFile(Bundle& bundle, const fs::path& file, const LoadConfigData& row) {
  const std::string name = file.filename().string();
  const std::string ending = EndingOf(name, row);
  if (ending.empty()) return;
  const std::string asset = Stem(name, ending);
  if (std::ranges::find(bundle.packed.assets, asset) != bundle.packed.assets.end()) {
    Fail(fmt::format("{} holds the asset \"{}\" twice", bundle.packed.contentPath, asset));
  }
  bundle.packed.assets.push_back(asset);
  bundle.assets.push_back({asset, TypeOf(ending, row.subType()), ReadSource(file)});
}

std::vector<fs::path> SortedFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> files;
  const auto take = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(folder)) take(entry);
  }
  std::ranges::sort(files);
  return files;
}

std::string FileNameOf(AssetSubType type, const std::string& module) {
  return LoadHelper::GetAbFullName(type, module);
}

Bundle& NewBundle(std::map<std::string, Bundle>& bundles, const std::string& contentPath,
                  std::string fileName) {
  Bundle& bundle = bundles[contentPath];
  bundle.packed.contentPath = contentPath;
  bundle.packed.fileName = std::move(fileName);
  return bundle;
}

void CollectRow(const fs::path& source, const LoadConfigData& row,
                std::map<std::string, Bundle>& bundles) {
  const fs::path folder = source / row.path();
  if (!fs::is_directory(folder)) return;
  switch (row.packType()) {
    case BundlePackType::AllFilesInOneBundle: {
      Bundle& bundle = NewBundle(bundles, row.path(), FileNameOf(row.subType(), row.path()));
      for (const fs::path& file : SortedFiles(folder, true)) AddFile(bundle, file, row);
      break;
    }
    case BundlePackType::DirOfDirInOneBundle:
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) continue;
        const std::string module = entry.path().filename().string();
        Bundle& bundle =
            NewBundle(bundles, row.path() + "/" + module, FileNameOf(row.subType(), module));
        for (const fs::path& file : SortedFiles(entry.path(), true)) AddFile(bundle, file, row);
      }
      break;
    case BundlePackType::TopFilesEachBundle:
    case BundlePackType::TopFilesInOneBundle:
      for (const fs::path& file : SortedFiles(folder, false)) {
        const std::string name = file.filename().string();
        const std::string ending = EndingOf(name, row);
        if (ending.empty()) continue;
        const std::string module = Stem(name, ending);
        Bundle& bundle =
            NewBundle(bundles, row.path() + "/" + module, FileNameOf(row.subType(), module));
        AddFile(bundle, file, row);
      }
      break;
  }
}

using Needs = std::map<std::string, std::vector<std::string>>;

Needs ReadDependencies(const fs::path& source, const std::map<std::string, Bundle>& bundles) {
  Needs needs;
  const fs::path file = source / kDependencies;
  if (!fs::exists(file)) return needs;
  const std::optional<Json> json = TryParseJson(ReadSource(file));
  if (!json || !json->is_object()) Fail(fmt::format("{} is not an object", file.string()));
  for (const auto& [path, list] : json->items()) {
    if (!bundles.contains(path)) Fail(fmt::format("no bundle \"{}\" to need others", path));
    if (!list.is_array()) Fail(fmt::format("\"{}\" lists no bundles", path));
    for (const Json& need : list) {
      if (!need.is_string() || !bundles.contains(need.get<std::string>())) {
        Fail(fmt::format("\"{}\" needs a bundle that is not packed: {}", path, need.dump()));
      }
      needs[path].push_back(need.get<std::string>());
    }
  }
  return needs;
}

// A cycle would leave each of its bundles waiting for the others to load first.
void RefuseCycles(const Needs& needs) {
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  const auto visit = [&](const auto& self, const std::string& bundle) -> void {
    if (state[bundle] == 2) return;
    if (state[bundle] == 1) {
      path.push_back(bundle);
      const auto start = std::ranges::find(path, bundle);
      std::string cycle;
      for (auto each = start; each != path.end(); ++each) {
        cycle += (cycle.empty() ? "" : " -> ") + *each;
      }
      Fail("bundles need each other in a cycle: " + cycle);
    }
    state[bundle] = 1;
    path.push_back(bundle);
    if (const auto found = needs.find(bundle); found != needs.end()) {
      for (const std::string& need : found->second) self(self, need);
    }
    path.pop_back();
    state[bundle] = 2;
  };
  for (const auto& [bundle, list] : needs) visit(visit, bundle);
}

std::string ManifestText(const std::map<std::string, Bundle>& bundles, const Needs& needs) {
  Json list = Json::object();
  for (const auto& [path, bundle] : bundles) {
    Json names = Json::array();
    if (const auto found = needs.find(path); found != needs.end()) {
      for (const std::string& need : found->second)
        names.push_back(bundles.at(need).packed.fileName);
    }
    list[bundle.packed.fileName] = names;
  }
  return DumpJson(Json{{"bundles", list}});
}

void Write(const fs::path& path, std::string_view bytes) {
  if (!WriteFile(path, bytes)) Fail(fmt::format("{} cannot be written", path.string()));
}

// An archive entry: its name and its body.
using Entry = std::pair<std::string, std::string>;

void AddEntry(zip_t* archive, const Entry& entry) {
  const auto& [name, body] = entry;
  zip_source_t* source = zip_source_buffer(archive, body.data(), body.size(), 0);
  const zip_int64_t added =
      source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
  if (added < 0) {
    zip_source_free(source);
    zip_discard(archive);
    Fail("an entry cannot be added to a bundle");
  }
  zip_file_set_mtime(archive, static_cast<zip_uint64_t>(added), kEntryTime, 0);
}

// libzip writes an archive only to a file, so it is made in a scratch file and read back.
std::string ZipBytes(const std::vector<Entry>& entries) {
  const fs::path scratch =
      fs::temp_directory_path() /
      fmt::format("pack-bundles-{}-{}.zip", getpid(), reinterpret_cast<uintptr_t>(&entries));
  int error = 0;
  zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) Fail("a bundle archive cannot be made");
  for (const Entry& entry : entries) AddEntry(archive, entry);
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    Fail("a bundle archive cannot be written");
  }
  std::string bytes = ReadSource(scratch);
  fs::remove(scratch);
  return bytes;
}

// Gives the bundle the size and digest that the version list states for its file.
void Seal(PackedBundle& packed, const std::string& bytes) {
  packed.size = static_cast<int64_t>(bytes.size());
  packed.md5 = framework::AlgorTool::Md5(bytes);
}

PackedBundle ManifestBundle() {
  const std::string contentPath(framework::GameConst::kAbIndex);
  return {.contentPath = contentPath,
          .fileName = LoadHelper::AbNameWithExtention(LoadHelper::PathToAbName(contentPath)),
          .assets = {"AssetBundleManifest"}};
}

// One line a bundle, "name|md5|size" with the name bare of its ending, mixed with the key.
std::string VersionList(const std::vector<PackedBundle>& bundles, const std::string& mixKey) {
  std::string list;
  for (const PackedBundle& bundle : bundles) {
    const std::string bare = bundle.fileName.substr(0, bundle.fileName.size() - 3);
    list += fmt::format("{}|{}|{}\n", bare, bundle.md5, bundle.size);
  }
  framework::MixTool::StreamMixByteData(list, mixKey);
  return list;
}

}  // namespace

std::string BuildBundleFile(const std::vector<PackedAsset>& assets) {
  Json index = Json::array();
  std::vector<Entry> entries;
  entries.reserve(assets.size() + 1);
  for (size_t each = 0; each < assets.size(); ++each) {
    const std::string entry = fmt::format("assets/{}", each);
    index.push_back({{"name", assets[each].name}, {"type", assets[each].type}, {"entry", entry}});
    entries.emplace_back(entry, assets[each].bytes);
  }
  entries.emplace_back("bundle.json", DumpJson(Json{{"assets", index}}));
  std::string header = "plinkora bundle 1";
  header.resize(framework::GameConst::kBundleOffset - 1, ' ');
  return header + "\n" + ZipBytes(entries);
}

PackResult PackBundles(const PackOptions& options) {
  if (!fs::is_directory(options.source)) Fail(options.source.string() + " is not a folder");
  if (options.mixKey.empty()) Fail("the mixing key is empty");
  std::map<std::string, Bundle> bundles;
  for (const auto& [type, row] : LoadConfigSheet::subAsset())
    CollectRow(options.source, row, bundles);
  const Needs needs = ReadDependencies(options.source, bundles);
  RefuseCycles(needs);

  PackResult result;
  std::vector<Entry> files;
  const auto pack = [&](PackedBundle packed, std::string bytes) {
    Seal(packed, bytes);
    result.bundles.push_back(std::move(packed));
    files.emplace_back(result.bundles.back().fileName, std::move(bytes));
  };
  for (const auto& [path, bundle] : bundles) pack(bundle.packed, BuildBundleFile(bundle.assets));
  pack(ManifestBundle(),
       BuildBundleFile({{"AssetBundleManifest", "manifest", ManifestText(bundles, needs)}}));
  const std::string list = VersionList(result.bundles, options.mixKey);
  result.versionFileName = LoadHelper::AbNameWithExtention(
      LoadHelper::EnMixAbName(std::string(framework::GameConst::kVersionName)));

  for (const auto& [name, bytes] : files) Write(options.output / name, bytes);
  Write(options.output / result.versionFileName, list);
  return result;
}

}  // namespace plinkora::tools
