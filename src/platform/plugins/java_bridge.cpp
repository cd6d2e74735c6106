/*
 * Finds a node by name and passes a Java message to its receivers, one after another, before
 * returning.
 */
#include "platform/plugins/java_bridge.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace plinkora {

void DeliverJavaMessage(std::string_view nodeName, std::string_view method,
                        const std::string& text) {
  const Node* node = World::Instance().Find(nodeName);
  // The caller hears nothing of a missing node: the message is logged and dropped.
  if (node == nullptr) {
    Log::Warning(fmt::format("no node \"{}\" to take the Java message {}", nodeName, method));
    return;
  }
  for (JavaMessageReceiver* receiver : node->GetComponents<JavaMessageReceiver>()) {
    receiver->OnJavaMessage(method, text);
  }
}

}  // namespace plinkora
