/*
 * Serves replies over loopback with cpp-httplib, which listens on a thread of its own. A request
 * is recorded and matched to a handler under the lock, and its reply is then turned into a
 * response or a broken connection. The destructor releases the hanging requests before it joins
 * the thread, which could not end while they wait.
 */
#include "support/http_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace plinkora::test {

std::string ServedRequest::Header(std::string_view name) const {
  return WebResponse{.headers = headers}.Header(name).value_or("");
}

struct HttpServer::State {
  void Answer(const httplib::Request& in, httplib::Response& out) {
    const ServedRequest request{
        in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, in.body};
    // Record hands back a copy of the handler, which runs after the lock is released. A handler
    // may therefore call On or Requests, and replacing it meanwhile does no harm to the running
    // copy.
    const Reply reply = Record(request)(request);
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);

    if (reply.fault == Reply::Fault::Hang) {
      std::unique_lock lock(mutex);
      // Waiting gives up the lock, so other requests go on. A request that comes after the
      // notification sees the flag and does not sleep.
      stopped.wait(lock, [this] { return stopping; });
    }
    if (reply.fault == Reply::Fault::None) {
      out.body = reply.body;
    } else {
      // The response promises 100 bytes and the provider fails before giving one, so the
      // connection breaks. A hanging request ends this way too, once released.
      out.set_content_provider(100, "text/plain", [](auto&&...) { return false; });
    }
  }

  Handler Record(const ServedRequest& request) {
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    // The constructor sets "*" and nothing removes it, so a handler is always found.
    return handlers.at(handlers.contains(request.path) ? request.path : "*");
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Handler> handlers;
  std::vector<ServedRequest> requests;
};

HttpServer::HttpServer(int port) : state_(std::make_unique<State>()) {
  On("*", Reply{.status = 404});
  httplib::Server& server = state_->server;
  const httplib::Server::Handler answer = std::bind_front(&State::Answer, state_.get());
  server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer);
  server.Delete(".*", answer).Options(".*", answer);
  server.set_tcp_nodelay(true);
  // An idle connection would hold up the end of the test for seconds.
  server.set_keep_alive_max_count(1);

  // Both branches leave a negative port on failure, so one check serves them.
  if (port == 0)
    port = server.bind_to_any_port("127.0.0.1");
  else if (!server.bind_to_port("127.0.0.1", port))
    port = -1;
  if (port < 0) throw std::runtime_error("cannot listen on loopback");
  state_->port = port;
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  // A server that is stopped before it runs would never end.
  while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the lock, so that a request between testing the flag and falling asleep cannot
    // miss the notification.
    state_->stopping = true;
  }
  state_->stopped.notify_all();
  state_->server.stop();
  state_->thread.join();
}

int HttpServer::port() const { return state_->port; }

std::string HttpServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", port(), path);
}

void HttpServer::On(const std::string& path, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void HttpServer::On(const std::string& path, Reply reply) {
  On(path, Handler([reply = std::move(reply)](const ServedRequest&) { return reply; }));
}

std::vector<ServedRequest> HttpServer::Requests(std::string_view path) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<ServedRequest> matching = state_->requests;
  std::erase_if(matching, [path](const auto& each) { return !path.empty() && each.path != path; });
  return matching;
}

}  // namespace plinkora::test
