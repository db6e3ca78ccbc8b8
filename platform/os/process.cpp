#include "platform/os/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace os {

ErrorCode StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                       const std::string& working_folder) {
  std::vector<char*> words{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) {
    words.push_back(const_cast<char*>(argument.c_str()));
  }
  words.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
  pid_t child = 0;
  const int error = posix_spawn(&child, path.c_str(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // Someone has to collect the exit status, or the ended child lingers as long as we run.
  if (error == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return ErrorFromErrno(error);
}

}  // namespace os
