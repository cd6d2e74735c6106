#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/sprite_renderer.h"

namespace plinkora::framework {

// A number centred on its node, drawn with one child sprite for each character. The node's own
// sprite renderer gives the children their place in the drawing order.
class USpriteRendererText : public Component {
 public:
  // A text with anything but digits, "." and "," leaves the display as it is.
  void SetText(std::string text);

  void DeclareFields(Fields& fields) override;

  // By digit.
  std::vector<SpriteRef> mAllSprite;
  SpriteRef mPoint;
  SpriteRef mComma;
  // How far each character overlaps the one before it.
  float mGap = 0.f;

 private:
  int length() const { return static_cast<int>(mNumberArr.size()); }
  const SpriteRef& SpriteOf(char character) const;
  void AddCharacterNode();
  void SetSprites();
  void LayOut();

  std::string mNumberArr;
  // In pixels.
  float mTotalLen = 0.f;
};

}  // namespace plinkora::framework
