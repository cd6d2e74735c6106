// pack-bundles SOURCE OUTPUT: packs a content folder into bundle files, their manifest and the
// mixed version list that the patch server serves.

#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "pack-bundles/bundle_packer.h"
#include "platform/core/engine_owned.h"
#include "platform/core/json.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"

namespace {

// The app's own key, so that the app can read what is packed here.
std::string KeyFromSettings(const std::filesystem::path& settings) {
  const auto text = plinkora::ReadFile(settings);
  const auto json = text ? plinkora::TryParseJson(*text) : std::nullopt;
  const auto pointer = plinkora::Json::json_pointer("/framework/mixing/baseKey");
  if (!json || !json->contains(pointer)) return {};
  return (*json)[pointer].get<std::string>();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Packs a content folder into bundles, their manifest and the version list.");
  plinkora::tools::PackOptions options;
  std::filesystem::path settings = plinkora::FindPackageDir() / "settings.json";
  app.add_option("source", options.source, "the content folder")->required();
  app.add_option("output", options.output, "where the bundle files go")->required();
  app.add_option("--settings", settings, "the app's settings, for the mixing key");
  app.add_option("--mix-key", options.mixKey, "the mixing key itself");
  CLI11_PARSE(app, argc, argv);
  if (options.mixKey.empty()) options.mixKey = KeyFromSettings(settings);

  plinkora::InstanceRegistry registry;
  try {
    const auto result = plinkora::tools::PackBundles(options);
    for (const auto& bundle : result.bundles) {
      std::cout << fmt::format("{}  {}  {} bytes\n", bundle.fileName, bundle.contentPath,
                               bundle.size);
    }
    std::cout << fmt::format("{}  version list\n", result.versionFileName);
  } catch (const std::exception& error) {
    std::cerr << "pack-bundles: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
