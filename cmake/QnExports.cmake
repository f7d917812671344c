# qn_export_only(<shared library> <exports file>)
# The library exports exactly the names of the file, one a line. Each is asked for at link time,
# which brings in the part of a static core behind it; a version script hides everything else,
# weak template instances of the standard library included. The library resolves every name it
# uses when it is linked, except in clang's sanitized build, which leaves the sanitizer runtimes
# to the programs that load it.
function(qn_export_only target exports_file)
  cmake_path(ABSOLUTE_PATH exports_file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
  set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(STRINGS ${exports_file} names)
  list(JOIN names ";\n    " listed)
  file(CONFIGURE OUTPUT ${version_script} CONTENT "{\n  global:\n    ${listed};\n  local: *;\n};\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exports_file})
  list(TRANSFORM names PREPEND "-Wl,--undefined=" OUTPUT_VARIABLE wanted)
  target_link_options(${target} PRIVATE ${wanted} "-Wl,--version-script=${version_script}")
  if(NOT (QN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${version_script})
endfunction()
