#pragma once

#include "platform/ui/graphic.h"

namespace plinkora::framework {

// Draws nothing, and catches every pointer in its rectangle.
class UEmptyGraphic : public HitArea {
 protected:
  void Awake() override { SetColor(kClear); }
};

}  // namespace plinkora::framework
