/*
 * Forks a program, polls its state without blocking and stops it on destruction. ExitCode is the
 * one place that reaps the child; it keeps the result, because waitpid delivers it only once.
 */
#include "tests/support/desktop/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "tests/support/desktop/wait.h"

namespace test {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  // Built before the fork, so that the child need not allocate. The null pointer marks the end for
  // execvp.
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execvp(words[0], words.data());
    // Reached only when execvp fails. _exit skips the exit handlers and stream buffers copied from
    // the test.
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  // The polite signal comes first, so that an X server removes its socket.
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (ExitCode()) return;
    kill(id_, signal);
    WaitUntil([this] { return ExitCode().has_value(); }, std::chrono::seconds(5));
  }
}

std::optional<int> ChildProcess::ExitCode() {
  int status = 0;
  if (!exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exit_code_;
}

}  // namespace test
