/*
 * Signs a request by reducing it to one canonical text and adding a keyed hash of that text as a
 * header. PrepareRequest drives the steps: it splits the URL, sorts the query, stamps the
 * identifying headers, picks those to be signed, hashes the body and signs the result. The
 * receiver can only confirm the signature by building the same text, so the order, letter case,
 * separators and escaping used here are all part of the protocol.
 */
#include "backend/transport/tavoro_signature_http_request_handler.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "backend/tavoro.h"
#include "platform/core/digest.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/io/app_settings.h"

namespace plinkora::backend {
namespace {

using common::TextMap;
using Signer = TavoroSignatureHttpRequestHandler;

constexpr const char* kHostHeader = "Host";
constexpr const char* kAppIdHeader = "X-Tavoro-AppId";
constexpr const char* kVersionHeader = "X-Tavoro-Version";
constexpr const char* kNonceHeader = "X-Tavoro-Nonce";
constexpr const char* kTimestampHeader = "X-Tavoro-Timestamp";
constexpr const char* kSignatureHeader = "X-Tavoro-Signature";
// Only these headers enter the signature. Others may be present on the request, but they are not
// covered by it.
constexpr std::array kSignableHeaders = {common::kContentTypeHeader,
                                         kHostHeader,
                                         kAppIdHeader,
                                         kVersionHeader,
                                         kNonceHeader,
                                         kTimestampHeader};

// Takes the front off `text`, up to the first of the `stops`.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  // The stop character stays on `text`, so callers can check what ended the part: "ab?c" with stop
  // "?" returns "ab" and leaves "?c". Without a stop, everything is taken.
  const std::string_view front = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(front.size());
  return front;
}

// Escapes what cannot stand in a URL at all, and leaves existing escapes alone.
std::string EscapePath(std::string_view path) {
  constexpr std::string_view kAllowedMarks = "%/:@!$&'()*+,;=[]";
  std::string escaped;
  for (const char& byte : path) {
    const std::string_view one(&byte, 1);
    escaped += kAllowedMarks.find(byte) == std::string_view::npos ? PercentEncode(one) : one;
  }
  return escaped;
}

// Sorts the pairs by name and gives a name without a value an empty one: "b=2&a" becomes "a=&b=2".
// Values are used as they stand in the URL, without decoding. A repeated name is refused, as the
// map holds one pair for each.
std::string CanonicalizeQuery(const std::string& query) {
  if (query.empty()) return "";
  std::map<std::string, std::string> pairs;
  for (const std::string& piece : Split(query, "&")) {
    const std::vector<std::string> parts = Split(piece, "=");
    const std::string pair = parts[0] + "=" + (parts.size() > 1 ? parts[1] : "");
    if (!pairs.emplace(parts[0], pair).second) {
      throw std::invalid_argument("the query has \"" + parts[0] + "\" twice");
    }
  }
  std::string canonical;
  for (const auto& [name, pair] : pairs) canonical += (canonical.empty() ? "" : "&") + pair;
  return canonical;
}

TextMap SignedHeaders(const TextMap& headers, const std::string& host) {
  TextMap chosen;
  for (const char* name : kSignableHeaders) {
    if (const std::string* value = headers.Find(name)) chosen.Add(name, *value);
  }
  chosen.Add(kHostHeader, host);
  return chosen;
}

// Both the header lines and the list of names are built from this, so they share one order. The
// multimap keeps names that differ only in case.
std::multimap<std::string, std::string> ByLowerCaseName(const TextMap& headers) {
  std::multimap<std::string, std::string> sorted;
  for (const auto& [name, value] : headers) sorted.emplace(ToLowerAscii(name), value);
  return sorted;
}

std::string CompressWhitespace(const std::string& text) {
  std::istringstream words(text);
  std::string compressed;
  for (std::string word; words >> word;) compressed += (compressed.empty() ? "" : " ") + word;
  return compressed;
}

}  // namespace

EndpointUri EndpointUri::Parse(std::string_view url) {
  const std::string_view scheme = TakeUntil(url, ":/?#");
  if (scheme.empty() || !url.starts_with("://")) {
    throw std::invalid_argument("the URL is not absolute");
  }
  url.remove_prefix(3);

  std::string_view authority = TakeUntil(url, "/?#");
  // The last "@" ends the user part, which is not signed.
  const size_t userEnd = authority.rfind('@');
  if (userEnd != std::string_view::npos) authority.remove_prefix(userEnd + 1);
  // The colons of an IPv6 address stand in brackets, and are not the port's.
  const size_t addressEnd = authority.starts_with('[') ? authority.find(']') : 0;
  // Cuts off the port: "Shop:8443" gives "Shop", put in lower case below. A bracketed address
  // keeps its brackets.
  const std::string_view host = authority.substr(0, authority.find(':', addressEnd));
  if (host.empty()) throw std::invalid_argument("the URL has no host");

  const std::string_view path = TakeUntil(url, "?#");
  // The leading "?" is removed, and a fragment is dropped.
  const std::string_view query = url.starts_with('?') ? TakeUntil(url, "#").substr(1) : "";
  return {ToLowerAscii(host), EscapePath(path), std::string(query)};
}

