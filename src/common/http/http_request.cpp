/*
 * Implements the chaining changes to a request's options, which HttpClientAbstract reads when it
 * selects handlers and merges headers.
 */
#include "common/http/http_request.h"

#include <algorithm>

namespace plinkora::common {

HttpRequestOptions& HttpRequestOptions::UseHandler(const std::string& handlerName) {
  AddOnce(handlerNames_, handlerName);
  return *this;
}

HttpRequestOptions& HttpRequestOptions::UnuseHandler(const std::string& handlerName) {
  std::erase(handlerNames_, handlerName);
  return *this;
}

HttpRequestOptions& HttpRequestOptions::WithoutHandlers() {
  // Only the flag changes. The names from UseHandler stay listed, so WithHandlers brings the same
  // choice back.
  RequestWithoutHandlers = true;
  return *this;
}

HttpRequestOptions& HttpRequestOptions::WithHandlers() {
  RequestWithoutHandlers = false;
  return *this;
}

HttpRequestOptions& HttpRequestOptions::AddHeader(std::string key, std::string value) {
  Headers.Set(std::move(key), std::move(value));
  return *this;
}

HttpRequestOptions HttpRequestOptions::Clone() const {
  HttpRequestOptions clone = *this;
  // With no names and the flag off, PrepareRequest falls back to the client's default handlers.
  clone.handlerNames_.clear();
  return clone.WithHandlers();
}

}  // namespace plinkora::common
