/*
 * Turns a sub type and module into a bundle file name, and that name into a path on disk.
 * GetAbFullName picks the folder from the sheet, PathToAbName normalises and hashes it, and
 * GetLoadPath then chooses between the patched and the built-in file. Three engine-owned caches
 * remember the steps. The packer must arrive at the same names, so any change to the normalising
 * or hashing makes existing bundles impossible to find.
 */
#include "framework/content/bundles/load_helper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "framework/content/bundles/game_path.h"
#include "framework/content/bundles/load_config_sheet.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/persist/algor_tool.h"
#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"
#include "platform/core/strings.h"

namespace plinkora::framework {
namespace {

// Hashes by plain text, hashed names by raw path, and full file names by module plus sub type. The
// caches have no lock, hence the main thread rule.
struct NameCaches {
  ExDictionary<std::string, std::string> sEnxAbDic;
  ExDictionary<std::string, std::string> sAbPathName;
  ExDictionary<std::string, std::string> sAbTypeName;
};

NameCaches& Caches() { return EngineOwned<NameCaches>(); }

// A dot at the very start names a hidden file, not an extension; a bundle path keeps its ending.
std::string CutExtension(std::string path) {
  if (path.ends_with(GameConst::kAbExtension)) return path;
  // Only the last ending goes: "main.node.json" becomes "main.node".
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && dot >= 1) path.erase(dot);
  return path;
}

// Backslashes become slashes first, so both kinds end as underscores: "UI\Main" and "ui/main" both
// give "ui_main". The lambda takes an unsigned char because tolower must not be given a negative
// value.
std::string Normalise(std::string path) {
  std::ranges::replace(path, '\\', '/');
  std::ranges::replace(path, '/', '_');
  std::ranges::transform(path, path.begin(),
                         [](unsigned char each) { return static_cast<char>(std::tolower(each)); });
  return path;
}

bool IsNameCharacter(char32_t each) {
  const auto isIn = [each](std::string_view allowed) {
    // The range check comes before the cast, which would otherwise cut U+0161 down to 0x61 and
    // accept it as "a".
    return each < 0x80 && allowed.find(static_cast<char>(each)) != std::string_view::npos;
  };
  return isIn(LoadHelper::kAllChar) || isIn(LoadHelper::kAllNumber) || isIn("_-.");
}

}  // namespace

// The key is the path as given, so two spellings of one folder take two entries that hold the same
// name.
std::string LoadHelper::PathToAbName(const std::string& path) {
  auto& cache = Caches().sAbPathName;
  if (const std::string* found = cache.Find(path)) return *found;
  return cache.Set(path, EnMixAbName(Normalise(CutExtension(path))));
}

std::string LoadHelper::EnMixAbName(const std::string& text) {
  auto& cache = Caches().sEnxAbDic;
  if (const std::string* found = cache.Find(text)) return *found;
  return cache.Set(text, AlgorTool::Md5(text));
}

std::string LoadHelper::AbNameWithExtention(std::string_view name) {
  return fmt::format("{}.{}", name, GameConst::kAbExtension);
}

std::string LoadHelper::GetAbFullName(AssetSubType type, const std::string& module) {
  // No sub type's name is the ending of another's, so joining the two strings cannot mix up two
  // pairs.
  const std::string key = module + std::string(AssetSubTypeName(type));
  auto& cache = Caches().sAbTypeName;
  if (const std::string* found = cache.Find(key)) return *found;
  const LoadConfigData& row = LoadConfigSheet::GetLoadData(type);
  // Module "Main" of UIModule leads to ui/modules/Main under the art root, hashed as
  // "assets_game_artres_ui_modules_main". In an AllFilesInOneBundle folder the module is left out,
  // so each module's entry holds the same file name.
  const std::string path = row.packType() == BundlePackType::AllFilesInOneBundle
                               ? row.assetPath()
                               : FileHelper::CombinePath({row.assetPath(), module});
  return cache.Set(key, AbNameWithExtention(PathToAbName(path)));
}

std::string LoadHelper::GetLoadPath(const std::string& bundleFileName) {
  std::string patch = GamePath::GetPatchPath(bundleFileName);
  // A check that fails counts as no patch and does not throw. The built-in path is returned
  // without checking that it exists.
  std::error_code error;
  return std::filesystem::is_regular_file(patch, error) ? patch
                                                        : GamePath::GetInterPath(bundleFileName);
}

// By character, not by byte: a letter of another script is one bad character, shown whole.
void LoadHelper::CheckName(std::string_view name) {
  // Capital letters are reported too, since the allowed set has only lower case. A bad character
  // that occurs twice is logged twice.
  for (const char32_t each : DecodeUtf8(name)) {
    if (IsNameCharacter(each)) continue;
    QLogger::Error(fmt::format("文件名字包含特殊字符|{}-->{}|", name, EncodeUtf8({&each, 1})));
  }
}

std::string LoadHelper::GetEditorAssetLoadPath(AssetSubType type, std::string_view bundleName) {
  return FileHelper::CombinePath({LoadConfigSheet::GetLoadData(type).assetPath(), bundleName});
}

void LoadHelper::ClearCache() {
  auto& caches = Caches();
  caches.sEnxAbDic.Clear();
  caches.sAbPathName.Clear();
  caches.sAbTypeName.Clear();
}

}  // namespace plinkora::framework
