/*
 * Holds the window controllers in one engine-owned cache, keyed by class name, and picks out those
 * that share a UI module. Controllers enter through Add and leave through Remove or Clear.
 */
#include "framework/ui/windows/window_factory_helper.h"

#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct WindowCache {
  ExDictionary<std::string, WindowRef> sCacheUIObj;
};

ExDictionary<std::string, WindowRef>& Cache() { return EngineOwned<WindowCache>().sCacheUIObj; }

}  // namespace

const ExDictionary<std::string, WindowRef>& WindowFactoryHelper::cacheObjs() { return Cache(); }

std::vector<WindowRef> WindowFactoryHelper::ListAll() {
  std::vector<WindowRef> windows;
  for (const auto& [name, window] : Cache()) windows.push_back(window);
  return windows;
}

void WindowFactoryHelper::Remove(const std::string& name) { Cache().Remove(name); }

std::vector<WindowRef> WindowFactoryHelper::FindModules(const BUController& window) {
  const std::string module = window.uiName();
  std::vector<WindowRef> windows = ListAll();
  std::erase_if(windows, [&](const WindowRef& other) { return other->uiName() != module; });
  return windows;
}

void WindowFactoryHelper::RemoveModules(const BUController& window) {
  // Gathered before the first removal: the list includes `window` itself if it is cached, and so
  // keeps it alive while its name is read.
  const std::vector<WindowRef> siblings = FindModules(window);
  Remove(window);
  for (const WindowRef& sibling : siblings) Remove(*sibling);
}

void WindowFactoryHelper::Clear() {
  // Guarded one by one, so a controller that throws does not stop the rest from being disposed of.
  for (const WindowRef& window : ListAll()) QLogger::Guard([&] { DisposeObj(*window); });
  Cache().Clear();
}

void WindowFactoryHelper::Add(const std::string& key, const WindowRef& window) {
  // Cached before OnBorn, so a hook that asks for its own class finds this controller.
  Cache().Add(key, window);
  window->OnBorn(key);
  if (const auto makeAgent = window->agentType()) window->agent = makeAgent();
}

}  // namespace plinkora::framework
