#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/task.h"

namespace plinkora {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
  // Replaces a header of the same name, in any case.
  void SetHeader(std::string name, std::string value);

  std::string url;
  std::string method = "GET";
  WebHeaders headers;
  std::optional<std::string> body;
  // For the whole transfer, on the real-time clock; 0 is no limit.
  int timeoutSeconds = 30;
  // A longer reply is a connection error.
  size_t maxReplyBytes = size_t{8} << 20;
  // The share downloaded, from 0 to 1; called between frames' hooks, while the task is held.
  std::function<void(float)> onProgress;
};

enum class WebOutcome {
  Success,
  // No whole reply came, or the request was refused before it left.
  ConnectionError,
  // The reply's status is 400 or more.
  ProtocolError,
};

struct WebResponse {
  bool ok() const { return outcome == WebOutcome::Success; }
  // By name, in any case.
  std::optional<std::string> Header(std::string_view name) const;

  WebOutcome outcome = WebOutcome::ConnectionError;
  // 0 when no reply came.
  int status = 0;
  std::string reasonPhrase;
  // Why it failed; empty on success.
  std::string error;
  WebHeaders headers;
  std::string body;
};

// Whether the address starts with "http://" or "https://" and holds no control character.
bool IsWebAddress(std::string_view url);

// HTTP and HTTPS, and nothing else, redirects included. It never blocks a frame.
class WebClient {
 public:
  // Unless `loadAtOnce`, requests wait for a call to BeginLoading.
  explicit WebClient(bool loadAtOnce = true);
  ~WebClient();

  static WebClient& Instance();

  // Never throws, and completes on a later frame, never inside the call. Dropping the task aborts
  // the transfer.
  Task<WebResponse> Send(WebRequest request);
  int inFlight() const;

  // A step of the frame: moves the transfers on and completes those that are done.
  void Pump();
  // Loads libcurl on a thread of its own, unless that has begun.
  void BeginLoading();
  // For hosts that run faster than real time: blocks until every transfer is ready to complete or
  // has had one real second since it was sent.
  void AwaitTransfers();

 private:
  class Connections;
  class Transfer;

  // Whether the library has loaded, without waiting for it.
  bool Loaded();
  // Requests sent while it loaded wait for it, and then go out in the order they were sent.
  void StartWaiting();

  std::future<void> loading_;
  bool loaded_ = false;
  // Made for the first request: setting up TLS would otherwise slow every start.
  std::unique_ptr<Connections> connections_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace plinkora
