#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/web_request.h"

namespace plinkora::test {

struct ServedRequest {
  // By name, in any case; empty when absent.
  std::string Header(std::string_view name) const;

  std::string method;
  // Decoded, without the query.
  std::string path;
  // As it came, with the query.
  std::string target;
  WebHeaders headers;
  std::string body;
};

struct Reply {
  enum class Fault {
    None,
    // Says nothing until the server is destroyed.
    Hang,
    // Promises a body and drops the connection instead.
    Reset,
  };

  int status = 200;
  std::string body;
  WebHeaders headers;
  Fault fault = Fault::None;
};

// A real HTTP server on loopback. A path with no handler gets 404. Handlers run on its threads.
class HttpServer {
 public:
  using Handler = std::function<Reply(const ServedRequest&)>;

  // Port 0 picks a free one.
  explicit HttpServer(int port = 0);
  ~HttpServer();

  int port() const;
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path = "/") const;

  // For every method. A later call replaces an earlier one; the path "*" catches all others.
  void On(const std::string& path, Handler handler);
  void On(const std::string& path, Reply reply);
  void Serve(const std::string& path, std::string body) {
    On(path, Reply{.body = std::move(body)});
  }

  // All so far, or those for one path.
  std::vector<ServedRequest> Requests(std::string_view path = {}) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace plinkora::test
