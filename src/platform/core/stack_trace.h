#pragma once

#include <string>

namespace plinkora {

// The innermost calls of this thread on one line, each as "at module+0xoffset", which addr2line
// turns into a file and a line. Safe on any thread.
std::string CurrentStackTrace();

}  // namespace plinkora
