#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "backend/backend_test.h"
#include "backend/transport/http_utility.h"
#include "backend/transport/tavoro_signature_http_request_handler.h"
#include "common/http/http_transports.h"
#include "platform/core/digest.h"
#include "platform/io/app_settings.h"

namespace plinkora::backend {
namespace {

using common::HttpRequest;
using Signer = TavoroSignatureHttpRequestHandler;
using TransportTest = BackendTest;

TEST_F(TransportTest, EveryOutcomeIsAnEnvelope) {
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
  EXPECT_EQ(Finish(HttpUtility::Get<IsBoundDto>(LoopbackUrl(FreePort()))).Code, 0);
}

TEST_F(TransportTest, AClientFromTheContainerTakesOverWithEachHandlerOnce) {
  HttpUtility::AddHttpRequestHandler(std::make_shared<Signer>("first", "key", "1"));
  const auto own = std::make_shared<common::HttpClientDefault>("", common::HttpRequestHandlers(),
                                                               common::HttpRequestOptions());
  own->SetDefaultHandlers({"TavoroSignature"});
  common::IocContainer::RegisterInstance<common::IHttpClient>(own);
  HttpUtility::AddHttpRequestHandler(std::make_shared<Signer>("second", "key", "1"));

  Finish(HttpUtility::Get<IsBoundDto>(server_.Url()));
  EXPECT_EQ(server_.Requests().back().Header("X-Tavoro-AppId"), "first");

  EXPECT_EQ(Finish(HttpUtility::Get<IsBoundDto>(server_.Url("/?a=1&a=2"))).Code, -1);
  EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(TransportTest, TheSignatureCoversTheCanonicalRequest) {
  HttpRequest request{.Body = "body",
                      .Url = "https://user@API.example.org:8443/Prod/a%20b c:d?b=2=x&a=%41&c#top",
                      .Method = "POST"};
  request.Options.ContentType = " text/plain; \t x ";
  request.Options.AddHeader("Accept", "unsigned");
  Signer("42", "app-key", "0.6.1").PrepareRequest(request);

  const common::TextMap& headers = request.Options.Headers;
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
  EXPECT_TRUE(Logged("canonicalizedRequest:" + canonical));
  EXPECT_FALSE(Logged(signature));
  EXPECT_FALSE(Logged("app-key"));
}

TEST_F(TransportTest, TheSignerRefusesWhatItCannotSign) {
  Signer signer("42", "app-key", "0.6.1");
  for (const char* url : {"/relative", "http:///no-host", "http://h/?a=1&a=2"}) {
    HttpRequest request{.Url = url};
    EXPECT_THROW(signer.PrepareRequest(request), std::invalid_argument) << url;
  }
  for (const char* header : {"Host", "Content-Type", "X-Tavoro-Nonce", "X-Tavoro-Signature"}) {
    HttpRequest request{.Url = "http://h"};
    request.Options.AddHeader(header, "taken");
    EXPECT_THROW(signer.PrepareRequest(request), std::invalid_argument) << header;
  }

  HttpRequest bare{.Url = "http://[::1]:80", .Method = "GET"};
  signer.PrepareRequest(bare);
  EXPECT_EQ(bare.Body, "");
  EXPECT_TRUE(Logged("get\n/\n\ncontent-type:application/json\nhost:[::1]\n"));
}

}  // namespace
}  // namespace plinkora::backend
