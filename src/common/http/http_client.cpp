/*
 * Send settles the options, lets the selected handlers change the request and passes it to
 * RequestInternal, which the transport supplies. Handlers therefore see the request before the
 * transport adds anything of its own.
 */
#include "common/http/http_client.h"

#include <algorithm>
#include <exception>

namespace plinkora::common {

HttpClientAbstract::HttpClientAbstract(std::string userAgent, HttpRequestHandlers handlers,
                                       HttpRequestOptions requestOptions)
    : UserAgent(std::move(userAgent)),
      Handlers(std::move(handlers)),
      RequestOptions(std::move(requestOptions)) {
  // The default names are taken once, here. A handler added later does not join them until
  // SetDefaultHandlers names it.
  for (const auto& handler : Handlers) DefaultHandlerNames.push_back(handler->Name());
}

void HttpClientAbstract::AddHttpRequestHandler(std::shared_ptr<IHttpRequestHandler> handler) {
  Handlers.push_back(std::move(handler));
}

void HttpClientAbstract::SetDefaultHandlers(const TextList& handlerNames) {
  TextList distinct;
  for (const std::string& name : handlerNames) AddOnce(distinct, name);
  DefaultHandlerNames = std::move(distinct);
}

void HttpClientAbstract::PrepareRequest(HttpRequest& request) const {
  if (request.Options.RequestWithoutHandlers) return;
  const TextList& asked = request.Options.HandlerNames();
  const TextList names = asked.empty() ? DefaultHandlerNames : asked;

  // Sorting a copy leaves Handlers in the order of registration. Handlers with equal orders run in
  // that order, and a name without a registered handler is passed over.
  HttpRequestHandlers chain = Handlers;
  std::ranges::stable_sort(chain, {}, &IHttpRequestHandler::Order);
  for (const auto& handler : chain) {
    if (Contains(names, handler->Name())) handler->PrepareRequest(request);
  }
}

IHttpClient::Answer<std::string> HttpClientAbstract::Send(std::string method, std::string url,
                                                          OptionalText data,
                                                          OptionsOrHeaders options) {
  HttpRequest request{OptionsFor(std::move(options)), std::move(data), std::move(url),
                      std::move(method)};
  PrepareRequest(request);
  try {
    return RequestInternal(request);
  } catch (const std::exception& error) {
    // A body may hold a sign-in token, so only its size is logged.
    Logger().LogError(
        "Http request error, URL: {0}, Method: {1}, Body: ({2} bytes)\r Error message: {3}",
        request.Url, request.Method, request.Body ? request.Body->size() : 0, error.what());
    throw;
  }
}

HttpRequestOptions HttpClientAbstract::OptionsFor(OptionsOrHeaders options) const {
  // Options brought by the call are used whole, without the client's defaults. A call that passes
  // nothing also lands here, because an empty variant argument holds its first alternative, a
  // fresh HttpRequestOptions.
  if (auto* own = std::get_if<HttpRequestOptions>(&options)) return std::move(*own);
  HttpRequestOptions merged = RequestOptions.Clone();
  merged.Headers.SetAll(std::get<TextMap>(options));
  return merged;
}

}  // namespace plinkora::common
