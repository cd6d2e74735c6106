/*
 * Compares the two HTTP clients, one on the engine's web requests and one general, against a small
 * server in the test. A call returns a task that makes progress only while the engine is stepped,
 * so the helpers step until it is done and then take either its result or its exception. What was
 * sent is read from the server's last request. Covered are the choice and order of handlers, the
 * merging of options, and where the clients differ on statuses and failures.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/http/http_transports.h"
#include "common/services/ioc_container.h"
#include "common/user/user_asset.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace plinkora::common {
namespace {

// Appends its name to the header "Ran".
class Stamp final : public IHttpRequestHandler {
 public:
  Stamp(std::string name, int order) : name_(std::move(name)), order_(order) {}

  std::string Name() const override { return name_; }
  int Order() const override { return order_; }
  // Builds the new value from the old one before setting it, so after several handlers the header
  // spells out the order in which they ran.
  void PrepareRequest(HttpRequest& request) override {
    const std::string* before = request.Options.Headers.Find("Ran");
    request.Options.AddHeader("Ran", (before ? *before : "") + name_);
  }

 private:
  std::string name_;
  int order_;
};

// Fails before anything is sent, as a transport does with a request that it cannot make.
class Refusing final : public HttpClientAbstract {
 public:
  Refusing() : HttpClientAbstract("", {}, {}) {}

 private:
  // Throws in place of returning a task, which puts the failure before any request has left.
  Answer<std::string> RequestInternal(const HttpRequest& /*request*/) override {
    throw std::invalid_argument("no such host");
  }
};

class HttpClientTest : public test::EngineTest {
 protected:
  HttpClientTest() { server_.Serve("/", R"({"value":7})"); }

  // Rethrows what the call failed with, so tests can expect exceptions around it.
  HttpOriginalResponse<Asset> Finish(IHttpClient::Answer<Asset> call) {
    while (!call.done()) Step();
    return call.TakeResult();
  }
  // Finishes the call first; until then the server's last request may be an older one.
  test::ServedRequest Sent(IHttpClient::Answer<Asset> call) {
    Finish(std::move(call));
    return server_.Requests().back();
  }

  test::HttpServer server_;
  // Must stay below server_, because members are initialised in the order of their declaration and
  // this one asks the server for its address.
  const std::string url_ = server_.Url();
  EngineWebRequestHttpClient engine_{"", {}, {}};
  HttpClientDefault general_{"", {}, {}};
};

TEST_F(HttpClientTest, OnlySelectedHandlersRunInOrder) {
  EngineWebRequestHttpClient client(
      "", {std::make_shared<Stamp>("b", 2), std::make_shared<Stamp>("a", 1)}, {});
  // A handler added later is available by name but is not among the defaults, which are the ones
  // given to the constructor.
  client.AddHttpRequestHandler(std::make_shared<Stamp>("c", 1));
  const auto ran = [&](const HttpRequestOptions& options) {
    return Sent(client.Get<Asset>(url_, options)).Header("Ran");
  };

  EXPECT_EQ(ran({}), "ab");
  // Chosen handlers run by their order number, not in the order they were chosen: a and c have 1
  // and b has 2.
  EXPECT_EQ(ran(HttpRequestOptions().UseHandler("b").UseHandler("c").UseHandler("a")), "acb");
  // Choosing an unknown name still counts as a choice, so the defaults do not run. Taking back the
  // only choice, as two lines below, brings them back.
  EXPECT_EQ(ran(HttpRequestOptions().UseHandler("nobody")), "");
  EXPECT_EQ(ran(HttpRequestOptions().UseHandler("c").UnuseHandler("c")), "ab");
  EXPECT_EQ(ran(HttpRequestOptions().UseHandler("c").WithoutHandlers()), "");
  // Naming a handler twice runs it once.
  client.SetDefaultHandlers({"c", "c"});
  EXPECT_EQ(ran({}), "c");
}

