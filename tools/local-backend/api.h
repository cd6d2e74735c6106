#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "common/data/text.h"
#include "local-backend/store.h"

namespace plinkora::local_backend {

struct Call {
  std::string method;
  // From the leading "/", without the query.
  std::string path;
  // Decoded.
  common::TextMap query;
  std::string body;
  // When it came, in milliseconds since 1970.
  int64_t nowMillis = 0;
};

struct Answer {
  static Answer Failure(int status, const std::string& message, int64_t nowMillis);

  int status;
  // The envelope.
  std::string body;
};

// The backend's calls, apart from HTTP. Safe on any thread.
class Api {
 public:
  // Throws std::runtime_error when `configJson` is no configuration or the folder is unusable.
  Api(const std::filesystem::path& dataDir, const std::string& configJson);

  // Never throws. A call that fails changes nothing.
  Answer Handle(const Call& call);
  common::TextList EventNames(const std::string& accountId);

 private:
  Answer Config(const Call& call);
  Answer Bind(const Call& call);
  Answer IsBound(const Call& call);
  Answer AppLogin(const Call& call);
  Answer UserInfo(const Call& call);
  Answer LogEvent(const Call& call);
  Answer Leaderboard(const Call& call);
  Answer Route(const Call& call);

  backend::TavoroCoreConfig config_;
  std::mutex mutex_;
  Store store_;
};

}  // namespace plinkora::local_backend
