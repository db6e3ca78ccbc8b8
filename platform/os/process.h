#pragma once

#include <string>
#include <vector>

#include "platform/os/error.h"

namespace os {

// Starts a program in the given folder and leaves it to run by itself. No shell is involved: the
// path names the program and each argument arrives as it is.
[[nodiscard]] ErrorCode StartProgram(const std::string& path,
                                     const std::vector<std::string>& arguments,
                                     const std::string& working_folder);

}  // namespace os
