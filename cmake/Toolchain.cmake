# Language level, warnings, sanitizers and where the built files go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Engine code is linked into Encodra, which must export nothing but its six functions.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

option(SUITE_WERROR "Treat compiler warnings as errors" OFF)
set(SUITE_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")

add_compile_options(-Wall -Wextra $<$<BOOL:${SUITE_WERROR}>:-Werror>)
add_compile_definitions(_FILE_OFFSET_BITS=64)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 sees overlapping copies in every "literal" + std::string.
  add_compile_options(-Wno-restrict)
endif()
if(SUITE_SANITIZE)
  add_compile_options(-fsanitize=${SUITE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SUITE_SANITIZE})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Instrumented code sets off this warning inside the standard library's own headers.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# The programs find everything they ship with relative to their own file, in this folder.
set(SUITE_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)
set(SUITE_BENCH_DIR ${PROJECT_BINARY_DIR}/bench)
