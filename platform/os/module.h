#pragma once

#include <memory>
#include <string>
#include <string_view>

// Finding what ships beside the programs. Code names such files as on Windows: "Name.dll" is
// Name.so, "Name.exe" is Name, and "Name.hlp" is Name.html.
namespace os {

// The running program's file, and its folder without a trailing separator.
std::string GetModulePath();
std::string GetModuleDir();

// The path of a shipped file: beside the program, or, in a shared library, beside that library.
std::string ShippedFilePath(std::string_view name);

// A library loaded at run time; it stays loaded while this object lives.
class Module {
 public:
  Module() = default;

  // `name` is a shipped file's name or an absolute path. Not loaded when that fails.
  static Module Load(std::string_view name);

  // The running program itself, as far as it exports anything.
  static Module Self();

  explicit operator bool() const { return handle_ != nullptr; }

  // The exported function or object of that name; null when there is none.
  template <class T>
  T* Find(const char* name) const {
    return reinterpret_cast<T*>(FindAddress(name));
  }

 private:
  struct Unload {
    void operator()(void* handle) const;
  };

  void* FindAddress(const char* name) const;

  std::unique_ptr<void, Unload> handle_;
};

}  // namespace os

// Marks what a module offers to Module::Find.
#define MODULE_EXPORT extern "C" [[gnu::visibility("default")]]
