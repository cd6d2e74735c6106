#pragma once

#include <string>
#include <string_view>

#include "common/http/http_request.h"
#include "common/services/senbrel_base.h"

namespace plinkora::backend {

// The parts of an absolute URL that a signature covers.
struct EndpointUri {
  // Throws std::invalid_argument unless the URL has a scheme and a host.
  static EndpointUri Parse(std::string_view url);

  // In lower case, without the port.
  std::string host;
  // Escaped, as it is sent.
  std::string path;
  // Without the "?".
  std::string query;
};

// Stamps a request with the app id, the version, the server's time and a nonce, and signs a
// canonical form of it with the app key.
class TavoroSignatureHttpRequestHandler : public common::SenbrelBase,
                                          public common::IHttpRequestHandler {
 public:
  static constexpr std::string_view kAlgorithm = "HMACSHA256";

  TavoroSignatureHttpRequestHandler(std::string appId, std::string appKey, std::string version);

  std::string Name() const override { return "TavoroSignature"; }
  int Order() const override { return 1000; }
  // Throws std::invalid_argument for a URL that is not absolute, a query that has a name twice, or
  // a request that already has "Host" or one of the headers it adds.
  void PrepareRequest(common::HttpRequest& request) override;

  virtual std::string CanonicalizeHeaders(const common::TextMap& headers) const;
  static std::string CanonicalizeHeaderNames(const common::TextMap& headers);
  static std::string CanonicalizeRequest(const EndpointUri& endpointUri,
                                         std::string_view httpMethod,
                                         std::string_view queryParameters,
                                         std::string_view canonicalizedHeaderNames,
                                         std::string_view canonicalizedHeaders,
                                         std::string_view bodyHash);
  static std::string CanonicalResourcePath(const EndpointUri& endpointUri);
  static std::string UrlEncode(std::string_view data, bool isPath);
  static std::string ToHexString(std::string_view data, bool lowercase);
  // Throws std::invalid_argument for any algorithm but kAlgorithm.
  static std::string ComputeKeyedHash(std::string_view algorithm, std::string_view key,
                                      std::string_view data);
  // The key is prefixed with the setting "backend.signatureKeyPrefix".
  static std::string CreateSignature(std::string_view algorithm, const std::string& key,
                                     std::string_view value);

 private:
  void Stamp(common::HttpRequestOptions& options) const;

  std::string appId_;
  std::string appKey_;
  std::string version_;
};

}  // namespace plinkora::backend
