/*
 * Finds the window position of a scene node and tells whether a tap there would reach it, so that
 * the bot uses only what a player could.
 */
#include "bot/pointer.h"

#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"
#include "platform/ui/selectable.h"

namespace plinkora::bot {

Vec2 CenterOf(const Node& node) {
  return Screen::Instance().WorldToScreen(node.WorldRect().center());
}

bool CanTap(const Node& node) {
  if (!node.activeInHierarchy() || node.InputBlockedInHierarchy()) return false;
  const auto* control = node.GetComponent<Selectable>();
  if (control && !control->interactable()) return false;
  const std::vector<Node*> hits = EventSystem::Instance().RaycastAll(CenterOf(node));
  // Only the front hit counts: a part of the node itself will do, while anything else in front
  // blocks the tap.
  return !hits.empty() && hits.front()->IsInside(node);
}

}  // namespace plinkora::bot
