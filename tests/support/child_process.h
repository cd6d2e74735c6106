#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace plinkora::test {

// A shell command running beside the test, which reads what it writes to standard output. It is
// told to end, and waited for, when this object goes.
class ChildProcess {
 public:
  // Begin the command with "exec" if signals are to reach the program and not the shell.
  explicit ChildProcess(const std::string& command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Both block. A line comes without its line feed, and is empty at the end of the output.
  std::string ReadLine();
  std::string ReadToEnd();
  void Signal(int signal) const;
  // The exit status, or 128 plus the signal that killed it.
  int Wait();

 private:
  pid_t id_ = 0;
  int output_ = -1;
};

// The build tree of the running tests; its programs are in "bin".
std::filesystem::path BuildDir();

}  // namespace plinkora::test
