#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/data/text.h"

namespace plinkora::common {

struct HttpMethods {
  static constexpr const char* Get = "GET";
  static constexpr const char* Delete = "DELETE";
  static constexpr const char* Put = "PUT";
  static constexpr const char* Post = "POST";
  static constexpr const char* Options = "OPTIONS";
  static constexpr const char* Patch = "PATCH";
};

struct HttpStatusCodes {
  static constexpr int OK = 200;
  static constexpr int MultipleChoices = 300;
  static constexpr int MovedPermanently = 301;
  static constexpr int ResourceMoved = 302;
  static constexpr int SeeOther = 303;
  static constexpr int NotModified = 304;
  static constexpr int UseProxy = 305;
  static constexpr int SwitchProxy = 306;
  static constexpr int TemporaryRedirect = 307;
  static constexpr int PermanentRedirect = 308;
  static constexpr int BadRequest = 400;
  static constexpr int Unauthorized = 401;
  static constexpr int PaymentRequired = 402;
  static constexpr int Forbidden = 403;
  static constexpr int NotFound = 404;
  static constexpr int MethodNotAllowed = 405;
  static constexpr int NotAcceptable = 406;
  static constexpr int ProxyAuthenticationRequired = 407;
  static constexpr int RequestTimeout = 408;
  static constexpr int Conflict = 409;
  static constexpr int Gone = 410;
  static constexpr int TooManyRequests = 429;
  static constexpr int InternalServerError = 500;
  static constexpr int NotImplemented = 501;
  static constexpr int BadGateway = 502;
  static constexpr int ServiceUnavailable = 503;
  static constexpr int GatewayTimeout = 504;
};

inline constexpr const char* kContentTypeHeader = "Content-Type";
inline constexpr const char* kJsonContentType = "application/json";

// How one request is sent. The operations that change it chain.
class HttpRequestOptions {
 public:
  // The handlers this request asks for; with none, the client's default ones run.
  const TextList& HandlerNames() const { return handlerNames_; }
  HttpRequestOptions& UseHandler(const std::string& handlerName);
  HttpRequestOptions& UnuseHandler(const std::string& handlerName);
  HttpRequestOptions& WithoutHandlers();
  HttpRequestOptions& WithHandlers();
  HttpRequestOptions& AddHeader(std::string key, std::string value);
  // A copy that makes no choice of handlers.
  HttpRequestOptions Clone() const;

  std::string ResponeType;
  // JSON when empty.
  std::string ContentType;
  TextMap Headers;
  bool RequestWithoutHandlers = false;
  // In seconds.
  int Timeout = 30;

 private:
  TextList handlerNames_;
};

struct HttpRequest {
  HttpRequestOptions Options;
  OptionalText Body;
  // Absolute, with its query.
  std::string Url;
  std::string Method;
};

template <class TBody>
struct HttpOriginalResponse {
  int StatusCode = 0;
  // Why the request failed.
  std::string StatusMessage;
  TextMap Headers;
  std::optional<TBody> Body;
};

// Changes requests before they leave.
class IHttpRequestHandler {
 public:
  virtual ~IHttpRequestHandler() = default;

  // What requests and clients select it by.
  virtual std::string Name() const = 0;
  // Lower runs first.
  virtual int Order() const = 0;
  virtual void PrepareRequest(HttpRequest& request) = 0;
};

}  // namespace plinkora::common
