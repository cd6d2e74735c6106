/*
 * Runs WebRequestManager against a test HTTP server and compares what the server received with
 * what the callbacks were given. Request puts an operation in the queue and the next Step sends
 * it, so body, headers and callbacks can still be chained on after Request returns. Settle then
 * steps the engine until the queue is empty, and the checks on the results follow.
 */
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/core/web_request_manager.h"
#include "framework/runtime/persist/file_helper.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "runtime_test.h"
#include "support/http_server.h"

namespace plinkora::framework {
namespace {

using test::Reply;
using testing::ElementsAre;

class WebRequestsTest : public RuntimeTest {
 protected:
  static WebRequestManager& Web() { return ModuleHub::Web(); }
  // Steps until the queue is empty, or gives up after a while.
  void Settle() {
    // The limit of 600 frames keeps a request that does not end from hanging the run. Giving up is
    // silent, so the checks after it have to notice what is missing.
    for (int frame = 0; frame < 600 && Web().requestCount() > 0; ++frame) Step();
  }
  VeGameAction<const std::string&> Collect() {
    return [this](const std::string& text) { texts.push_back(text); };
  }

  test::HttpServer server;
  std::vector<std::string> texts;
};

TEST_F(WebRequestsTest, AGetLeavesAtTheNextFrameWithTheDefaultAgent) {
  // The length is passed because the literal would otherwise end at its zero byte and lose the b.
  server.Serve("/plain", std::string("a\0b", 3));
  Web().Request(server.Url("/plain")).OnComplete(Collect());
  EXPECT_TRUE(server.Requests().empty());
  Settle();
  EXPECT_THAT(texts, ElementsAre(std::string("a\0b", 3))) << "the body is byte for byte";
  const auto requests = server.Requests("/plain");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].Header("User-Agent"), WebRequestOperation::kDefaultUserAgent);

  // A header set by the caller replaces the default agent. The path has two requests by then, so
  // back is this one.
  Web().Request(server.Url("/plain")).SetHeader({{"User-Agent", "tester/1"}, {"X-Id", "7"}});
  Settle();
  EXPECT_EQ(server.Requests("/plain").back().Header("User-Agent"), "tester/1");
  EXPECT_EQ(server.Requests("/plain").back().Header("X-Id"), "7");
}

TEST_F(WebRequestsTest, AnErrorStatusIsTriedThreeTimesAndThenAnsweredWithEmptyText) {
  server.On("/missing", Reply{.status = 404, .body = "not here"});
  std::vector<std::string> bytes;
  Web()
      .Request(server.Url("/missing"))
      .OnComplete(Collect())
      .OnComplete([&bytes](const std::string* body) { bytes.push_back(body ? *body : "null"); });
  Settle();
  // One answer for the whole request and not one for each try, and the body of the 404 is not
  // handed over.
  EXPECT_THAT(texts, ElementsAre(""));
  EXPECT_TRUE(bytes.empty()) << "only the text callback is called";
  EXPECT_EQ(server.Requests("/missing").size(), 3u);
  EXPECT_TRUE(Logged(server.Url("/missing")));
}

TEST_F(WebRequestsTest, ATransportFailureIsNoSuccess) {
  server.On("/reset", Reply{.body = "cut short", .fault = Reply::Fault::Reset});
  std::vector<std::string> bytes;
  // With a count of 1 there is no second try. The callback gets a null pointer on failure, which
  // it can tell from an empty body, and the part already sent is not passed on.
  Web().Request(server.Url("/reset")).SetCount(1).OnComplete([&bytes](const std::string* body) {
    bytes.push_back(body ? *body : "null");
  });
  Settle();
  EXPECT_THAT(bytes, ElementsAre("null"));
  EXPECT_EQ(server.Requests("/reset").size(), 1u);
}

TEST_F(WebRequestsTest, BodiesFormsAndJson) {
  server.Serve("*", "ok");
  // The kind of body set first wins, and the later one is logged and dropped: here a text after a
  // form, below a form after a text.
  Web()
      .Request(server.Url("/form"))
      .SetBody(WebForm{{{"name", "Ada Lovelace"}, {"n", "1"}}})
      .SetBody(std::string("ignored"));
  EXPECT_TRUE(Logged("已经设置了Form, 请不要使用Body"));
  Web().Request(server.Url("/raw")).SetBody(std::string("raw")).SetBody(WebForm{{{"a", "b"}}});
  EXPECT_TRUE(Logged("已经设置了Body, 请不要使用Form"));
  WebRequestOperation::TextMap fields;
  fields.Add("a", "1");
  fields.Add("b", "x\"é\n");
  Web().Request(server.Url("/json")).SetBody(fields, WebBodyKind::Json);
  Settle();

  // Looked up by path, so the order of arrival does not matter. The form writes a space as %20,
  // while JSON escapes the quote, the newline and the é. The JSON text is a raw string, so its
  // backslashes are real characters of the body.
  const std::pair<const char*, const char*> kBodies[] = {
      {"/form", "name=Ada%20Lovelace&n=1"},
      {"/raw", "raw"},
      {"/json", R"({"a":"1","b":"x\"\u00e9\n"})"},
  };
  for (const auto& [path, body] : kBodies) {
    const auto posts = server.Requests(path);
    ASSERT_EQ(posts.size(), 1u) << path;
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].body, body);
  }
}

