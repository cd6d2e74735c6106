/*
 * Compares each graphic's scale with the one stored a frame earlier, so BeginFrame must run once
 * before the calls to For.
 */
#include "platform/host/drawing/raster_scales.h"

#include <algorithm>
#include <cmath>

namespace plinkora {
namespace {

constexpr float kMinScale = 0.125f;
constexpr float kMaxScale = 4.f;

// Turning a node shakes the last digits of its scale.
bool IsSame(float a, float b) { return std::abs(a - b) < 1e-5f; }

}  // namespace

void RasterScales::BeginFrame(bool allStill) {
  // Graphics not asked about in a frame drop out here, so no stale pointer outlives the following
  // frame.
  previous_.swap(current_);
  current_.clear();
  allStill_ = allStill;
  unsettled_ = false;
}

float RasterScales::For(const Graphic& graphic, float shown) {
  if (IsSame(shown, 1.f)) return 1.f;
  const auto known = previous_.find(&graphic);
  const Scales before = known == previous_.end() ? Scales() : known->second;
  const bool still = allStill_ || IsSame(shown, before.shown);
  const float raster = still ? std::clamp(shown, kMinScale, kMaxScale) : before.raster;
  unsettled_ = unsettled_ || !still;
  current_[&graphic] = {shown, raster};
  return raster;
}

}  // namespace plinkora
