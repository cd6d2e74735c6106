#pragma once

#include <string_view>

#include "platform/core/json.h"
#include "platform/host/headless_host.h"
#include "platform/scene/node.h"

namespace plinkora::playtest {

// Carries out one line of the language that docs/playtest.md describes. The answer is
// {"ok":true,...} or {"ok":false,"error":"..."}; nothing is thrown.
Json Execute(HeadlessHost& host, std::string_view line);

// The first name of the path may lie anywhere in the scene; the shallowest node from which the rest
// of the path leads somewhere wins. Null when there is none.
Node* FindNode(std::string_view path);

}  // namespace plinkora::playtest
