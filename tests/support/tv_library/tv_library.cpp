#include "tests/support/tv_library/tv_library.h"

#include <stdexcept>

#include "engine/tv/tv_binding.h"

namespace test {

TvLibrary::TvLibrary(std::vector<TvProgram> offered, const std::string& working_folder)
    : programs(std::move(offered)) {
  os::Module module = os::Module::Load("TvTestLibrary.dll");
  if (!module) throw std::runtime_error("the TV test library has not been built");
  engine::TvBind({std::move(module), reinterpret_cast<engine::TvConnection>(this), working_folder});
}

TvLibrary::~TvLibrary() { engine::TvBind({}); }

}  // namespace test
