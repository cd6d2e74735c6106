/*
 * Builds file paths under two roots taken from the device: the writable data folder and the
 * streaming assets shipped with the app. Nothing is cached, so each call reads the device's
 * folders again.
 */
#include "framework/content/bundles/game_path.h"

#include <filesystem>
#include <system_error>

#include "platform/io/device.h"

namespace plinkora::framework {
namespace {

// The generic form uses forward slashes on every platform, which matches the "/" that the methods
// below append.
std::string Persistent() { return Device::Instance().dataDir.generic_string(); }
std::string Streaming() { return Device::Instance().streamingAssetsDir.generic_string(); }

}  // namespace

std::string GamePath::patchAssetsPath() { return Persistent() + "/res"; }
std::string GamePath::patchTempAssetsPath() { return Persistent() + "/restemp"; }
std::string GamePath::interAssetsPath() { return Streaming() + "/res"; }
std::string GamePath::GetPatchPath(const std::string& file) {
  return patchAssetsPath() + "/" + file;
}
std::string GamePath::GetInterPath(const std::string& file) {
  return interAssetsPath() + "/" + file;
}

std::string GamePath::GetPersistDataPath(const std::string& file) {
  return Persistent() + "/" + file;
}

// For "a.txt" this tries a.txt directly in the data folder, then answers with res/a.txt under the
// streaming assets, whether or not that one exists. With the error code, a failed check counts as
// no file instead of throwing.
std::string GamePath::GetLocalPath(const std::string& file) {
  std::string persistent = GetPersistDataPath(file);
  std::error_code error;
  return std::filesystem::is_regular_file(persistent, error) ? persistent : GetInterPath(file);
}

}  // namespace plinkora::framework
