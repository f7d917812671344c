# qn_add_test(<name> LABEL <label> SOURCES <files...> LIBS <libs...> [ENVIRONMENT <name=value...>])
# Builds one GoogleTest program and registers its cases with CTest under a label; ENVIRONMENT
# is what a library needs before the program starts.
include(GoogleTest)

function(qn_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qn_testing GTest::gtest GTest::gtest_main GTest::gmock)
  # Test code is mostly expanded assertion macros, which -O2 takes twice as long to compile for
  # no gain, and which the sanitized build compiles at -O0 in half the time again, without the
  # fuzzers' coverage counters; the code under test keeps its own flags.
  if(QN_SANITIZE)
    target_compile_options(${name} PRIVATE -O0 $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=fuzzer-no-link>)
  else()
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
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
