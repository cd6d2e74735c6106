#include "local-backend/server.h"

#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "common/http/http_request.h"
#include "local-backend/api.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"

namespace plinkora::local_backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kWorkerThreads = 4;
// A client that has been offline uploads all its waiting events at once.
constexpr size_t kMaxRequestBytes = size_t{64} << 20;

Call ToCall(const httplib::Request& request, int64_t nowMillis) {
  Call call{
      .method = request.method, .path = request.path, .body = request.body, .nowMillis = nowMillis};
  for (const auto& [name, value] : request.params) call.query.TryAdd(name, value);
  return call;
}

void Send(const Answer& answer, httplib::Response& response) {
  response.status = answer.status;
  response.set_content(answer.body, common::kJsonContentType);
}

// The library's default also lets a second server share the port, and split the calls with it.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

int Bind(httplib::Server& http, int port) {
  const int bound = port == 0 ? http.bind_to_any_port(kLoopback)
                              : (http.bind_to_port(kLoopback, port) ? port : -1);
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
  return bound;
}

}  // namespace

std::string BuiltInConfiguration() {
  const std::filesystem::path file = FindPackageDir() / "texts/data/4096.json";
  auto json = ReadFile(file);
  if (!json) throw std::runtime_error("cannot read " + file.string());
  return std::move(*json);
}

Server::Server(const ServerOptions& options)
    : api_(std::make_unique<Api>(options.dataDir, options.configJson)),
      http_(std::make_unique<httplib::Server>()) {
  Configure(options.utcMillis);
  port_ = Bind(*http_, options.port);
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop that comes before the listener runs would be missed.
  while (!http_->is_running()) std::this_thread::yield();
}

Server::~Server() {
  http_->stop();
  listener_.join();
}

void Server::Configure(const std::function<int64_t()>& utcMillis) {
  using httplib::Request;
  using httplib::Response;

  const httplib::Server::Handler serve = [this, utcMillis](const Request& request,
                                                           Response& response) {
    Send(api_->Handle(ToCall(request, utcMillis())), response);
  };
  // What the library refuses by itself gets an envelope too.
  const httplib::Server::Handler explain = [utcMillis](const Request&, Response& response) {
    if (!response.body.empty()) return;
    Send(Answer::Failure(response.status, "the request was refused", utcMillis()), response);
  };
  http_->Get(".*", serve).Post(".*", serve).set_error_handler(explain);

  http_->set_socket_options(AllowQuickRestart).set_tcp_nodelay(true);
  http_->set_payload_max_length(kMaxRequestBytes);
  // An idle connection would hold a worker, and the server's stop, for seconds.
  http_->set_keep_alive_max_count(1);
  http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
}

std::string Server::Url() const { return fmt::format("http://{}:{}/", kLoopback, port_); }

std::vector<std::string> Server::EventNames(const std::string& accountId) const {
  return api_->EventNames(accountId);
}

}  // namespace plinkora::local_backend
