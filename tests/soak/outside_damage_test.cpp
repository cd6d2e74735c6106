#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bot/bot.h"
#include "local-backend/api.h"
#include "local-backend/server.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"
#include "play/play_test.h"
#include "soak/played_player.h"
#include "soak/soak.h"

namespace plinkora::soak {
namespace {

namespace fs = std::filesystem;

// A new player whose backend carries one of the six tables damaged: the game plays on the tables
// it accepts, and a table that it refuses is named in the log and replaced by the built-in six.
class TableDamageTest : public test::PlayTest {
 protected:
  // Opens what shows the gifts, the skins, the missions and the rewards, and goes back to the
  // board.
  void VisitTheScreensTheTablesFill() {
    bot::Bot bot(host(), {.seed = 6, .thinkSeconds = 0.0});
    for (const char* button : {"InKind", "Dollar", "Record"}) {
      Try(fmt::format("tap MainPop/TopBar/{}", button));
      Do("wait 1");
      bot.WaitForBoard();
    }
  }
};

TEST_F(TableDamageTest, ACutOrScrambledTableFallsBackToTheBuiltInOnes) {
  const Json config = ParseJson(local_backend::BuiltInConfiguration());
  const Json tables = ParseJson(config.at("controlData").get<std::string>());
  Random random(Seed(21));
  const int rounds = Count("PLINKORA_SOAK_TABLES", 1);
  int refused = 0;
  int taken = 0;
  for (int round = 0; round < rounds; ++round) {
    for (const char* name : {"config", "mission", "random", "skin", "end", "gift"}) {
      for (const bool cut : {true, false}) {
        Json carried = tables;
        carried[name] = Damaged(tables.at(name).get<std::string>(), cut, random);
        Json damaged = config;
        damaged["controlData"] = DumpJson(carried);
        const std::string what =
            fmt::format("{} {} in round {}", cut ? "cut" : "scrambled", name, round);
        SCOPED_TRACE(what);
        fs::remove_all(dataDir());
        const local_backend::Server backend(
            {.dataDir = scratchDir() / fmt::format("backend-{}-{}-{}", round, name, cut),
             .configJson = DumpJson(damaged)});
        try {
          Launch(PlayerSettings("campaign", "fill", backend.Url()));
          PlayThreeMoves(host());
          VisitTheScreensTheTablesFill();
        } catch (const std::exception& fault) {
          ADD_FAILURE() << what << ": " << fault.what();
        }
        if (Logged("Using the built-in tables")) {
          ++refused;
          EXPECT_TRUE(Logged(fmt::format("table \"{}\"", name))) << what;
        } else {
          ++taken;
        }
        EXPECT_EQ(Log::Instance().exceptionCount(), 0) << what;
        StopEngine();
        if (HasFailure()) return;
      }
    }
  }
  RecordProperty("refused", refused);
  RecordProperty("taken", taken);
  std::printf("tables: %d refused, %d taken as they came\n", refused, taken);
}

// The query of a request as the backend reads it.
common::TextMap QueryOf(std::string_view target) {
  common::TextMap query;
  const size_t mark = target.find('?');
  if (mark == std::string_view::npos) return query;
  const auto decode = [](std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '%' && at + 2 < text.size()) {
        plain += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
        at += 2;
      } else {
        plain += text[at] == '+' ? ' ' : text[at];
      }
    }
    return plain;
  };
  for (const std::string& pair : Split(target.substr(mark + 1), "&")) {
    const size_t equals = pair.find('=');
    query.TryAdd(decode(pair.substr(0, equals)),
                 equals == std::string::npos ? "" : decode(pair.substr(equals + 1)));
  }
  return query;
}

// A loopback backend that gives the local backend's own answers, but spoils those of one call.
class SpoilingBackend {
 public:
  SpoilingBackend(const fs::path& dataDir, std::string call, bool cut, uint64_t seed,
                  int64_t nowMillis)
      : nowMillis_(nowMillis),
        api_(dataDir, local_backend::BuiltInConfiguration()),
        call_(std::move(call)),
        cut_(cut),
        random_(seed) {
    server_.On("*", [this](const test::ServedRequest& request) { return Answer(request); });
  }

