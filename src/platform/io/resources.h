#pragma once

#include "platform/io/asset_source.h"

namespace plinkora {

// The assets of the app package: texts/*.json or .txt, sprites/*.svg or .png, templates/*.json,
// clips/*.json, sounds/*.wav and fonts/*.otf.
class Resources final : public AssetSource {
 public:
  static Resources& Instance();

  // A copy of a template that must exist: throws an error naming the path when it does not.
  Node& Instantiate(std::string_view path, Node* parent = nullptr);

  std::optional<std::string> Read(AssetKind kind, std::string_view path) override;
};

}  // namespace plinkora
