include(GoogleTest)

# Test code is mostly expanded assertion macros, which -O2 takes twice as long to compile for no
# gain, and which the sanitized build compiles at -O0 in half the time again, without the fuzzers'
# coverage counters; the code under test keeps its own flags.
function(qn_test_compile_options target)
  if(QN_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=fuzzer-no-link>)
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
  endif()
endfunction()

# qn_precompile_test_headers()
# Parsing GoogleTest, GoogleMock and the standard headers is most of what a test unit costs clang
# to compile, so with clang every test program reuses one precompiled header of them (g++ gains
# less, and with one it warns inside the library's headers, whose system-header status it loses).
# A precompiled header serves only compiles with the flags it was made with: its owner is a
# program without tests, compiled as test code is; the macros a test adds (qn_test_*_paths) do
# not hinder the reuse. Call it in the top directory, before the directories of the tests.
#
# One made by another checkout and taken from the compiler cache must not need that checkout: it
# holds the text of the files it is made from, which live in the build folder, but not their
# times, and names them through driver options, whose paths ccache takes relative to the checkout
# (CMake's -Xclang -include keeps an absolute one). Nor may it name that checkout's files: clang
# lists the files a precompiled header names in the dependencies of every unit that uses it, and
# ninja rebuilds a unit whose dependency is missing or newer, on every build. So clang makes it
# with PWD=/proc/self/cwd: it names the relative paths ccache hands it as /proc/self/cwd/..., the
# same in every checkout, which ninja, running in the build folder, finds in its own. The ccache
# namespace keeps these apart from the results of compiles that named the checkout. Its file ends
# in neither .pch nor .gch, so clang does not read the old one into the compile that makes it
# anew, and ccache sees one precompiled header, not two.
function(qn_precompile_test_headers)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(CMAKE_PCH_EXTENSION .clang-pch PARENT_SCOPE)
  set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -Xclang -fmodules-embed-all-files
    -Xclang -fno-pch-timestamp -include <PCH_HEADER> -x c++-header PARENT_SCOPE)
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE> -include <PCH_HEADER> PARENT_SCOPE)

  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qn_test_headers.cpp CONTENT "")
  add_executable(qn_test_headers ${CMAKE_BINARY_DIR}/qn_test_headers.cpp)
  target_link_libraries(qn_test_headers PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  qn_test_compile_options(qn_test_headers)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set_target_properties(qn_test_headers PROPERTIES CXX_COMPILER_LAUNCHER
      "env;PWD=/proc/self/cwd;CCACHE_NAMESPACE=qn-cwd-named-pch;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
  # Only C++ units use it; the C units of test programs compile without it.
  set(headers gtest/gtest.h gmock/gmock.h filesystem functional memory optional string vector)
  list(TRANSFORM headers REPLACE "^.+$" "$<$<COMPILE_LANGUAGE:CXX>:<\\0$<ANGLE-R>>")
  target_precompile_headers(qn_test_headers PRIVATE ${headers})
endfunction()

# qn_add_test(<name> LABEL <label> SOURCES <files...> LIBS <libs...> [ENVIRONMENT <name=value...>])
# Builds one GoogleTest program and registers its cases with CTest under a label; ENVIRONMENT
# is what a library needs before the program starts. A test that adds compile options of its
# own sets DISABLE_PRECOMPILE_HEADERS (see qn_precompile_test_headers).
function(qn_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qn_testing GTest::gtest GTest::gtest_main GTest::gmock)
  qn_test_compile_options(${name})
  if(TARGET qn_test_headers)
    target_precompile_headers(${name} REUSE_FROM qn_test_headers)
    list(FILTER ARG_SOURCES INCLUDE REGEX "\\.c$")
    set_source_files_properties(${ARG_SOURCES} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "${ARG_ENVIRONMENT}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# qn_test_source_paths(<target> <NAME> <path> [<NAME> <path>]...)
# qn_test_build_paths(<target> <NAME> <path> [<NAME> <path>]...)
# Hand a test's code paths inside the source or the build tree as macros holding the part below
# the tree's root, which the code joins with qn::testing::source_path or build_path. Compile
# lines then hold no absolute path, so another checkout's build reuses the cached objects. Build
# paths may be generator expressions ($<TARGET_FILE:program>).
function(qn_test_source_paths target)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name path)
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE inside_source)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${path}" NORMALIZE inside_build)
    if(NOT inside_source OR inside_build)
      message(FATAL_ERROR "qn_test_source_paths: ${path} is not a path of the source tree")
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
    target_compile_definitions(${target} PRIVATE ${name}="${relative}")
  endwhile()
endfunction()

function(qn_test_build_paths target)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name path)
    target_compile_definitions(${target} PRIVATE
      ${name}="$<PATH:RELATIVE_PATH,${path},${CMAKE_BINARY_DIR}>")
  endwhile()
endfunction()
