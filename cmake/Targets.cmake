# One folder is one target, named after its path: engine/picture is engine_picture.

# Adds each of the given folders, or, where it only groups others, the folders below it.
function(suite_add_folders)
  foreach(folder IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH folder)
    if(EXISTS ${folder}/CMakeLists.txt)
      # A driver lies in bench/ under its folder's name, so its build folder needs another.
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${folder})
      string(REGEX REPLACE "^bench/" "bench/build/" path ${path})
      add_subdirectory(${folder} ${PROJECT_BINARY_DIR}/${path})
    elseif(IS_DIRECTORY ${folder})
      file(GLOB children CONFIGURE_DEPENDS ${folder}/*)
      suite_add_folders(${children})
    endif()
  endforeach()
endfunction()

function(suite_folder_target name_variable sources_variable)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${path})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
  set(${name_variable} ${name} PARENT_SCOPE)
  set(${sources_variable} ${sources} PARENT_SCOPE)
endfunction()

# The static library of the current folder: all its sources except main.cpp and *_main.cpp.
# The arguments are those of target_link_libraries.
function(suite_library)
  suite_folder_target(name sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} ${ARGN})
endfunction()

# A program in the program folder, or in FOLDER.
function(suite_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;LINK")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${SUITE_PROGRAM_DIR})
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${arg_FOLDER})
endfunction()

# A module in the program folder that is loaded by name at run time (platform/os/module.h).
function(suite_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  add_library(${name} MODULE ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${SUITE_PROGRAM_DIR})
endfunction()

# The test program of the current folder. It lies in the program folder, so that the code under
# test finds the modules and data that ship beside the programs. GUI gives it a QApplication;
# NEEDS names targets that it loads or runs; PROPERTIES are CTest properties of each test.
function(suite_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "GUI" "" "LINK;NEEDS;PROPERTIES")
  suite_folder_target(name sources)
  suite_program(${name} SOURCES ${sources}
                LINK ${arg_LINK} $<IF:$<BOOL:${arg_GUI}>,test_gui_main,test_main>)
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 300 ${arg_PROPERTIES})
endfunction()

# Runs one of our own programs during the build, without a display. The font libraries never free
# their caches, so leaks are not looked for.
set(SUITE_RUN_GENERATOR ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
    ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0 --unset=QT_SCALE_FACTOR
    QT_LOGGING_RULES=default.warning=false --)

# The target `name` has `generator` fill a folder of the program folder.
function(suite_generated_folder name generator folder)
  add_custom_command(
    OUTPUT ${name}.made
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_PROGRAM_DIR}/${folder}
    COMMAND ${SUITE_RUN_GENERATOR} $<TARGET_FILE:${generator}> ${SUITE_PROGRAM_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${name}.made
    DEPENDS ${generator}
    COMMENT "Making ${folder}")
  add_custom_target(${name} ALL DEPENDS ${name}.made)
endfunction()

# The fuzz target of the current folder, on the given libraries. Only the fuzz preset has the engine
# that makes a program of it; other builds just compile it.
function(suite_fuzz_target)
  suite_folder_target(name sources)
  if(SUITE_SANITIZE MATCHES fuzzer)
    suite_program(${name} SOURCES ${sources} LINK ${ARGN} -fsanitize=fuzzer)
  else()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
