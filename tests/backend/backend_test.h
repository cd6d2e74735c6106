#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/tavoro.h"
#include "platform/core/json.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace plinkora::backend {

inline constexpr const char* kConfigPath = "/application/config";
inline constexpr const char* kBindPath = "/thirdPartyUser/bind";
inline constexpr const char* kIsBoundPath = "/thirdPartyUser/isBound";
inline constexpr const char* kLoginPath = "/account/appLogin";
inline constexpr const char* kReportPath = "/application/userInfo";
inline constexpr const char* kUploadPath = "/logEvent/logEvent";

// The real client against a server whose every answer a test can script. It starts out answering
// each call well, with the account "acct".
class BackendTest : public test::EngineTest {
 protected:
  static constexpr const char* kBuiltIn = R"({"controlData":"built-in","controlDataVersion":1})";

  void SetUp() override;

  // Starts the app anew on the same data folder, up to but without Init.
  void Restart(const std::string& backendUrl, std::string_view attribution = "silent");
  void Restart() { Restart(server_.Url()); }
  // Begins Init and runs the frames that it takes when every call is answered at once.
  void Init(const std::string& builtIn = kBuiltIn);
  // In one-second frames, for the long waits between retries. The wall clock stands still.
  void Skip(int seconds);
  template <class T>
  T Finish(Task<T> task) {
    while (!task.done()) Step();
    return task.TakeResult();
  }

  void AnswerAllWell();
  // A successful envelope around `data`, without a timestamp.
  void Answer(const std::string& path, const std::string& data);
  void Refuse(const std::string& path) { server_.On(path, test::Reply{.status = 503}); }
  size_t Count(std::string_view path) const { return server_.Requests(path).size(); }
  std::string LastBody(std::string_view path) const { return server_.Requests(path).back().body; }
  // The events of the last upload.
  Json Uploaded() const;
  std::vector<std::string> UploadedNames() const;

  static Tavoro& client() { return Tavoro::Application(); }
  // Through the client, which has delivered it by the time it returns.
  static void LogEvent(const std::string& name, common::EventParameters parameters = {}) {
    const Task<> logged = client().LogEvent(name, std::move(parameters));
    EXPECT_TRUE(logged.done()) << name;
  }
  static std::string Stored(const std::string& key);
  std::optional<std::string> CachedConfig() const;
  // A port that nothing listens on.
  static int FreePort() { return test::HttpServer().port(); }
  static std::string LoopbackUrl(int port);

  test::HttpServer server_;
  // What OnInitialSuccessed was raised with since the last restart.
  std::vector<std::string> started_;
};

}  // namespace plinkora::backend