TEST_F(WebRequestsTest, CancellingInACallbackSkipsAndRepeatsNothing) {
  server.Serve("/a", "a");
  server.Serve("/b", "b");
  server.Serve("/c", "c");
  // Declared before the callback that captures them and filled by the assignments below. Nothing
  // is sent until the first Step, so both are set when the callback runs.
  Handle<WebRequestOperation> second;
  Handle<WebRequestOperation> first;
  first = Web().Request(server.Url("/a")).OnComplete([&](const std::string& text) {
    texts.push_back(text);
    // This cancels the very request whose callback is running; it must not be called again, nor
    // upset the rest of the queue.
    Web().CancelRequest(first);
    Web().CancelRequest(second);
  });
  second = Web().Request(server.Url("/b")).OnComplete(Collect());
  Web().Request(server.Url("/c")).OnComplete(Collect());
  Settle();
  // The second may have finished in the frame before the first, or been cancelled by it.
  EXPECT_EQ(texts.front() == "a" ? 1 : 0, 1) << texts.front();
  EXPECT_EQ(std::ranges::count(texts, "a"), 1);
  // The third request is not cancelled, so removing its neighbours must not make the queue pass
  // over it.
  EXPECT_EQ(std::ranges::count(texts, "c"), 1);
  EXPECT_LE(std::ranges::count(texts, "b"), 1);
  EXPECT_EQ(Web().requestCount(), 0);
}

TEST_F(WebRequestsTest, AStaleHandleCancelsNothing) {
  server.Serve("/a", "a");
  const Handle<WebRequestOperation> stale = Web().Request(server.Url("/a"));
  Settle();
  EXPECT_FALSE(stale);
  Web().Request(server.Url("/a")).OnComplete(Collect());
  // The handle's own request is finished and released. The new one must stay in the queue, even if
  // it took over the same record.
  Web().CancelRequest(stale);
  EXPECT_EQ(Web().requestCount(), 1);
  Settle();
  EXPECT_THAT(texts, ElementsAre("a"));
}

TEST_F(WebRequestsTest, TwoHundredRequestsLeaveTogether) {
  server.Serve("/many", "m");
  constexpr int kRequests = 200;
  std::vector<WebRequestOperation*> operations;
  operations.reserve(kRequests);
  for (int index = 0; index < kRequests; ++index) {
    operations.push_back(&Web().Request(server.Url("/many")).OnComplete(Collect()));
  }
  Step();
  // One frame must be enough for all 200 to leave Prepare, so none may be held back for a later
  // frame.
  for (const auto* operation : operations) ASSERT_NE(operation->state, WebRequestState::Prepare);
  // Whether they all arrive soon is up to the test server's backlog, which is short.
}

TEST_F(WebRequestsTest, AnAddressIsNeverReadAsALocalFile) {
  const auto secret = scratchDir() / "secret.txt";
  // The file has to exist, or the empty answers below would say nothing about a refusal to read
  // it.
  ASSERT_TRUE(WriteFile(secret, "private"));
  for (const std::string& address : {secret.string(), "file://" + secret.string()}) {
    Web().Request(address).SetCount(1).OnComplete(Collect());
  }
  Web().RequestPackaged(secret.string()).OnComplete(Collect());
  Settle();
  EXPECT_THAT(texts, ElementsAre("", "", ""));

  const auto& streaming = Device::Instance().streamingAssetsDir;
  EXPECT_TRUE(FileHelper::IsPackaged(streaming / "res" / "a.mn"));
  // A plain comparison of prefixes would accept this path and the next. This one climbs out of the
  // folder through "..", and the other merely begins with the same text.
  EXPECT_FALSE(FileHelper::IsPackaged(streaming / ".." / "settings.json"));
  EXPECT_FALSE(FileHelper::IsPackaged(streaming.string() + "-other/a.mn"));
  EXPECT_FALSE(FileHelper::IsPackaged(secret));
}

TEST_F(WebRequestsTest, UndecodableBytesGiveNoTexture) {
  server.Serve("/image.png", "not a picture");
  std::vector<bool> textures;
  // The transfer succeeds and the decoding fails; the callback still comes once, with an empty
  // reference.
  Web().Request(server.Url("/image.png")).OnComplete([&textures](const TextureRef& texture) {
    textures.push_back(static_cast<bool>(texture));
  });
  Settle();
  EXPECT_THAT(textures, ElementsAre(false));
}

}  // namespace
}  // namespace plinkora::framework