  std::string Url() const { return server_.Url(); }
  int spoiled() const {
    const std::lock_guard lock(mutex_);
    return spoiled_;
  }

 private:
  test::Reply Answer(const test::ServedRequest& request) {
    const local_backend::Answer answer = api_.Handle({.method = request.method,
                                                      .path = request.path,
                                                      .query = QueryOf(request.target),
                                                      .body = request.body,
                                                      .nowMillis = nowMillis_});
    if (!request.path.ends_with(call_)) return {.status = answer.status, .body = answer.body};
    const std::lock_guard lock(mutex_);
    ++spoiled_;
    return {.status = answer.status, .body = Damaged(answer.body, cut_, random_)};
  }

  const int64_t nowMillis_;
  local_backend::Api api_;
  const std::string call_;
  const bool cut_;
  mutable std::mutex mutex_;
  Random random_;
  int spoiled_ = 0;
  test::HttpServer server_;
};

// A player who has played against the backend meets one of its calls answered cut or scrambled:
// the game plays on, and neither its balances nor the configuration that it keeps are lost.
class AnswerDamageTest : public PlayedPlayerTest {};

TEST_F(AnswerDamageTest, EveryCallMayBeAnsweredCutOrScrambled) {
  const fs::path soundDir = scratchDir() / "sound";
  const std::string sound = KeepAPlayedPlayer(soundDir);
  const std::optional<std::string> soundCache = ReadFile(soundDir / kCache);
  ASSERT_TRUE(soundCache);

  const int rounds = Count("PLINKORA_SOAK_ANSWERS", 1);
  uint64_t seed = Seed(31);
  std::map<std::string, int> spoiled;
  for (int round = 0; round < rounds; ++round) {
    for (const char* call : {"/application/config", "/application/userInfo", "/thirdPartyUser/bind",
                             "/thirdPartyUser/isBound", "/account/appLogin",
                             "/account/appDataLeaderboard", "/logEvent/logEvent"}) {
      for (const bool cut : {true, false}) {
        const std::string what =
            fmt::format("{} answered {} in round {}", call, cut ? "cut" : "scrambled", round);
        SCOPED_TRACE(what);
        fs::remove_all(dataDir());
        fs::copy(soundDir, dataDir(), fs::copy_options::recursive);
        const SpoilingBackend backend(backendDir(), call, cut, ++seed, kStartUtcMillis);
        try {
          Launch(PlayerSettings("campaign", "fill", backend.Url()));
          EXPECT_EQ(Balances(), sound) << what;
          PlayThreeMoves(host());
          Try("tap MainPop/TopBar/RankBtn");
          Do("wait 1");
        } catch (const std::exception& fault) {
          ADD_FAILURE() << what << ": " << fault.what();
        }
        // A cut answer never parses, so it is always refused; a scrambled one may pass.
        const bool refused = Logged("Get config error");
        if (std::string_view(call) == "/application/config") {
          EXPECT_TRUE(refused || !cut) << "the cut configuration was not refused";
          if (refused) {
            EXPECT_EQ(ReadFile(dataDir() / kCache), soundCache) << "a refused answer was kept";
          }
        }
        EXPECT_EQ(Log::Instance().exceptionCount(), 0) << what;
        spoiled[call] += backend.spoiled();
        StopEngine();
        if (HasFailure()) return;
      }
    }
  }
  // A player bound by device makes every call but the app login, so each meets its damage.
  for (const auto& [call, count] : spoiled) {
    if (call != "/account/appLogin") {
      EXPECT_GE(count, 2 * rounds) << call;
    }
  }
  for (const auto& [call, count] : spoiled)
    std::printf("%s: %d answers spoiled\n", call.c_str(), count);
}

}  // namespace
}  // namespace plinkora::soak
