/*
 * Chooses between the registered HTTP client and the engine's own transport, and remembers the
 * added handlers so that a client registered later receives them too.
 */
#include "backend/transport/http_utility.h"

#include <algorithm>

#include "common/http/http_transports.h"
#include "common/services/ioc_container.h"
#include "platform/core/engine_owned.h"

namespace plinkora::backend {
namespace {

struct Clients {
  common::LazyService<common::IHttpClient> registered;
  common::EngineWebRequestHttpClient fallback{"", {}, {}};
  common::HttpRequestHandlers handlers;
};

}  // namespace

common::IHttpClient& HttpUtility::HttpClient() {
  auto& [registered, fallback, handlers] = EngineOwned<Clients>();
  // Entered when the registered client is first found. Handlers added before that went to the
  // fallback, so they are replayed here.
  if (!registered.found() && registered.Find() != nullptr) {
    for (const auto& handler : handlers) registered.Find()->AddHttpRequestHandler(handler);
  }
  return registered.Or(fallback);
}

void HttpUtility::AddHttpRequestHandler(std::shared_ptr<common::IHttpRequestHandler> handler) {
  auto& handlers = EngineOwned<Clients>().handlers;
  if (!handler) return;
  if (std::ranges::count(handlers, handler->Name(), &common::IHttpRequestHandler::Name) > 0) return;
  // In this order, or a client that is found only now would get the handler twice.
  HttpClient().AddHttpRequestHandler(handler);
  handlers.push_back(std::move(handler));
}

}  // namespace plinkora::backend
