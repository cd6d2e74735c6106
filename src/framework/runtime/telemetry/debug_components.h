#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace plinkora::framework {

// The places where a debug build hangs its tools. None of them does any work of its own.

class QCmdDebugger {};

// Marks the frame host of a build that shows debug information.
class FpsViewer : public Component {};

// The data of an on-screen list of exceptions.
class ExceptionLogWatcher : public Component {
 public:
  struct Style {
    int fontSize = 0;
    Color color = kBlack;
  };

  Style mStyle;
  Vec2 mPos{1.f, 1.f};
  std::vector<std::string> mException;
};

}  // namespace plinkora::framework
