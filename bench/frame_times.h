#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/host/drawing/draw_list_builder.h"
#include "platform/host/headless_host.h"

namespace plinkora::bench {

// Times what a window does for each frame but painting it: the frame's update, and the building of
// its draw list, sprites and glyphs rasterised into the atlas included, and apart from that the
// same without the making of those pictures. A window skips the list when nothing has changed; this
// builds it every frame, so it never flatters.
class FrameTimes {
 public:
  explicit FrameTimes(HeadlessHost& host) : host_(host) {
    host.SetFrameListener([this](double updateSeconds) { Build(updateSeconds); });
  }
  ~FrameTimes() { host_.SetFrameListener({}); }
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  // Frames that run while this is false are still drawn, so that the atlas stays whole, but not
  // counted.
  void SetCounting(bool counting) { counting_ = counting; }
  void Clear() {
    frames_.clear();
    slowestUpdate_ = 0.0;
    slowestUnrastered_ = 0.0;
    mostDrawCalls_ = 0;
  }

  double Percentile(double share) const {
    if (frames_.empty()) return 0.0;
    std::vector<double> sorted = frames_;
    const auto rank = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1));
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(rank));
    return sorted[rank];
  }
  double Slowest() const { return frames_.empty() ? 0.0 : std::ranges::max(frames_); }
  size_t CountSlowerThan(double seconds) const {
    return static_cast<size_t>(
        std::ranges::count_if(frames_, [seconds](double each) { return each > seconds; }));
  }
  double SlowestUpdate() const { return slowestUpdate_; }
  double SlowestUnrastered() const { return slowestUnrastered_; }
  size_t count() const { return frames_.size(); }
  size_t mostDrawCalls() const { return mostDrawCalls_; }

 private:
  void Build(double updateSeconds) {
    const auto begun = std::chrono::steady_clock::now();
    const DrawList& list = builder_.BuildFrame();
    const std::chrono::duration<double> built = std::chrono::steady_clock::now() - begun;
    if (!counting_) return;
    frames_.push_back(updateSeconds + built.count());
    slowestUpdate_ = std::max(slowestUpdate_, updateSeconds);
    slowestUnrastered_ = std::max(slowestUnrastered_, frames_.back() - builder_.rasterSeconds());
    mostDrawCalls_ = std::max(mostDrawCalls_, list.batches.size());
  }

  HeadlessHost& host_;
  DrawListBuilder builder_;
  std::vector<double> frames_;
  double slowestUpdate_ = 0.0;
  double slowestUnrastered_ = 0.0;
  size_t mostDrawCalls_ = 0;
  bool counting_ = true;
};

}  // namespace plinkora::bench
