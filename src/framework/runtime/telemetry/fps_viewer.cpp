#include "framework/runtime/telemetry/fps_viewer.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/io/resources.h"
#include "platform/scene/world.h"

namespace plinkora::framework {

void FpsViewer::Start() {
  Node& overlay = Resources::Instance().Instantiate(kTemplate);
  World::Instance().KeepAcrossScenes(overlay);
  overlay_ = overlay;
  label_ = overlay.At<Text>("Back/Label");
  sampleStart_ = Clock::Instance().realTime();
}

// A sample counts the frames from the one that starts it up to, not including, the one that ends
// it.
void FpsViewer::Update() {
  const double now = Clock::Instance().realTime();
  const double elapsed = now - sampleStart_;
  if (IsDue(sampleStart_ + kSampleSeconds, now)) {
    fps_ = static_cast<int>(std::lround(frames_ / elapsed));
    frames_ = 0;
    sampleStart_ = now;
    if (label_) label_->SetText(fmt::format("{} FPS", fps_));
  }
  ++frames_;
}

// The overlay lies outside the host's node, so that it is laid out as a canvas of its own.
void FpsViewer::OnDestroy() {
  if (overlay_) overlay_->Destroy();
}

}  // namespace plinkora::framework
