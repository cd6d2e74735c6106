/*
 * Collects facts about the app and the machine into one Device: from the app settings, uname,
 * sysconf, environment variables and a few system files. Most sources have a fallback, so a
 * missing variable or file gives a plain default and not an error. Detect is more than a query,
 * since it may write a new id into the data folder.
 */
#include "platform/io/device.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <string_view>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <langinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/core/engine_owned.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/io/app_settings.h"
#include "platform/io/files.h"

namespace plinkora {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one look the same to callers; a std::string must not be built
  // from null.
  return value ? value : "";
}

// Made up rather than read from the machine, so that it identifies a save and not a person.
std::string LoadOrMakeId(const fs::path& file) {
  constexpr size_t kDigits = 32;
  std::string id = ReadFile(file).value_or("");
  // Only exactly 32 lowercase hex digits are accepted. A file cut short, or one with a newline
  // added at its end, counts as no id and is replaced.
  if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos) {
    return id;
  }
  id = ReplaceAll(NewGuid(), "-", "");
  // If it cannot be kept it still serves for this run.
  std::ignore = WriteFile(file, id);
  return id;
}

// From a locale like "pt_BR.UTF-8".
std::pair<std::string, std::string> LanguageAndRegion() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    // "pt_BR.UTF-8" is cut at the dot to "pt_BR" and splits into "pt" and "BR". A value without a
    // region, such as "C.UTF-8", gives no pair, and the next variable is tried.
    const auto halves = Split(locale.substr(0, locale.find_first_of(".@")), "_");
    if (halves.size() == 2) return {halves[0], halves[1]};
  }
  return {"en", "US"};
}

std::string LanguageName(std::string_view code) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kNames{{
      {"de", "German"},
      {"en", "English"},
      {"es", "Spanish"},
      {"fr", "French"},
      {"id", "Indonesian"},
      {"it", "Italian"},
      {"ja", "Japanese"},
      {"ko", "Korean"},
      {"pt", "Portuguese"},
      {"ru", "Russian"},
      {"zh", "Chinese"},
  }};
  for (const auto& [known, name] : kNames) {
    if (known == code) return std::string(name);
  }
  return "Unknown";
}

// The system knows the names of the locales it has installed; for any other, the code must do.
std::string RegionName(const std::string& language, const std::string& region) {
  const std::string name = language + "_" + region + ".UTF-8";
  const locale_t locale = newlocale(LC_IDENTIFICATION_MASK, name.c_str(), nullptr);
  if (locale == nullptr) return region == "US" ? "United States" : region;
  // The text belongs to the locale, so it is copied before the locale is freed.
  std::string territory = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale);
  freelocale(locale);
  return territory;
}

std::string TimeZone() {
  if (std::string chosen = Environment("TZ"); !chosen.empty()) return chosen;
  std::error_code ignored;
  // A link to "/usr/share/zoneinfo/Europe/Lisbon" splits into "/usr/share/" and "Europe/Lisbon".
  // Where the file is no link, the target reads as empty and the answer is UTC.
  const auto pieces = Split(fs::read_symlink("/etc/localtime", ignored).string(), "zoneinfo/");
  return pieces.size() == 2 ? pieces[1] : "UTC";
}

}  // namespace

Device Device::Detect(const fs::path& dataDir, const fs::path& packageDir) {
  // Zeroed first, so that the names are empty strings if uname fails.
  utsname system{};
  uname(&system);
  const std::string product = ReadFile("/sys/class/dmi/id/product_name").value_or("PC");
  const auto [language, region] = LanguageAndRegion();
  // Members not named here, such as the graphics fields and reachability, keep their defaults from
  // the struct. Memory is pages times page size, shifted down to mebibytes: 4194304 pages of 4096
  // bytes are 2^34 bytes, which gives 16384.
  return {
      .appVersion = AppSettings::Instance().GetString("app.version"),
      .packageId = AppSettings::Instance().GetString("app.packageId"),
      .dataDir = dataDir,
      .packageDir = packageDir,
      .streamingAssetsDir = packageDir / "streaming",
      .id = LoadOrMakeId(dataDir / "device-id"),
      .name = system.nodename,
      .type = "Desktop",
      .model = std::string(Trim(product)),
      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
      .processorType = system.machine,
      .memoryMegabytes = static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20),
      .language = language,
      .region = region,
      .languageName = LanguageName(language),
      .regionName = RegionName(language, region),
      .timeZone = TimeZone(),
  };
}

Device& Device::Instance() { return Installed<Device>(); }

}  // namespace plinkora
