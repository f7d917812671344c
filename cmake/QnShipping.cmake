# What the tool set ships, laid out in the build tree as it is installed. The staged tree
# quillon/ of the build folder holds bin/ (the programs with their message files and data),
# lib/ (shared libraries, the runtime's jar, the archives hosts link, the CMake package),
# include/ (the headers of what hosts link) and data/; `cmake --install` lays out the same tree
# under a prefix. Everything in it finds what it needs relative to itself, so the tree runs from
# wherever it is copied. A program or library joins it through one call below.
set(QN_STAGED_DIR ${CMAKE_BINARY_DIR}/quillon)
# Shipped shared libraries carry the version of their interface in their file name.
set(QN_LIBRARY_VERSION 1)

# qn_ship_program(<target>)
# A program a user runs. It is built straight into quillon/bin, beside its message file and
# data, finds the tool set's libraries through $ORIGIN/../lib, sees a write past the file-size
# limit as a failed write, and is installed into bin. Programs that are not shipped (tests,
# demos, build tools) stay in bin/ of the build folder.
function(qn_ship_program target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${QN_STAGED_DIR}/bin
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN/../lib")
  target_link_libraries(${target} PRIVATE qn_program_start)
  install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# qn_ship_library(<target> [FOR_HOSTS] [HEADERS <folder> <files or folders below it>...])
# A shared library the programs load, or an archive a host links, built straight into
# quillon/lib and installed into lib. A shared library is libX.so.<version> with its libX.so
# link and finds its neighbours through $ORIGIN. FOR_HOSTS exports it in the CMake package as
# Quillon::<target>, with what it needs to link (a library a host links, or an archive such a
# library needs); its include folders must then be given as $<BUILD_INTERFACE:...>. HEADERS ship
# the headers a host includes into include/, keeping their path below <folder>, and give the
# exported target that include folder.
function(qn_ship_library target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "FOR_HOSTS" "" "HEADERS")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_ship_library: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set_target_properties(${target} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${QN_STAGED_DIR}/lib
      VERSION ${QN_LIBRARY_VERSION}
      SOVERSION ${QN_LIBRARY_VERSION}
      BUILD_WITH_INSTALL_RPATH ON
      INSTALL_RPATH "$ORIGIN")
  else()
    set_target_properties(${target} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${QN_STAGED_DIR}/lib)
  endif()
  if(ARG_FOR_HOSTS)
    # The headers hosts include are C++20.
    target_compile_features(${target} INTERFACE cxx_std_20)
    install(TARGETS ${target} EXPORT QuillonTargets LIBRARY DESTINATION lib ARCHIVE DESTINATION lib)
  else()
    install(TARGETS ${target} LIBRARY DESTINATION lib ARCHIVE DESTINATION lib)
  endif()
  if(ARG_HEADERS)
    list(POP_FRONT ARG_HEADERS folder)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    qn_ship_headers(${target} "${folder}" ${ARG_HEADERS})
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:include>)
  endif()
endfunction()

# Copies each header into quillon/include at build time and installs it into include.
function(qn_ship_headers target folder)
  set(headers)
  foreach(entry IN LISTS ARGN)
    if(IS_DIRECTORY "${folder}/${entry}")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/${entry}/*.h" "${folder}/${entry}/*.hpp")
      list(APPEND headers ${found})
    else()
      list(APPEND headers "${entry}")
    endif()
  endforeach()
  set(staged_headers)
  foreach(header IN LISTS headers)
    set(staged "${QN_STAGED_DIR}/include/${header}")
    add_custom_command(
      OUTPUT "${staged}"
      COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${folder}/${header}" "${staged}"
      DEPENDS "${folder}/${header}"
      VERBATIM)
    list(APPEND staged_headers "${staged}")
    cmake_path(GET header PARENT_PATH below)
    install(FILES "${folder}/${header}" DESTINATION "include/${below}")
  endforeach()
  add_custom_target(${target}_headers ALL DEPENDS ${staged_headers})
endfunction()

# The CMake package: find_package(Quillon CONFIG) gives a host the targets shipped FOR_HOSTS.
# Call it once, after every such library is defined. The package files are also staged, by
# installing their component into the staged tree, so a host finds the package there too.
function(qn_ship_package)
  include(CMakePackageConfigHelpers)
  set(package_dir ${CMAKE_BINARY_DIR}/package)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QuillonConfig.cmake.in
    ${package_dir}/QuillonConfig.cmake
    INSTALL_DESTINATION lib/cmake/Quillon)
  write_basic_package_version_file(${package_dir}/QuillonConfigVersion.cmake
    VERSION ${QN_LIBRARY_VERSION}
    COMPATIBILITY SameMajorVersion)
  install(EXPORT QuillonTargets NAMESPACE Quillon:: DESTINATION lib/cmake/Quillon COMPONENT package)
  install(FILES ${package_dir}/QuillonConfig.cmake ${package_dir}/QuillonConfigVersion.cmake
    DESTINATION lib/cmake/Quillon COMPONENT package)
  add_custom_target(qn_package ALL
    COMMAND "${CMAKE_COMMAND}" --install "${CMAKE_BINARY_DIR}" --prefix "${QN_STAGED_DIR}" --component package
    VERBATIM)
endfunction()
