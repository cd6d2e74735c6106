/*
 * Connects the app with the native side in both directions. Outgoing calls pass through
 * PluginManager to the adapter that it picks up at the Init event. Incoming texts are decoded by
 * PluginMessageHandler in two steps, first to a JSON object and then to a command, and an
 * advertising id found there is handed back to the adapter through the module.
 */
#include "framework/runtime/telemetry/plugin_manager.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "framework/runtime/telemetry/adapter_hub.h"
#include "framework/runtime/util/json_util.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace plinkora::framework {
namespace {

Json DecodeMessage(const std::string& text) {
  const std::optional<Json> message = TryParseJson(text);
  if (message && message->is_object()) return *message;
  if (!message) Log::Info("VB____Parse OC/Android Data ERROR " + text);
  return {{"cmd", PluginCmd::None}, {"result", ""}};
}

PluginCmd CommandOf(const Json& message) {
  const std::optional<std::string> text = MemberText(message, "cmd");
  // Both 2 and "2" give Idfa. An integer that names no enumerator, such as 99, passes through as
  // it is and matches no command.
  if (const auto code = ParseNumber<int32_t>(text.value_or(""))) return PluginCmd{*code};
  Log::Info("VB___Parse CMD Error " + (text ? *text + " is no integer" : "there is no \"cmd\""));
  return PluginCmd::None;
}

}  // namespace

PluginManager& ModuleHub::Plugin() { return Get<PluginManager>(); }

JavaObject PluginManager::curActivity() {
  if (sAndroidObj == JavaObject::Null) sAndroidObj = JavaBridge::Instance().CurrentActivity();
  return sAndroidObj;
}

void PluginManager::OnEvent(ModuleState state) {
  // The forwarding methods use mAdapter unchecked, so none may be called before this event. The
  // adapter belongs to AdapterHub's cache.
  if (state == ModuleState::Init) mAdapter = &AdapterHub::AndroidAdapter();
}

void PluginMessageHandler::OnReceiveAndroidMessage(const std::string& text) {
  const Json message = DecodeMessage(text);
  if (CommandOf(message) != PluginCmd::Idfa) return;
  if (const auto id = MemberText(message, "gaid")) {
    ModuleHub::Plugin().SetIdfa(*id);
  } else {
    Log::Info("VB___Parse CMD Error there is no \"gaid\"");
  }
}

void PluginMessageHandler::OnReceiveiOSMessage(const std::string& text) {
  // The result is dropped; decoding only serves to log malformed messages.
  CommandOf(DecodeMessage(text));
}

}  // namespace plinkora::framework
