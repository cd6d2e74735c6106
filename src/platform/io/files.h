#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plinkora {

// Safe on any thread.

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes beside the target and renames, so that a crash leaves the old file or the new one. Makes
// missing folders. On failure it logs a warning and leaves the old file.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
// Renames a damaged file to a free name ending in ".damaged", so that it is never overwritten.
bool SetFileAside(const std::filesystem::path& path);
// True for a name that cannot leave its folder: not empty, not "." or "..", no separator or NUL.
bool IsPlainFileName(std::string_view name);

}  // namespace plinkora
