/*
 * Sends requests through WebClient to a local HTTP server and checks replies, refusals and
 * timeouts. Fetch sends one request and runs frames until its task is done; the last test holds
 * the tasks itself, to look at them between frames.
 */
#include "platform/io/web_request.h"

#include <memory>

#include "platform/core/engine_owned.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace plinkora {
namespace {

using test::Reply;

class Web : public test::EngineTest {
 protected:
  WebResponse Fetch(WebRequest request) {
    Task<WebResponse> task = WebClient::Instance().Send(std::move(request));
    // No request is finished when Send returns, not even one that will be refused; the answer
    // comes in a later frame.
    EXPECT_FALSE(task.done());
    while (!task.done()) Step();
    return task.TakeResult();
  }

  test::HttpServer server;
};

TEST_F(Web, SendsMethodHeadersAndBytesAndFollowsRedirects) {
  const std::string bytes("a\0b", 3);
  // A 307 redirect keeps method and body, so "/new" must see the PATCH and all three bytes, zero
  // byte included.
  server.On("/old", Reply{.status = 307, .headers = {{"Location", "/new"}}});
  server.On("/new", Reply{.status = 201, .body = bytes, .headers = {{"X-Answer", "yes"}}});
  const WebResponse response = Fetch(
      {.url = server.Url("/old"), .method = "PATCH", .headers = {{"X-Ask", "1"}}, .body = bytes});

  EXPECT_TRUE(response.ok());
  EXPECT_EQ(response.status, 201);
  EXPECT_EQ(response.body, bytes);
  // Header names are matched without regard to case.
  EXPECT_EQ(response.Header("x-answer"), "yes");
  const test::ServedRequest seen = server.Requests("/new").at(0);
  EXPECT_EQ(seen.method, "PATCH");
  EXPECT_EQ(seen.body, bytes);
  EXPECT_EQ(seen.Header("X-Ask"), "1");

  const WebResponse missing = Fetch({.url = server.Url("/missing")});
  EXPECT_EQ(missing.outcome, WebOutcome::ProtocolError);
  EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
}

TEST_F(Web, RefusesOrGivesUpOnWhatIsUnsafeOrBroken) {
  server.Serve("/fine", std::string(1000, 'x'));
  server.On("/local", Reply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  server.On("/hang", Reply{.fault = Reply::Fault::Hang});
  server.On("/reset", Reply{.fault = Reply::Fault::Reset});
  // Each request fails in its own way: a scheme that is not HTTP, asked for directly or by
  // redirect, line breaks in a header or method, a reply of 1000 bytes against a limit of 999, a
  // server that hangs, and a reset connection.
  const WebRequest kRequests[] = {
      {.url = "file:///etc/passwd"},
      {.url = server.Url("/local")},
      {.url = server.Url("/fine"), .headers = {{"Name", "a\r\nInjected: b"}}},
      {.url = server.Url("/fine"), .method = "GET / HTTP/1.1\r\n"},
      {.url = server.Url("/fine"), .maxReplyBytes = 999},
      {.url = server.Url("/hang"), .timeoutSeconds = 2},
      {.url = server.Url("/reset")},
  };
  for (const WebRequest& request : kRequests) {
    const WebResponse response = Fetch(request);
    EXPECT_EQ(response.outcome, WebOutcome::ConnectionError) << request.url;
    EXPECT_NE(response.error, "");
    EXPECT_EQ(response.body, "");
  }
  // Three requests name this path, but the two with line breaks are refused before they are sent.
  EXPECT_EQ(server.Requests("/fine").size(), 1);
}

// A window loads the web library only after its first frame; requests sent before then wait for
// it, and their time runs meanwhile. Its frames never wait for a transfer, as the headless host's
// do, so they are run here by hand.
TEST_F(Web, RequestsWaitForTheLibraryAndTimeOutWhileTheyWait) {
  server.Serve("/fine", "yes");
  // Takes the place of the engine's own client; given false, it holds requests back until
  // BeginLoading.
  WebClient& client = InstallEngineOwned(std::make_unique<WebClient>(false));
  const auto frames = [this](int count) {
    for (int frame = 0; frame < count; ++frame) host().engine().RunFrame(1.0);
  };
  Task<WebResponse> late = client.Send({.url = server.Url("/fine"), .timeoutSeconds = 2});
  Task<WebResponse> waiting = client.Send({.url = server.Url("/fine")});
  // Three frames of one second pass the limit of two, while the other request still has time left
  // under its default limit.
  frames(3);
  ASSERT_TRUE(late.done());
  EXPECT_EQ(late.TakeResult().error, "Request timeout");
  EXPECT_FALSE(waiting.done());
  EXPECT_TRUE(server.Requests("/fine").empty());

  client.BeginLoading();
  while (!waiting.done()) Step();
  EXPECT_EQ(waiting.TakeResult().body, "yes");
}

}  // namespace
}  // namespace plinkora
