#pragma once

#include <string>
#include <string_view>

namespace plinkora {
class Image;
class Node;
}  // namespace plinkora

namespace plinkora::framework {

class UIUtil {
 public:
  // Lets the node's graphic, if it has one, catch the pointer.
  static void AddRaycastTarget(Node& node);
  // Whether the mouse, or on a phone the first finger, is over the UI.
  static bool IsTouchUI();

  // Rich-text tags. A colour is given as its hexadecimal digits, without the "#".
  static std::string WrapSize(int size, std::string_view text);
  static std::string WrapColor(std::string_view color, std::string_view text);
  static std::string WrapSizeAndColor(std::string_view text, std::string_view color, int size);

  static void SetAlpha(Image& image, float alpha);
};

}  // namespace plinkora::framework
