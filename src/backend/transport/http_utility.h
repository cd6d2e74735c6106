#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "backend/transport/tavoro_http_response.h"
#include "common/http/http_client.h"
#include "platform/core/task.h"

namespace plinkora::backend {

// The one road to the backend. Its calls never fail: whatever goes wrong comes back as an envelope
// that is not successful, with the error as its message.
class HttpUtility {
 public:
  // The client in the service container, or the engine's transport while there is none.
  static common::IHttpClient& HttpClient();
  // Ignores a handler whose name is taken. A handler runs only for requests that name it, and the
  // calls below name none.
  static void AddHttpRequestHandler(std::shared_ptr<common::IHttpRequestHandler> handler);

  template <class TData>
  static Task<TavoroHttpResponse<TData>> Get(std::string url, common::TextMap headers = {}) {
    return Call<TData>(common::HttpMethods::Get, std::move(url), {}, std::move(headers));
  }
  template <class TData>
  static Task<TavoroHttpResponse<TData>> Post(std::string url, std::string data,
                                              common::TextMap headers = {}) {
    return Call<TData>(common::HttpMethods::Post, std::move(url), std::move(data),
                       std::move(headers));
  }

  template <class TData>
  static TavoroHttpResponse<TData> GetResponse(
      common::HttpOriginalResponse<TavoroHttpResponse<TData>> response) {
    auto envelope = std::move(response.Body).value_or(TavoroHttpResponse<TData>());
    envelope.Code = response.StatusCode;
    if (response.StatusCode != common::HttpStatusCodes::OK) {
      envelope.IsSuccessful = false;
      envelope.Message = std::move(response.StatusMessage);
    }
    return envelope;
  }

 private:
  template <class TData>
  static Task<TavoroHttpResponse<TData>> Call(std::string method, std::string url,
                                              common::OptionalText data, common::TextMap headers) {
    common::HttpOriginalResponse<TavoroHttpResponse<TData>> response;
    try {
      auto request = HttpClient().Request<TavoroHttpResponse<TData>>(
          std::move(method), std::move(url), std::move(data), std::move(headers));
      auto reply = co_await request;
      response = std::move(reply);
    } catch (const std::exception& error) {
      response.StatusCode = TavoroHttpStatus::kCallFailed;
      response.StatusMessage = error.what();
    }
    co_return GetResponse(std::move(response));
  }
};

}  // namespace plinkora::backend
