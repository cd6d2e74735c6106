/*
 * Starts and stops the headless engine around a test, and gathers its log under a lock, since
 * lines may come from other threads. Each start stops the running engine first, so a restart
 * within a test also checks for unexpected exceptions.
 */
#include "support/engine_test.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "platform/ui/screen.h"

namespace plinkora::test {

void EngineTest::StartEngine(std::string_view settingsJson, int64_t utcMillis) {
  StopEngine();
  const auto settingsFile = folder_.path() / "test-settings.json";
  // A failed write returns from here with no engine, as the old one is already gone.
  ASSERT_TRUE(WriteFile(settingsFile, settingsJson));
  host_ = std::make_unique<HeadlessHost>(EngineOptions{.dataDir = dataDir(),
                                                       .packageDir = packageDir_,
                                                       .settingsFiles = {settingsFile},
                                                       .seed = 1},
                                         utcMillis);

  log_.clear();
  expectedExceptions_ = 0;
  Log::Instance().SetThreshold(Severity::Silent);
  Log::Instance().SetListener([this](Severity, std::string_view line) {
    const std::lock_guard lock(logMutex_);
    log_.append(line).append("\n");
  });
}

void EngineTest::StopEngine() {
  if (!host_) return;
  const int unexpected = TakeCaughtExceptions();
  host_.reset();
  // Checked after the engine is gone, so that the printed log can include what it wrote while
  // shutting down.
  EXPECT_EQ(unexpected, 0) << "the engine caught an exception; its log:\n" << log_;
}

Node& EngineTest::Build(std::string_view templateJson, Node* parent) {
  return Template("test", templateJson, Resources::Instance()).Instantiate(parent);
}

Vec2 EngineTest::CenterOf(const Node& node) {
  return Screen::Instance().WorldToScreen(node.WorldRect().center());
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  host_->Press(from);
  // The last step lands exactly on the target: from 0 to 100 in 10 frames, the pointer moves to
  // 10, 20 and so on up to 100.
  for (int frame = 1; frame <= frames; ++frame) {
    host_->MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  host_->Release(to);
}

bool EngineTest::Logged(std::string_view text) const {
  const std::lock_guard lock(logMutex_);
  return log_.find(text) != std::string::npos;
}

int EngineTest::TakeCaughtExceptions() {
  const int caught = Log::Instance().exceptionCount();
  // With three caught in all and one owned up to earlier, this returns 2, and calling again
  // returns 0.
  return caught - std::exchange(expectedExceptions_, caught);
}

}  // namespace plinkora::test
