/*
 * Runs a shell command by fork and exec, with its standard output on a pipe that the parent reads
 * byte by byte. Waiting sets the id to zero, which keeps later signals from a stranger.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plinkora::test {

ChildProcess::ChildProcess(const std::string& command) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + command);
  }
  if (id_ == 0) {
    // A test that crashes leaves nothing running, and one run in the background can still
    // interrupt its child.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGINT, SIG_DFL);
    // Both pipe ends close on exec, but this copy does not, so the command keeps only its standard
    // output.
    dup2(ends[1], STDOUT_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(127);
  }
  // The parent drops its own write end, or its reads would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
}

ChildProcess::~ChildProcess() {
  close(output_);
  if (id_ == 0) return;
  Signal(SIGTERM);
  Wait();
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char next = 0; read(output_, &next, 1) == 1 && next != '\n';) line += next;
  return line;
}

std::string ChildProcess::ReadToEnd() {
  std::string text;
  for (char next = 0; read(output_, &next, 1) == 1;) text += next;
  return text;
}

void ChildProcess::Signal(int signal) const {
  if (id_ != 0) kill(id_, signal);
}

int ChildProcess::Wait() {
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  // A child killed by SIGTERM, which is 15, gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::filesystem::path BuildDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace plinkora::test
