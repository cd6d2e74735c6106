/*
 * Builds what a soak run needs: counts and seeds from the environment, a server of bad replies,
 * settings text and damaged copies of data. The backend's handler and its owner share one Chance,
 * whose lock covers both the choice of a reply and the counters. Sending happens outside that
 * lock, so a reply that hangs does not keep the other requests from being answered.
 */
#include "soak/soak.h"

#include <array>
#include <cstdlib>
#include <mutex>

#include <nlohmann/json.hpp>

#include "bot/bot.h"
#include "platform/core/json.h"
#include "platform/media/texture.h"

namespace plinkora::soak {

using test::Reply;

// Text that is not a number reads as 0, so it gives the short form too, as do 0 and negative
// numbers.
int Count(const char* variable, int shortForm) {
  const char* text = std::getenv(variable);
  const int count = text == nullptr ? 0 : std::atoi(text);
  return count > 0 ? count : shortForm;
}

// Neighbouring values land far apart: with a fallback of 5, the value 2 gives 5 + 2 * 7919 =
// 15843. The value 0 gives the fallback itself.
uint64_t Seed(uint64_t fallback) {
  const char* text = std::getenv("PLINKORA_SOAK_SEED");
  return text == nullptr ? fallback : fallback + std::strtoull(text, nullptr, 10) * 7919;
}

// Handlers run on the server's threads, so the generator is shared under a lock.
struct HostileBackend::Chance {
  // A request is counted before its reply is sent, so those that hang or are dropped count as
  // well.
  Reply Next(const test::ServedRequest& request) {
    const std::lock_guard lock(mutex);
    ++answered;
    return request.path.ends_with(".png") ? Avatar() : Pick();
  }

  // A picture cut short, or none at all.
  Reply Avatar() {
    if (random.Range(0, 2) == 0) return {.body = Garbage()};
    return {.body =
                png.substr(0, static_cast<size_t>(random.Range(0, static_cast<int>(png.size()))))};
  }

  Reply Pick() {
    // A hang holds a frame for a real second and a server thread for good, so there are few.
    const int roll = random.Range(0, 100);
    // Once the hangs are used up, a roll of 0 or 1 falls through to the dropped connection below.
    // The other bounds add up in the same way: a roll of 20 gives an error status, 40 gives
    // garbage and 70 a wrong shape.
    if (roll < 2 && hangs < kMostHangs) {
      ++hangs;
      return {.fault = Reply::Fault::Hang};
    }
    if (roll < 12) return {.status = 200, .body = "x", .fault = Reply::Fault::Reset};
    if (roll < 30) return {.status = kStatuses.at(random.Range(0, 4)), .body = Garbage()};
    if (roll < 55) return {.body = Garbage()};
    return {.body = WrongShape()};
  }

  std::string Garbage() {
    std::string bytes(static_cast<size_t>(random.Range(0, 300)), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 256));
    return bytes;
  }

  // Answers that parse, and then lie about their shape, their types or their sizes.
  std::string WrongShape() {
    static constexpr std::array kBodies{
        R"({"isSuccessful": true})",
        R"({"isSuccessful": true, "data": null})",
        R"({"isSuccessful": true, "data": []})",
        R"({"isSuccessful": true, "data": "text"})",
        R"({"isSuccessful": "yes", "data": {"accountId": 7}})",
        R"({"isSuccessful": true, "data": {"accountId": {"x": []}, "token": 1e400}})",
        R"({"isSuccessful": true, "data": [{"accountId": "1", "value": -99999999999999999999}]})",
        R"({"isSuccessful": false, "errorCode": "E", "message": null})",
        R"([1, 2, 3])",
        R"("just a string")",
        R"({"isSuccessful": true, "data": {"version": -1, "items": {"a": {"b": {"c": []}}}}})",
        R"({"isSuccessful": true, "data": {"accountId": "", "userName": "\u0000\ud800"}})",
    };
    // Leaderboard rows whose avatars are this server's to spoil.
    if (random.Range(0, 8) == 0) {
      // The address ends in ".png", so a client that fetches it comes back to Next and gets a
      // spoilt picture.
      const Json row{{"accountId", "1"},
                     {"userName", "a"},
                     {"value", 5},
                     {"headImageUrl", selfUrl + "avatar.png"}};
      return DumpJson({{"isSuccessful", true}, {"data", Json::array({row, row})}});
    }
    return kBodies.at(random.Range(0, static_cast<int>(kBodies.size())));
  }

  static constexpr std::array kStatuses{400, 404, 500, 503};
  static constexpr int kMostHangs = 3;
  std::mutex mutex;
  Random random;
  int answered = 0;
  int hangs = 0;
  std::string selfUrl;
  // Made on the main thread, as pictures are.
  std::string png;
};

// The fields are filled before the handler is set, so no request meets a Chance without its
// picture or address. The handler holds its own share of Chance because chance_ is destroyed
// before server_, whose threads may still be answering then.
HostileBackend::HostileBackend(uint64_t seed) : chance_(std::make_shared<Chance>()) {
  chance_->random = Random(seed);
  chance_->selfUrl = server_.Url();
  chance_->png = Texture(8, 8).EncodePng();
  server_.On("*", [chance = chance_](const test::ServedRequest& request) {
    return chance->Next(request);
  });
}

int HostileBackend::answered() const {
  const std::lock_guard lock(chance_->mutex);
  return chance_->answered;
}

std::string PlayerSettings(std::string_view attribution, std::string_view ads,
                           std::string_view backendUrl) {
  // The doubled braces round "url" make an object; a single pair would make an array of two
  // strings.
  return DumpJson({{"standIns", {{"attribution", attribution}, {"ads", ads}}},
                   {"backend", {{"url", backendUrl}}}});
}

std::string Damaged(const std::string& sound, bool cut, Random& random) {
  const int size = static_cast<int>(sound.size());
  if (size == 0) return sound;
  if (cut) return sound.substr(0, static_cast<size_t>(random.Range(0, size)));
  std::string bytes = sound;
  // The first place lies inside the data, so at least one byte is written. With 100 bytes, a start
  // at 40 and steps of 30 and 47, bytes 40 and 70 are replaced and 117 ends the loop.
  for (int at = random.Range(0, size); at < size; at += random.Range(1, 48))
    bytes[static_cast<size_t>(at)] = static_cast<char>(random.Range(0, 256));
  return bytes;
}

void PlayThreeMoves(HeadlessHost& host) {
  // The bot's seed is fixed and does not follow PLINKORA_SOAK_SEED.
  bot::Bot bot(host, {.seed = 5, .thinkSeconds = 0.0});
  bot.WaitForBoard();
  for (int move = 0; move < 3; ++move) bot.PlayMove();
}

}  // namespace plinkora::soak
