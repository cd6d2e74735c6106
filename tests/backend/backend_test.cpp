#include "backend/backend_test.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/plugins/stand_ins.h"

namespace plinkora::backend {

void BackendTest::SetUp() {
  AnswerAllWell();
  Restart();
}

void BackendTest::Restart(const std::string& backendUrl, std::string_view attribution) {
  // Doubled braces are literal ones to fmt. The sandbox address differs by its "Prod" folder, so a
  // request to it would show in the path.
  StartEngine(fmt::format(R"({{"backend": {{"url": "{0}", "sandboxUrl": "{0}Prod/"}},
                              "standIns": {{"attribution": "{1}"}}}})",
                          backendUrl, attribution));
  InstallStandIns();
  // Fixed values, because tests compare them literally within request bodies.
  Device::Instance().id = "dev";
  Device::Instance().appVersion = "1.2";
  started_.clear();
  client().OnInitialSuccessed.Subscribe(client(),
                                        [this](const std::string& id) { started_.push_back(id); });
}

void BackendTest::Init(const std::string& builtIn) {
  constexpr int kStartUpFrames = 12;
  TavoroGlobalBehaviour::Global().StartRoutine(client().Init("42", "app-key", builtIn));
  Step(kStartUpFrames);
}

void BackendTest::Skip(int seconds) {
  for (int second = 0; second < seconds; ++second) {
    // The answers under way are in before the next second is simulated, so real network time does
    // not eat into the simulated wait.
    WebClient::Instance().AwaitTransfers();
    host().engine().RunFrame(1.0);
  }
}

void BackendTest::AnswerAllWell() {
  Answer(kConfigPath, R"({"controlData":"remote","controlDataVersion":2})");
  Answer(kBindPath, R"({"accountId":"acct"})");
  Answer(kLoginPath, "{}");
  Answer(kReportPath, "{}");
  Answer(kUploadPath, "[]");
}

void BackendTest::Answer(const std::string& path, const std::string& data) {
  // `data` goes in as it stands and must itself be JSON: a text needs its own quotes.
  server_.Serve(path, fmt::format(R"({{"code":200,"isSuccessful":true,"data":{}}})", data));
}

Json BackendTest::Uploaded() const { return ParseJson(LastBody(kUploadPath)); }

std::vector<std::string> BackendTest::UploadedNames() const {
  std::vector<std::string> names;
  for (const Json& event : Uploaded()) names.push_back(event.at("eventName"));
  return names;
}

std::string BackendTest::Stored(const std::string& key) {
  return StoredSettings::Instance().GetString(key);
}

std::optional<std::string> BackendTest::CachedConfig() const {
  return ReadFile(dataDir() / "TavoroCoreConfigKey.dat");
}

std::string BackendTest::LoopbackUrl(int port) { return fmt::format("http://127.0.0.1:{}/", port); }

}  // namespace plinkora::backend