TEST_F(HttpClientTest, ExtraHeadersLieOverTheDefaultOptions) {
  engine_.AddHttpRequestHandler(std::make_shared<Stamp>("a", 1));
  engine_.RequestOptions.AddHeader("A", "default").AddHeader("B", "default").UseHandler("a");

  // Passing a map of headers starts from the client's RequestOptions: A is kept and B is replaced.
  // The content type in the map has no effect, and the handler chosen in those options is not
  // taken along.
  const auto sent = Sent(engine_.Get<Asset>(url_, TextMap{{"B", "own"}, {"Content-Type", "x/y"}}));
  EXPECT_EQ(sent.Header("A"), "default");
  EXPECT_EQ(sent.Header("B"), "own");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  EXPECT_EQ(sent.Header("Ran"), "");
  // Without a map of headers, RequestOptions is not applied at all, so even A is missing.
  EXPECT_EQ(Sent(engine_.Get<Asset>(url_)).Header("A"), "");

  HttpRequestOptions plain;
  plain.ContentType = "text/plain";
  EXPECT_EQ(Sent(engine_.Post<Asset>(url_, "x", plain)).Header("Content-Type"), "text/plain");
  // The general client asks for JSON and also for the type of the body it sends.
  EXPECT_EQ(Sent(general_.Post<Asset>(url_, "x", plain)).Header("Accept"),
            "application/json, text/plain");
}

TEST_F(HttpClientTest, BothTransportsKeepTheMethodAndSendABodyWhereOneBelongs) {
  const std::pair<const char*, const char*> kBodyByMethod[] = {
      {"GET", ""}, {"DELETE", ""}, {"OPTIONS", ""}, {"POST", "{}"}, {"PUT", "{}"}, {"PATCH", "{}"},
  };
  // Goes through the common interface so that both clients face the same table. The body "{}" is
  // passed for each method, and GET, DELETE and OPTIONS must drop it.
  for (IHttpClient* client : std::initializer_list<IHttpClient*>{&engine_, &general_}) {
    for (const auto& [method, body] : kBodyByMethod) {
      const auto sent = Sent(client->Request<Asset>(method, url_, "{}"));
      EXPECT_EQ(sent.method, method);
      EXPECT_EQ(sent.body, body) << method;
    }
  }
  // The general client turns a method it does not know into GET.
  EXPECT_EQ(Sent(general_.Request<Asset>("BREW", url_, "{}")).method, "GET");
}

TEST_F(HttpClientTest, TheTransportsReportStatusesEachInItsOwnWay) {
  server_.On("/", test::Reply{.status = 201, .body = R"({"value":7})"});
  // The engine's client reports a 201 as 200, so callers cannot tell successful statuses apart.
  // The general one passes 201 on.
  EXPECT_EQ(Finish(engine_.Get<Asset>(url_)).StatusCode, 200);
  const auto created = Finish(general_.Get<Asset>(url_));
  EXPECT_EQ(created.StatusCode, 201);
  EXPECT_EQ(created.Body.value().Value, 7);

  server_.On("/", test::Reply{.status = 404, .body = "{}"});
  const auto missing = Finish(engine_.Get<Asset>(url_));
  EXPECT_EQ(missing.StatusCode, 404);
  // The engine's client gives no body for an error status, even though the server sent valid JSON.
  EXPECT_FALSE(missing.Body);
  EXPECT_EQ(Finish(general_.Get<Asset>(url_)).StatusMessage, "Not Found");

  server_.On("/", test::Reply{.fault = test::Reply::Fault::Reset});
  // For a broken connection the engine's client returns the status 0, while the general one
  // throws. Code that switches between them has to handle both.
  EXPECT_EQ(Finish(engine_.Get<Asset>(url_)).StatusCode, 0);
  EXPECT_THROW(Finish(general_.Get<Asset>(url_)), std::runtime_error);

  // A successful status with a body that is not JSON throws when it is decoded.
  server_.Serve("/", "<html>");
  EXPECT_THROW(Finish(engine_.Get<Asset>(url_)), std::runtime_error);
}

// A body may hold a sign-in token.
TEST_F(HttpClientTest, AFailedRequestIsLoggedWithoutItsBody) {
  // The client finds its logger through the container, so one has to be registered before the
  // request fails.
  IocContainer::SetContainer(std::make_unique<InjectorContainer>());
  IocContainer::Build();
  IocContainer::Register<ILogger, EngineLogger>("", LifeStyle::Transient);
  Refusing client;
  // The failure is held in the returned task and comes out only when the result is taken, which is
  // why this line stands outside the check for the exception.
  auto call = client.Post<Asset>("http://h/login", R"({"token":"secret"})");
  EXPECT_THROW(Finish(std::move(call)), std::invalid_argument);
  // The log gives the length in place of the text: {"token":"secret"} has 18 characters.
  EXPECT_TRUE(
      Logged("Http request error, URL: http://h/login, Method: POST, Body: (18 bytes)\r "
             "Error message: no such host"));
  EXPECT_FALSE(Logged("secret"));
}

}  // namespace
}  // namespace plinkora::common
