#pragma once

#include "platform/scene/node.h"

namespace plinkora::bot {

// In window pixels.
Vec2 CenterOf(const Node& node);

// Whether a tap on the node's centre would reach it now, and be heard.
bool CanTap(const Node& node);

}  // namespace plinkora::bot
