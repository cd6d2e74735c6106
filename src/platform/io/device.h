#pragma once

#include <filesystem>
#include <string>

namespace plinkora {

enum class RuntimePlatform { Linux, Windows, Mac, WindowsEditor, MacEditor, Android, IPhone };
enum class Reachability { None, Carrier, LocalNetwork };

// Facts about the app and the machine it runs on. The host fills them in; a test may change them.
struct Device {
  static Device Detect(const std::filesystem::path& dataDir,
                       const std::filesystem::path& packageDir);
  static Device& Instance();

  RuntimePlatform platform = RuntimePlatform::Linux;
  std::string appVersion;
  std::string packageId;
  // Where the player's files go.
  std::filesystem::path dataDir;
  // The installed assets, and the folder among them whose files are read as they are.
  std::filesystem::path packageDir;
  std::filesystem::path streamingAssetsDir;

  // The same for as long as the data folder lives.
  std::string id;
  // What its user calls it.
  std::string name;
  // "Handheld", "Console", "Desktop" or "Unknown".
  std::string type;
  std::string model;
  std::string operatingSystem;
  std::string processorType;
  int memoryMegabytes = 0;
  // Empty and 0 where the host cannot tell.
  std::string graphicsDevice;
  std::string graphicsVendor;
  int graphicsMemoryMegabytes = 0;
  // As in "en", "US", "English" and "United States".
  std::string language;
  std::string region;
  std::string languageName;
  std::string regionName;
  // As in "Europe/Lisbon".
  std::string timeZone;
  Reachability reachability = Reachability::LocalNetwork;
};

}  // namespace plinkora
