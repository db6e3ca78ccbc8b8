#pragma once

#include <string>

// The folders of the current user, without a trailing separator.
namespace os {

// The suite's own sub-folders of the configuration and cache folders, created when missing.
std::string ConfigFolder();
std::string CacheFolder();

// May not exist yet.
std::string VideosFolder();

// A folder below the temporary one that nobody else can read or write, so that predictable names
// in it are safe. Empty when none can be made.
std::string PrivateTempFolder();

// A private folder for the objects through which the user's running programs find each other.
// Empty when none can be made.
std::string RuntimeFolder();

}  // namespace os
