#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/io/files.h"
#include "platform/io/resources.h"

namespace plinkora::test {

// The scene of gallery.json, which lies beside this file and is no part of the package.
inline Node& BuildGallery() {
  const auto json =
      ReadFile(std::filesystem::path(PLINKORA_TESTS_DIR) / "platform/host/gallery.json");
  return Template("gallery", json.value(), Resources::Instance()).Instantiate();
}

// The mean difference of two pictures of one size, per channel and from 0 to 255.
inline double MeanDifference(const Texture& a, const Texture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return 255.0;
  int64_t sum = 0;
  for (size_t i = 0; i < a.bytes().size(); ++i) sum += std::abs(a.bytes()[i] - b.bytes()[i]);
  return static_cast<double>(sum) / static_cast<double>(a.bytes().size());
}

}  // namespace plinkora::test
