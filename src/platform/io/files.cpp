#include "platform/io/files.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace plinkora {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Flushed to the disk, or a power cut could leave the renamed file empty.
bool WriteAndFlush(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fdatasync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) return std::nullopt;
  // The music runs to megabytes: read at once into a string of the file's size, and go on in
  // chunks only if it has grown since.
  // A folder opens too, but has no size: reading it then fails below.
  std::error_code unknown;
  const uintmax_t size = fs::file_size(path, unknown);
  std::string bytes(unknown ? 0 : static_cast<size_t>(size), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  std::array<char, 16384> chunk;
  while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    bytes.append(chunk.data(), count);
  }
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);

  std::string beside = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(beside.data());
  const bool stored = descriptor >= 0 && WriteAndFlush(descriptor, bytes) &&
                      std::rename(beside.c_str(), path.c_str()) == 0;
  const std::error_code error(errno, std::generic_category());
  if (descriptor >= 0) close(descriptor);
  if (stored) return true;

  if (descriptor >= 0) fs::remove(beside, ignored);
  Log::Warning(fmt::format("cannot write {}: {}", path.string(), error.message()));
  return false;
}

bool SetFileAside(const fs::path& path) {
  std::error_code error;
  fs::path aside = path.string() + ".damaged";
  for (int n = 2; fs::exists(aside, error); ++n) {
    aside = fmt::format("{}.{}.damaged", path.string(), n);
  }
  fs::rename(path, aside, error);
  return !error;
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace plinkora