Signer::TavoroSignatureHttpRequestHandler(std::string appId, std::string appKey,
                                          std::string version)
    : appId_(std::move(appId)), appKey_(std::move(appKey)), version_(std::move(version)) {}

void Signer::PrepareRequest(common::HttpRequest& request) {
  // Parsing and query sorting can throw, and both come before the first change to the request, so
  // a refused URL leaves it as it was.
  const EndpointUri uri = EndpointUri::Parse(request.Url);
  const std::string query = CanonicalizeQuery(uri.query);
  // Must come before the headers are picked, or the stamped ones would be missing from the
  // signature.
  Stamp(request.Options);
  const TextMap headers = SignedHeaders(request.Options.Headers, uri.host);
  // An absent body becomes an empty one, so there is always something to hash and the request
  // holds exactly what was hashed.
  if (!request.Body) request.Body = "";

  const std::string canonical = CanonicalizeRequest(
      uri, ToLowerAscii(request.Method), query, CanonicalizeHeaderNames(headers),
      CanonicalizeHeaders(headers), ToHexString(Sha256(*request.Body), true));
  // The signature is never logged: with this text it would let anyone replay the request.
  Logger().LogDebug("canonicalizedRequest:{0}", canonical);
  request.Options.Headers.Add(kSignatureHeader, CreateSignature(kAlgorithm, appKey_, canonical));
}

void Signer::Stamp(common::HttpRequestOptions& options) const {
  // The default is written back to the options, so the content type there and the signed header
  // agree.
  if (options.ContentType.empty()) options.ContentType = common::kJsonContentType;
  options.Headers.Add(common::kContentTypeHeader, options.ContentType);
  options.Headers.Add(kAppIdHeader, appId_);
  options.Headers.Add(kVersionHeader, version_);
  options.Headers.Add(kTimestampHeader, std::to_string(Tavoro::Application().RemoteUtcTimestamp()));
  // A new value for each call, so two otherwise equal requests get different signatures.
  options.Headers.Add(kNonceHeader, NewGuid());
}

std::string Signer::CanonicalizeHeaders(const TextMap& headers) const {
  std::string lines;
  for (const auto& [name, value] : ByLowerCaseName(headers)) {
    lines += fmt::format("{}:{}\n", name, CompressWhitespace(value));
  }
  return lines;
}

std::string Signer::CanonicalizeHeaderNames(const TextMap& headers) {
  std::vector<std::string> names;
  for (const auto& [name, value] : ByLowerCaseName(headers)) names.push_back(name);
  return fmt::to_string(fmt::join(names, ";"));
}

std::string Signer::CanonicalizeRequest(const EndpointUri& endpointUri, std::string_view httpMethod,
                                        std::string_view queryParameters,
                                        std::string_view canonicalizedHeaderNames,
                                        std::string_view canonicalizedHeaders,
                                        std::string_view bodyHash) {
  // Each header line already ends in a line break, so with the one in this format an empty line
  // separates the headers from their names.
  return fmt::format("{}\n{}\n{}\n{}\n{}\n{}", httpMethod, CanonicalResourcePath(endpointUri),
                     queryParameters, canonicalizedHeaders, canonicalizedHeaderNames, bodyHash);
}

std::string Signer::CanonicalResourcePath(const EndpointUri& endpointUri) {
  // The path was escaped when parsed and is encoded again here, so "/a b" became "/a%20b" and is
  // signed as "/a%2520b". An escaped slash turns into "%252F", which the replacement in UrlEncode
  // does not touch, so only real slashes are restored.
  return endpointUri.path.empty() ? "/" : UrlEncode(endpointUri.path, true);
}

std::string Signer::UrlEncode(std::string_view data, bool isPath) {
  const std::string encoded = PercentEncode(data);
  return isPath ? ReplaceAll(ReplaceAll(encoded, "%2F", "/"), "%3A", ":") : encoded;
}

std::string Signer::ToHexString(std::string_view data, bool lowercase) {
  return lowercase ? ToHex(data) : ToUpperAscii(ToHex(data));
}

std::string Signer::ComputeKeyedHash(std::string_view algorithm, std::string_view key,
                                     std::string_view data) {
  if (algorithm != kAlgorithm) {
    throw std::invalid_argument(fmt::format("unknown keyed hash \"{}\"", algorithm));
  }
  return HmacSha256(key, data);
}

std::string Signer::CreateSignature(std::string_view algorithm, const std::string& key,
                                    std::string_view value) {
  // The key is the configured prefix followed by the app key, so changing that setting changes the
  // signatures. The 32-byte hash is sent as 64 lower-case hex digits.
  const std::string prefix = AppSettings::Instance().GetString("backend.signatureKeyPrefix");
  return ToHexString(ComputeKeyedHash(algorithm, prefix + key, value), true);
}

}  // namespace plinkora::backend
