#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/data/json_mapping.h"
#include "common/http/http_request.h"
#include "common/services/senbrel_base.h"
#include "platform/core/task.h"

namespace plinkora::common {

using HttpRequestHandlers = std::vector<std::shared_ptr<IHttpRequestHandler>>;

// One call for each method; the reply is decoded from JSON into TBody. An error status or a failed
// connection is an answer without a body. The task fails when a handler throws or the reply is no
// TBody.
class IHttpClient {
 public:
  // A call brings options of its own, or headers to lay over the client's default options.
  using OptionsOrHeaders = std::variant<HttpRequestOptions, TextMap>;
  template <class TBody>
  using Answer = Task<HttpOriginalResponse<TBody>>;

  virtual ~IHttpClient() = default;

  // The handler runs only for requests that name it.
  virtual void AddHttpRequestHandler(std::shared_ptr<IHttpRequestHandler> handler) = 0;

  template <class TBody>
  Answer<TBody> Options(std::string requestUrl, OptionsOrHeaders options = {}) {
    return Request<TBody>(HttpMethods::Options, std::move(requestUrl), {}, std::move(options));
  }
  template <class TBody>
  Answer<TBody> Get(std::string requestUrl, OptionsOrHeaders options = {}) {
    return Request<TBody>(HttpMethods::Get, std::move(requestUrl), {}, std::move(options));
  }
  template <class TBody>
  Answer<TBody> Delete(std::string requestUrl, OptionsOrHeaders options = {}) {
    return Request<TBody>(HttpMethods::Delete, std::move(requestUrl), {}, std::move(options));
  }
  template <class TBody>
  Answer<TBody> Post(std::string requestUrl, OptionalText data, OptionsOrHeaders options = {}) {
    return Request<TBody>(HttpMethods::Post, std::move(requestUrl), std::move(data),
                          std::move(options));
  }
  template <class TBody>
  Answer<TBody> Patch(std::string requestUrl, OptionalText data, OptionsOrHeaders options = {}) {
    return Request<TBody>(HttpMethods::Patch, std::move(requestUrl), std::move(data),
                          std::move(options));
  }
  template <class TBody>
  Answer<TBody> Request(std::string method, std::string requestUrl, OptionalText data,
                        OptionsOrHeaders options = {}) {
    auto call = Send(std::move(method), std::move(requestUrl), std::move(data), std::move(options));
    auto reply = co_await call;
    HttpOriginalResponse<TBody> response{reply.StatusCode, std::move(reply.StatusMessage),
                                         std::move(reply.Headers)};
    if (reply.Body) response.Body = FromJson<TBody>(*reply.Body);
    co_return response;
  }

 protected:
  // Answers with the reply's text.
  virtual Answer<std::string> Send(std::string method, std::string url, OptionalText data,
                                   OptionsOrHeaders options) = 0;
};

// Turns each call into an HttpRequest, lets the handlers change it and hands it to a transport.
class HttpClientAbstract : public SenbrelBase, public IHttpClient {
 public:
  // The handlers given here are the default ones.
  HttpClientAbstract(std::string userAgent, HttpRequestHandlers handlers,
                     HttpRequestOptions requestOptions);

  void AddHttpRequestHandler(std::shared_ptr<IHttpRequestHandler> handler) override;
  void SetDefaultHandlers(const TextList& handlerNames);
  void PrepareRequest(HttpRequest& request) const;

  std::string UserAgent;
  HttpRequestHandlers Handlers;
  HttpRequestOptions RequestOptions;
  // The handlers that run for a request that names none.
  TextList DefaultHandlerNames;

 protected:
  virtual Answer<std::string> RequestInternal(const HttpRequest& request) = 0;

 private:
  Answer<std::string> Send(std::string method, std::string url, OptionalText data,
                           OptionsOrHeaders options) final;
  HttpRequestOptions OptionsFor(OptionsOrHeaders options) const;
};

}  // namespace plinkora::common
