#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "framework/content/bundles/asset_manager.h"
#include "framework/content/bundles/load_helper.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/persist/mix_tool.h"
#include "pack-bundles/bundle_packer.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "support/engine_test.h"

namespace plinkora::framework {

// An engine whose streaming assets lie in the test's own folder, with content packed into it by
// the real packer.
class ContentTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseOwnFolders();
  }

  // The data folder stays, as it would on a phone.
  void Restart(std::string_view settingsJson = "{}") {
    StartEngine(settingsJson);
    UseOwnFolders();
  }

  std::filesystem::path streamingRes() const { return scratchDir() / "streaming" / "res"; }
  std::filesystem::path patchRes() const { return dataDir() / "res"; }

  // A source file of the content folder `source`, as in ("thing/packed/hero/Hero.node.json", …).
  void Source(std::string_view source, const std::string& path, std::string_view bytes) {
    ASSERT_TRUE(WriteFile(scratchDir() / source / path, bytes));
  }
  tools::PackResult Pack(std::string_view source, const std::filesystem::path& output) {
    return tools::PackBundles({.source = scratchDir() / source,
                               .output = output,
                               .mixKey = MixTool::Instance().kDefaultBase64MixKey});
  }
  // Into the app's own bundles.
  tools::PackResult PackBuiltIn(std::string_view source) { return Pack(source, streamingRes()); }

  // Steps frames until the condition holds; HTTP on loopback needs a few.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 20000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }

  static std::string Bundle(AssetSubType type, const std::string& module) {
    return LoadHelper::GetAbFullName(type, module);
  }

 private:
  void UseOwnFolders() {
    VellixApp::OnSceneLoaded();
    Device::Instance().streamingAssetsDir = scratchDir() / "streaming";
    std::filesystem::create_directories(streamingRes());
  }
};

}  // namespace plinkora::framework
