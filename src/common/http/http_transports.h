#pragma once

#include <string>

#include "common/http/http_client.h"

namespace plinkora::common {

// The transport of the backend client. Any reply below status 400 reads as 200.
class EngineWebRequestHttpClient final : public HttpClientAbstract {
 public:
  using HttpClientAbstract::HttpClientAbstract;

 private:
  Answer<std::string> RequestInternal(const HttpRequest& request) override;
};

// A general transport: it asks for JSON, reports the true status and reads only 2xx replies. Its
// task fails when no reply comes.
class HttpClientDefault final : public HttpClientAbstract {
 public:
  using HttpClientAbstract::HttpClientAbstract;

  // A method that it does not know is sent as GET.
  static std::string MapMethod(const std::string& method);

 private:
  Answer<std::string> RequestInternal(const HttpRequest& request) override;
};

}  // namespace plinkora::common
