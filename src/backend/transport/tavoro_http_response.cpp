/*
 * Judges whether a reply's timestamp can be a date, and measures it against the device's clock.
 */
#include "backend/transport/tavoro_http_response.h"

#include "platform/core/clock.h"

namespace plinkora::backend {
namespace {

constexpr int64_t kYear10000Millis = 253'402'300'800'000;

}  // namespace

bool TavoroHttpStatus::HasTimestamp() const {
  // Zero, the field's default, means no timestamp.
  return Timestamp > 0 && Timestamp < kYear10000Millis;
}

int64_t TavoroHttpStatus::DeltaTimestamp() const {
  return (HasTimestamp() ? Timestamp : 0) - Clock::Instance().LocalMillis();
}

}  // namespace plinkora::backend
