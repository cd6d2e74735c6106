#pragma once

#include <cstddef>
#include <string>

#include "common/http/http_client.h"
#include "platform/core/json_limits.h"

namespace plinkora::common {

// Both transports refuse a longer or more crowded reply, so that decoding one fits within a frame:
// 512 KiB take some 10 ms on a busy machine. The largest real replies are a configuration, of some
// 15 KB, and a full leaderboard, of some 3,000 values.
inline constexpr size_t kMaxReplyBytes = size_t{512} << 10;
inline constexpr JsonLimits kReplyLimits{.maxMembers = 200, .maxValues = 10'000};

// The transport of the backend client. Any reply below status 400 reads as 200.
class EngineWebRequestHttpClient final : public HttpClientAbstract {
 public:
  using HttpClientAbstract::HttpClientAbstract;

 private:
  Answer<std::string> RequestInternal(const HttpRequest& request) override;
};

// A general transport: it asks for JSON, reports the true status and reads only 2xx replies. Its
// task fails when no reply comes.
class HttpClientDefault final : public HttpClientAbstract {
 public:
  using HttpClientAbstract::HttpClientAbstract;

  // A method that it does not know is sent as GET.
  static std::string MapMethod(const std::string& method);

 private:
  Answer<std::string> RequestInternal(const HttpRequest& request) override;
};

}  // namespace plinkora::common
