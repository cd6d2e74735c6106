/*
 * Stateless helpers that pass simple requests on to a node's graphic, the event system or an
 * image, and wrap text in rich-text tags.
 */
#include "framework/ui/ui_util.h"

#include <fmt/format.h>

#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace plinkora::framework {

void UIUtil::AddRaycastTarget(Node& node) {
  if (auto* graphic = node.GetComponent<Graphic>()) graphic->SetRaycastTarget(true);
}

bool UIUtil::IsTouchUI() { return EventSystem::Instance().IsPointerOverUi(); }

std::string UIUtil::WrapSize(int size, std::string_view text) {
  return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string UIUtil::WrapColor(std::string_view color, std::string_view text) {
  return fmt::format("<color=#{0}>{1}</color>", color, text);
}

std::string UIUtil::WrapSizeAndColor(std::string_view text, std::string_view color, int size) {
  // The colour tag goes inside the size tag. The text is inserted as it stands, so tags already in
  // it are kept.
  return WrapSize(size, WrapColor(color, text));
}

void UIUtil::SetAlpha(Image& image, float alpha) { image.SetAlpha(alpha); }

}  // namespace plinkora::framework
