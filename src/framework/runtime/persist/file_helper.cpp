/*
 * Joins paths, copies or deletes files by extension, and reads whole files. The copy and the
 * delete share one listing step, which looks at a single folder level and matches on the extension
 * alone. Reading as text builds on reading as bytes, so both fail in the same way. The package
 * test works on resolved paths and answers false when they cannot be resolved.
 */
#include "framework/runtime/persist/file_helper.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "framework/runtime/core/string_builder_pool.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/text_encoding.h"
#include "platform/core/strings.h"
#include "platform/io/device.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPathCapacity = 256;

// The list is complete before the caller acts on it, so that files are not removed from a folder
// still being iterated.
std::vector<fs::path> MatchingFiles(const std::string& folder, const FilerPattern& pattern) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // "a.tar.gz" gives ".gz". Without a dot rfind returns npos, which min cuts to the name's
    // length, so the extension is empty instead of substr throwing.
    const std::string extension = name.substr(std::min(name.rfind('.'), name.size()));
    if (entry.is_regular_file() && pattern.Contains(extension)) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

FilerPattern::FilerPattern(std::string_view endings) : mAllPattern(Split(endings, "|")) {}

bool FilerPattern::Contains(std::string_view name) const {
  // Compares endings, so the piece "png" matches the extension ".png" with or without a dot in the
  // pattern.
  return std::ranges::any_of(mAllPattern,
                             [name](const std::string& ending) { return name.ends_with(ending); });
}

std::string FileHelper::CombinePath(std::initializer_list<std::string_view> parts) {
  std::string path = StringBuilderPool::Aquire(kPathCapacity);
  size_t partsLeft = parts.size();
  for (const std::string_view part : parts) {
    path += part;
    // The parts "a/", "b" and "c" give "a/b/c". An empty part still gets its slash, so "a", "" and
    // "b" give "a//b".
    if (--partsLeft > 0 && !part.ends_with('/')) path += '/';
  }
  return StringBuilderPool::GetString(std::move(path));
}

void FileHelper::CopyFileWithFormat(const std::string& source, const std::string& destination,
                                    const FilerPattern& pattern, bool overwrite) {
  if (!fs::is_directory(source)) {
    QLogger::Error("Can Not Found " + source);
    return;
  }
  for (const fs::path& file : MatchingFiles(source, pattern)) {
    // Without overwrite, a file that already exists at the destination throws and ends the loop;
    // the files copied before it stay.
    fs::copy_file(file, CombinePath({destination, file.filename().string()}),
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
  }
}

void FileHelper::DelFileWithFormat(const std::string& source, const FilerPattern& pattern) {
  // Unlike the copy, a missing folder is no error here, since there is nothing to delete.
  if (!fs::is_directory(source)) return;
  for (const fs::path& file : MatchingFiles(source, pattern)) fs::remove(file);
}

bool FileHelper::IsPackaged(const fs::path& path) {
  std::error_code error;
  // For a folder /pkg, the file /pkg/x/a.txt becomes "x/a.txt" and /other/a.txt becomes
  // "../other/a.txt". Comparing the first component, not the first characters, keeps a name such
  // as "..data" inside.
  const fs::path inside = fs::relative(path, Device::Instance().streamingAssetsDir, error);
  return !error && !inside.empty() && *inside.begin() != "..";
}

std::string FileHelper::ReadBytes(const fs::path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return std::move(*bytes);
}

std::string FileHelper::ReadText(const fs::path& path) { return DecodeMarkedText(ReadBytes(path)); }

}  // namespace plinkora::framework
