#include "platform/os/module.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <utility>

namespace os {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> kNativeExtensions[] = {
    {".dll", ".so"}, {".exe", ""}, {".hlp", ".html"}};

// The folder of the program or shared library that this code was linked into.
std::string FolderOfThisCode() {
  Dl_info info{};
  link_map* object = nullptr;
  dladdr1(&kNativeExtensions, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP);
  const bool in_program = !object || object->l_name[0] == '\0';
  if (in_program) return GetModuleDir();
  std::error_code error;
  return fs::canonical(object->l_name, error).parent_path();
}

}  // namespace

std::string GetModulePath() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error);
}

std::string GetModuleDir() { return fs::path(GetModulePath()).parent_path(); }

std::string ShippedFilePath(std::string_view name) {
  std::string path = FolderOfThisCode().append("/").append(name);
  for (const auto& [written, native] : kNativeExtensions) {
    if (path.ends_with(written)) return path.substr(0, path.size() - written.size()).append(native);
  }
  return path;
}

Module Module::Load(std::string_view name) {
  const std::string path = name.starts_with('/') ? std::string(name) : ShippedFilePath(name);
  Module module;
  module.handle_.reset(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
  return module;
}

Module Module::Self() {
  Module module;
  module.handle_.reset(dlopen(nullptr, RTLD_NOW));
  return module;
}

void* Module::FindAddress(const char* name) const {
  return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

void Module::Unload::operator()(void* handle) const { dlclose(handle); }

}  // namespace os
