#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/http/http_request.h"
#include "common/logging/logger.h"

namespace plinkora::backend {

// The envelope of every backend answer, without its payload.
struct TavoroHttpStatus {
  // The request got no whole reply: the device is offline, or the backend is down.
  static constexpr int kNoReply = 0;
  // The call raised an error, as it does for a reply that cannot be decoded.
  static constexpr int kCallFailed = -1;

  bool Succeeded() const { return Code == common::HttpStatusCodes::OK && IsSuccessful; }
  // Whether `Timestamp` can be a date at all.
  bool HasTimestamp() const;
  // The server's clock minus the device's local one, as of now.
  int64_t DeltaTimestamp() const;
  // The level to log this failure at. Playing offline is ordinary, and not worth a warning.
  common::LogLevel FailureLevel(common::LogLevel whenAnswered) const {
    return Code == kNoReply ? common::LogLevel::Information : whenAnswered;
  }

  // 200 for any reply below status 400, whatever the server wrote here; else the status, or one
  // of the two above.
  int Code = 0;
  bool IsSuccessful = false;
  // The server's, or the transport's error.
  std::string Message;
  // The server's clock in milliseconds since 1970.
  int64_t Timestamp = 0;
};

// TData is anything that common/data/json_mapping.h can read.
template <class TData>
struct TavoroHttpResponse : TavoroHttpStatus {
  static void MapJson(auto& self, auto& member) {
    member("code", self.Code);
    member("isSuccessful", self.IsSuccessful);
    member("message", self.Message);
    member("timestamp", self.Timestamp);
    member("data", self.Data);
  }

  // Absent when the call failed or the server sent none.
  std::optional<TData> Data;
};

}  // namespace plinkora::backend
