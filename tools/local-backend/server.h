#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/clock.h"

namespace httplib {
class Server;
}

namespace plinkora::local_backend {

class Api;

// The game's built-in configuration, from the package beside the executable.
std::string BuiltInConfiguration();

struct ServerOptions {
  std::filesystem::path dataDir;
  // 0 picks a free one.
  int port = 0;
  // What "application/config" answers with.
  std::string configJson = BuiltInConfiguration();
  // Called on the server's threads.
  std::function<int64_t()> utcMillis = WallClock::System().utcMillis;
};

// Stands in for the backend service, on loopback only and for as long as it lives. It needs no
// engine, and a test may run one beside it.
class Server {
 public:
  // Throws std::runtime_error when the port is taken or the data folder is unusable.
  explicit Server(const ServerOptions& options);
  ~Server();

  int port() const { return port_; }
  // The value for the setting "backend.url".
  std::string Url() const;
  // Of the events that this account has uploaded, oldest first.
  std::vector<std::string> EventNames(const std::string& accountId) const;

 private:
  void Configure(const std::function<int64_t()>& utcMillis);

  std::unique_ptr<Api> api_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::thread listener_;
};

}  // namespace plinkora::local_backend
