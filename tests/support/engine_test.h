#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/host/headless_host.h"
#include "platform/scene/node.h"
#include "support/temp_dir.h"

namespace plinkora::test {

// Runs each test in a real headless engine with an empty scene and a fresh data folder. The test
// fails if the engine has caught an exception that it did not own up to.
class EngineTest : public testing::Test {
 protected:
  // 2026-06-15T12:00:00Z.
  static constexpr int64_t kStartUtcMillis = 1'781'524'800'000;

  void SetUp() override { StartEngine(); }
  void TearDown() override { StopEngine(); }

  // `settingsJson` is laid over the package's settings. A running engine is stopped first; the
  // data folder stays, so this is also how a test restarts the app.
  void StartEngine(std::string_view settingsJson = "{}", int64_t utcMillis = kStartUtcMillis);
  void StopEngine();
  // The package that later starts read in place of the built one, so that a test may damage a
  // copy of it; an empty path goes back to the built one.
  void UsePackage(std::filesystem::path packageDir) { packageDir_ = std::move(packageDir); }

  HeadlessHost& host() { return *host_; }
  std::filesystem::path dataDir() const { return folder_.path() / "data"; }
  // A folder for the test's own files.
  const std::filesystem::path& scratchDir() const { return folder_.path(); }

  void Step(int frames = 1) { host_->Step(frames); }
  void Wait(double seconds) { host_->Wait(seconds); }

  // Instantiates a template given as text.
  static Node& Build(std::string_view templateJson, Node* parent = nullptr);
  // In window pixels.
  static Vec2 CenterOf(const Node& node);
  // Through the real pointer pipeline, whatever lies on top.
  void Tap(const Node& node) { host_->Tap(CenterOf(node)); }
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  // Whether any line since the engine started holds the text.
  bool Logged(std::string_view text) const;
  // Owns up to the exceptions that the engine has caught so far, and returns their number.
  int TakeCaughtExceptions();

 private:
  TempDir folder_;
  std::filesystem::path packageDir_;
  mutable std::mutex logMutex_;
  std::string log_;
  int expectedExceptions_ = 0;
  std::unique_ptr<HeadlessHost> host_;
};

}  // namespace plinkora::test
