#pragma once

#include <string>

namespace test {

struct CommandResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs a shell command line to its end; this is how tests call the outside judges.
CommandResult RunCommand(const std::string& command);

// The standard output of a command that has to succeed; throws with its error text otherwise.
std::string OutputOf(const std::string& command);

// `text` as one word of a command line.
std::string Quoted(const std::string& text);

}  // namespace test
