/*
 * Checks the path of a backend request from HttpUtility through the signing handler to the server,
 * and of the reply back into an envelope with a code, a success flag, a message and data. Failures
 * come back as envelopes too, so callers need no exception handling for them. The signer is also
 * driven directly on hand-made requests, where the text it signs can be compared through the log.
 * One test fills a local backend to its limits to show that its largest reply is still accepted.
 */
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/backend_test.h"
#include "backend/transport/http_utility.h"
#include "backend/transport/tavoro_signature_http_request_handler.h"
#include "common/http/http_transports.h"
#include "local-backend/api.h"
#include "local-backend/server.h"
#include "platform/core/digest.h"
#include "platform/io/app_settings.h"

namespace plinkora::backend {
namespace {

using common::HttpRequest;
using Signer = TavoroSignatureHttpRequestHandler;
using TransportTest = BackendTest;

TEST_F(TransportTest, EveryOutcomeIsAnEnvelope) {
  // The rows show which source wins. The code comes from HTTP and not from the body, so a body
  // saying 500 still gives 200, and a 202 is reported as 200. Member names match in any case. A
  // 404 fails even if its body claims success, and data of the wrong type gives -1 with the place
  // of the error.
  const struct {
    test::Reply reply;
    int code;
    bool successful;
    const char* message;
  } kCases[] = {
      {{.body = R"({"code":500,"isSuccessful":true,"message":"odd"})"}, 200, true, "odd"},
      {{.status = 202, .body = R"({"ISSUCCESSFUL":true})"}, 200, true, ""},
      {{.body = "null"}, 200, false, ""},
      {{.status = 404, .body = R"({"isSuccessful":true})"}, 404, false, "HTTP/1.1 404 Not Found"},
      {{.body = R"({"data":[]})"}, -1, false, "data: expected an object, found array"},
  };
  for (const auto& each : kCases) {
    server_.On("/", each.reply);
    const auto answer = Finish(HttpUtility::Get<IsBoundDto>(server_.Url()));
    EXPECT_EQ(answer.Code, each.code) << each.reply.body;
    EXPECT_EQ(answer.IsSuccessful, each.successful) << each.reply.body;
    EXPECT_EQ(answer.Message, each.message);
  }
  // Nothing listens on this port, and a request that gets no reply at all has the code 0.
  EXPECT_EQ(Finish(HttpUtility::Get<IsBoundDto>(LoopbackUrl(FreePort()))).Code, 0);
}

// The local backend lets names and avatars grow only so long that its fullest leaderboard still
// passes the limits on what a reply may cost a frame.
TEST_F(TransportTest, TheFullestLeaderboardOfTheLocalBackendIsTaken) {
  constexpr int kPlayers = 500;
  // The longest name the backend accepts. The same name with one more letter, 257 in all, is
  // refused with 400 below, which proves that the rows really are the largest possible.
  const std::string longest(256, 'w');
  const auto bind = [](const std::string& account, const std::string& name) {
    return fmt::format(R"({{"accountId":"{0}","type":"Facebook","userId":"u","userName":"{1}",)"
                       R"("userHeader":"{1}"}})",
                       account, name);
  };
  // Reports the largest 64-bit score, so the number takes its full 19 digits in the reply.
  const auto report = [](const std::string& account) {
    return fmt::format(R"({{"accountId":"{}","assets":[{{"code":"2048_maxScore",)"
                       R"("value":9223372036854775807}}]}})",
                       account);
  };
  const std::filesystem::path data = scratchDir() / "backend";
  {
    // Calls the API directly, which spares a thousand requests over the network. The block ends
    // its life before the server opens the same directory.
    local_backend::Api api(data, local_backend::BuiltInConfiguration());
    const auto post = [&api](const char* path, const std::string& body) {
      return api.Handle({.method = "POST", .path = path, .body = body}).status;
    };
    ASSERT_EQ(post(kBindPath, bind("a", longest + "w")), 400);
    for (int player = 0; player < kPlayers; ++player) {
      // Pads the player's number with zeros to 32 characters, giving ids that are distinct and
      // equally long.
      const std::string account = fmt::format("{:032}", player);
      ASSERT_EQ(post(kBindPath, bind(account, longest)), 200);
      ASSERT_EQ(post(kReportPath, report(account)), 200);
    }
  }
  const local_backend::Server backend({.dataDir = data});
  const auto rows = Finish(HttpUtility::Get<std::vector<local_backend::Ranked>>(
      backend.Url() + "account/appDataLeaderboard?appId=1&code=2048_maxScore&desc=true"));
  EXPECT_TRUE(rows.Succeeded()) << rows.Message;
  // Falls back to an empty list when there is no data, so a rejected reply is shown as 0 against
  // 500 and does not end in an exception.
  EXPECT_EQ(rows.Data.value_or(std::vector<local_backend::Ranked>()).size(), size_t{kPlayers});
}

TEST_F(TransportTest, AClientFromTheContainerTakesOverWithEachHandlerOnce) {
  HttpUtility::AddHttpRequestHandler(std::make_shared<Signer>("first", "key", "1"));
  // The new client starts without handlers and only names the signature as a default, so the
  // signer it runs must be handed over by HttpUtility.
  const auto own = std::make_shared<common::HttpClientDefault>("", common::HttpRequestHandlers(),
                                                               common::HttpRequestOptions());
  own->SetDefaultHandlers({"TavoroSignature"});
  common::IocContainer::RegisterInstance<common::IHttpClient>(own);
  // Has the same handler name as the first signer and is therefore ignored, which the app id
  // "first" in the request confirms.
  HttpUtility::AddHttpRequestHandler(std::make_shared<Signer>("second", "key", "1"));

  Finish(HttpUtility::Get<IsBoundDto>(server_.Url()));
  EXPECT_EQ(server_.Requests().back().Header("X-Tavoro-AppId"), "first");

  // The signer refuses a repeated query key. The refusal becomes the code -1 and nothing is sent,
  // so the server still has seen one request.
  EXPECT_EQ(Finish(HttpUtility::Get<IsBoundDto>(server_.Url("/?a=1&a=2"))).Code, -1);
  EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(TransportTest, TheSignatureCoversTheCanonicalRequest) {
  // Packs the awkward cases into one URL. User, port and fragment are left out of the signed text
  // and the host is put in lower case. In the path, both %20 and a bare space end up as %2520. The
  // query is sorted by key: b=2=x is cut to b=2, %41 stays encoded, and c gains an empty value.
  HttpRequest request{.Body = "body",
                      .Url = "https://user@API.example.org:8443/Prod/a%20b c:d?b=2=x&a=%41&c#top",
                      .Method = "POST"};
  // Outer blanks are trimmed and the inner run of blank, tab and blank shrinks to one, leaving
  // "text/plain; x". The Accept header is absent from the signed list.
  request.Options.ContentType = " text/plain; \t x ";
  request.Options.AddHeader("Accept", "unsigned");
  Signer("42", "app-key", "0.6.1").PrepareRequest(request);

  const common::TextMap& headers = request.Options.Headers;
  // The nonce differs from request to request, so it is read back from the signed headers. The
  // timestamp is written out and relies on the fixture's clock.
  const std::string canonical =
      "post\n/Prod/a%2520b%2520c:d\na=%41&b=2&c=\n"
      "content-type:text/plain; x\nhost:api.example.org\nx-tavoro-appid:42\nx-tavoro-nonce:" +
      *headers.Find("X-Tavoro-Nonce") +
      "\nx-tavoro-timestamp:1781524800000\nx-tavoro-version:0.6.1\n\n"
      "content-type;host;x-tavoro-appid;x-tavoro-nonce;x-tavoro-timestamp;x-tavoro-version\n"
      "230d8358dc8e8890b4c58deeb62912ee2f20357ae92a5cc861b98e68fe31acb5";
  const std::string key =
      AppSettings::Instance().GetString("backend.signatureKeyPrefix") + "app-key";
  const std::string signature = *headers.Find("X-Tavoro-Signature");
  EXPECT_EQ(signature, ToHex(HmacSha256(key, canonical)));
  // The signed text may be logged to help find mismatches, but the signature and the key must
  // never appear there.
  EXPECT_TRUE(Logged("canonicalizedRequest:" + canonical));
  EXPECT_FALSE(Logged(signature));
  EXPECT_FALSE(Logged("app-key"));
}

TEST_F(TransportTest, TheSignerRefusesWhatItCannotSign) {
  Signer signer("42", "app-key", "0.6.1");
  // A relative URL, one without a host and one with a repeated query key have no canonical form
  // here, so signing throws.
  for (const char* url : {"/relative", "http:///no-host", "http://h/?a=1&a=2"}) {
    HttpRequest request{.Url = url};
    EXPECT_THROW(signer.PrepareRequest(request), std::invalid_argument) << url;
  }
  // The signer works out these headers itself. A value already present would compete with the
  // signed one, so it is refused and not overwritten.
  for (const char* header : {"Host", "Content-Type", "X-Tavoro-Nonce", "X-Tavoro-Signature"}) {
    HttpRequest request{.Url = "http://h"};
    request.Options.AddHeader(header, "taken");
    EXPECT_THROW(signer.PrepareRequest(request), std::invalid_argument) << header;
  }

  // The least a request can hold: the missing path is signed as "/", the missing query as an empty
  // line and the content type as application/json. An IPv6 host keeps its brackets but loses the
  // port.
  HttpRequest bare{.Url = "http://[::1]:80", .Method = "GET"};
  signer.PrepareRequest(bare);
  EXPECT_EQ(bare.Body, "");
  EXPECT_TRUE(Logged("get\n/\n\ncontent-type:application/json\nhost:[::1]\n"));
}

}  // namespace
}  // namespace plinkora::backend
