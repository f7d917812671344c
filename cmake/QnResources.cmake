# qn_embed_resource(<target> TYPE <name> ID <n> FILE <path>)
# Embeds a file into an executable or shared library as the program resource (TYPE, ID) that
# FindResourceW and its relatives read. A TYPE of digits only is an integer type. The file is
# read at build time, so it may come from another build step; the target re-embeds it whenever
# it changes. A relative FILE is taken from the current source folder.

# Makes text a C string literal; asm() text is a C string too.
function(_qn_c_string_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Resource ids are WORDs, and 0 is no id.
function(_qn_resource_number out what text)
  if(NOT text MATCHES "^[0-9]+$")
    message(FATAL_ERROR "qn_embed_resource: ${what} '${text}' is not a number")
  endif()
  math(EXPR number "${text}")
  if(number LESS 1 OR number GREATER 65535)
    message(FATAL_ERROR "qn_embed_resource: ${what} ${text} is outside 1..65535")
  endif()
  set(${out} ${number} PARENT_SCOPE)
endfunction()

function(qn_embed_resource target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TYPE;ID;FILE" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_embed_resource: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(argument TYPE ID FILE)
    if("${ARG_${argument}}" STREQUAL "")
      message(FATAL_ERROR "qn_embed_resource: ${argument} is missing")
    endif()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(NOT kind MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    message(FATAL_ERROR "qn_embed_resource: ${target} is a ${kind}; resources belong to programs and shared libraries")
  endif()

  _qn_resource_number(id ID "${ARG_ID}")
  if(ARG_TYPE MATCHES "^[0-9]+$")
    _qn_resource_number(type_number TYPE "${ARG_TYPE}")
    set(type_code "MAKEINTRESOURCEA(${type_number})")
    set(key "#${type_number}/${id}")
  else()
    _qn_c_string_literal(type_code "${ARG_TYPE}")
    string(TOUPPER "${ARG_TYPE}/${id}" key)
  endif()
  get_property(embedded TARGET ${target} PROPERTY QN_EMBEDDED_RESOURCES)
  if(key IN_LIST embedded)
    message(FATAL_ERROR "qn_embed_resource: ${target} already has resource ${ARG_TYPE} ${id}")
  endif()
  list(LENGTH embedded index)
  set_property(TARGET ${target} APPEND PROPERTY QN_EMBEDDED_RESOURCES "${key}")

  cmake_path(ABSOLUTE_PATH ARG_FILE BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE file)
  _qn_c_string_literal(incbin_path "${file}")
  _qn_c_string_literal(incbin_line ".incbin ${incbin_path}")
  string(MAKE_C_IDENTIFIER "${ARG_TYPE}" type_identifier)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(source "${binary_dir}/${target}_resources/${index}_${type_identifier}_${id}.cpp")

  # The labels are local to the object file, so every resource can use the same names.
  file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
// Embeds @file@ as resource @ARG_TYPE@ @id@ of @target@; written by qn_embed_resource.
#include <win32/resource_registration.h>

asm(".pushsection .rodata\n"
    ".balign 16\n"
    "qn_resource_data:\n"
    @incbin_line@ "\n"
    "qn_resource_end:\n"
    ".balign 4\n"
    "qn_resource_size:\n"
    ".long qn_resource_end - qn_resource_data\n"
    ".popsection\n");

extern "C" const unsigned char qn_resource_data[] __attribute__((visibility("hidden")));
extern "C" const DWORD qn_resource_size __attribute__((visibility("hidden")));

namespace {

const win32::EmbeddedResource resource(&qn_resource_size, @type_code@, MAKEINTRESOURCEA(@id@), qn_resource_data,
                                       qn_resource_size);

}  // namespace
]])

  target_sources(${target} PRIVATE "${source}")
  # The compiler does not see .incbin as a dependency, so the build is told.
  set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${file}"
    SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE win32)
endfunction()
