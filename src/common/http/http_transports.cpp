/*
 * Two transports turn an HttpRequest into a WebRequest, send it and translate the reply into a
 * response that holds either a body or a failure message. They share the building of the request
 * and the limits on the reply, and differ in how they report status, connection failures and
 * content headers.
 */
#include "common/http/http_transports.h"

#include <stdexcept>
#include <utility>

#include "platform/io/web_request.h"

namespace plinkora::common {
namespace {

using TextResponse = HttpOriginalResponse<std::string>;

std::string TakeBody(WebResponse& reply) {
  CheckJsonLimits(reply.body, kReplyLimits);
  return std::move(reply.body);
}

// A body given with GET, DELETE or OPTIONS is left out. The comparison is case-sensitive, so
// "post" sends none either, and MapMethod turns that same "post" into GET.
bool SendsBody(const HttpRequest& request) {
  const std::string& method = request.Method;
  return !IsEmpty(request.Body) && (method == HttpMethods::Post || method == HttpMethods::Put ||
                                    method == HttpMethods::Patch);
}

std::string ContentTypeOf(const HttpRequestOptions& options) {
  return options.ContentType.empty() ? kJsonContentType : options.ContentType;
}

WebRequest ToWebRequest(const HttpRequest& request) {
  WebRequest web{.url = request.Url,
                 .method = request.Method,
                 .timeoutSeconds = request.Options.Timeout,
                 .maxReplyBytes = kMaxReplyBytes};
  for (const auto& [name, value] : request.Options.Headers) web.SetHeader(name, value);
  if (SendsBody(request)) web.body = request.Body;
  return web;
}

// The request is taken by value so that the coroutine owns it; the caller's local is gone once
// RequestInternal returns its task.
Task<TextResponse> SendReportingOk(WebRequest request) {
  auto transfer = WebClient::Instance().Send(std::move(request));
  WebResponse reply = co_await transfer;
  TextResponse response;
  if (reply.ok()) {
    response.StatusCode = HttpStatusCodes::OK;
    response.Body = TakeBody(reply);
  } else {
    // A reply that broke off may have begun with 200, which must not read as a success.
    response.StatusCode = reply.outcome == WebOutcome::ProtocolError ? reply.status : 0;
    response.StatusMessage = std::move(reply.error);
  }
  co_return response;
}

Task<TextResponse> SendReportingStatus(WebRequest request) {
  auto transfer = WebClient::Instance().Send(std::move(request));
  WebResponse reply = co_await transfer;
  // Without a reply there is no status to report, so the task fails. A reply of 404 is no failure
  // here: it returns with its status and reason phrase, and no body.
  if (reply.outcome == WebOutcome::ConnectionError) throw std::runtime_error(reply.error);
  TextResponse response;
  response.StatusCode = reply.status;
  if (reply.status >= HttpStatusCodes::OK && reply.status < HttpStatusCodes::MultipleChoices) {
    response.Body = TakeBody(reply);
  } else {
    response.StatusMessage = std::move(reply.reasonPhrase);
  }
  co_return response;
}

}  // namespace

Task<TextResponse> EngineWebRequestHttpClient::RequestInternal(const HttpRequest& request) {
  WebRequest web = ToWebRequest(request);
  web.SetHeader(kContentTypeHeader, ContentTypeOf(request.Options));
  return SendReportingOk(std::move(web));
}

std::string HttpClientDefault::MapMethod(const std::string& method) {
  for (const char* known : {HttpMethods::Delete, HttpMethods::Options, HttpMethods::Patch,
                            HttpMethods::Put, HttpMethods::Post}) {
    if (method == known) return method;
  }
  return HttpMethods::Get;
}

Task<TextResponse> HttpClientDefault::RequestInternal(const HttpRequest& request) {
  const HttpRequestOptions& options = request.Options;
  WebRequest web = ToWebRequest(request);
  // ToWebRequest has already chosen the body by the method as given, so an unknown method goes out
  // as GET without one.
  web.method = MapMethod(request.Method);
  if (web.body) web.SetHeader(kContentTypeHeader, ContentTypeOf(options));

  std::string accepted = kJsonContentType;
  if (!options.ContentType.empty()) accepted += ", " + options.ContentType;
  // Accept is built up rather than replaced: a content type of "text/plain" and a caller's
  // "image/png" give "application/json, text/plain, image/png".
  if (const std::string* more = options.Headers.Find("Accept")) accepted += ", " + *more;
  web.SetHeader("Accept", accepted);
  return SendReportingStatus(std::move(web));
}

}  // namespace plinkora::common
