/*
 * Runs shell command lines for the tests and hands back exit code, output and error text. Standard
 * output arrives through a pipe, while standard error goes to one fixed file that is read once the
 * command has ended. Calls share that file, so they must not overlap.
 */
#include "tests/support/command.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "tests/support/files.h"

namespace test {

CommandResult RunCommand(const std::string& command) {
  const std::string err_path = std::filesystem::temp_directory_path() / "command-errors";
  // The parentheses make the redirections cover a whole command line such as "a; b".
  FILE* pipe = popen(("(" + command + ") </dev/null 2>" + Quoted(err_path)).c_str(), "re");
  if (!pipe) throw std::runtime_error("cannot run " + command);

  CommandResult result;
  char buffer[1 << 16];
  while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) {
    result.out.append(buffer, count);
  }
  const int status = pclose(pipe);
  // A shell that a signal ended has no exit code and gives -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = ReadText(err_path);
  std::filesystem::remove(err_path);
  return result;
}

std::string OutputOf(const std::string& command) {
  CommandResult result = RunCommand(command);
  if (result.exit_code != 0) throw std::runtime_error(command + " failed:\n" + result.err);
  return std::move(result.out);
}

std::string Quoted(const std::string& text) {
  std::string word = "'";
  // An apostrophe closes the word, adds an escaped one and reopens it: it's becomes 'it'\''s'.
  for (const char c : text) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + "'";
}

}  // namespace test
