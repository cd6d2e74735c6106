#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/random.h"
#include "platform/host/headless_host.h"
#include "support/http_server.h"

// What the soak runs share: how long they run, the backends they play against and the settings
// that choose a player.
namespace plinkora::soak {

// The environment variable, when set to a positive number, stands in for the short form's count, so
// that the same test is the long form run by hand (docs/soak.md).
int Count(const char* variable, int shortForm);

// The seed of a run; PLINKORA_SOAK_SEED changes it, so that each long run meets new chances.
uint64_t Seed(uint64_t fallback);

// A loopback server that answers every path with chance's worst: garbage, wrong shapes, errors,
// a dropped connection, or now and then nothing at all.
class HostileBackend {
 public:
  explicit HostileBackend(uint64_t seed);

  // The value for the setting "backend.url".
  std::string Url() const { return server_.Url(); }
  int answered() const;

 private:
  struct Chance;

  test::HttpServer server_;
  std::shared_ptr<Chance> chance_;
};

// Settings laid over the package's: who the player is, how ads behave, where the backend is.
std::string PlayerSettings(std::string_view attribution, std::string_view ads,
                           std::string_view backendUrl);

// Cut at a random length short of the whole, or with bytes changed from a random place on.
std::string Damaged(const std::string& sound, bool cut, Random& random);

// Waits for the board, and then the bot shoots three times.
void PlayThreeMoves(HeadlessHost& host);

// An address on which nothing listens.
inline constexpr std::string_view kDeadBackend = "http://127.0.0.1:9/";

}  // namespace plinkora::soak
