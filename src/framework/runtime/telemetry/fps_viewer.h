#pragma once

#include <string_view>

#include "platform/core/handle.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace plinkora::framework {

// The frame rate in a corner of the window, above everything else, for a debug build (see
// VellixApp::AttachDebugInfo). It counts the frames of the host, drawn or not, over real time, so
// an idle board shows how rarely the app wakes.
class FpsViewer final : public Behaviour {
 public:
  static constexpr std::string_view kTemplate = "Debug/FpsViewer";
  // Short enough to follow a change, long enough to read.
  static constexpr double kSampleSeconds = 0.5;

  // Over the last whole sample; 0 before the first has ended.
  int fps() const { return fps_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Handle<Node> overlay_;
  Handle<Text> label_;
  double sampleStart_ = 0.0;
  int frames_ = 0;
  int fps_ = 0;
};

}  // namespace plinkora::framework
