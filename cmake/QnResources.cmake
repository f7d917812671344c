# qn_embed_resource(<target> TYPE <name> ID <n> | NAME <text> [LANG <language>] FILE <path>)
# Embeds a file into an executable or shared library as the program resource (TYPE, ID) or
# (TYPE, NAME) that FindResourceW and its relatives read. A TYPE of digits only is an integer
# type; a NAME is always a string name, matched without regard to case. LANG is
# "neutral" (the default), "en", "de" or a LANGID in decimal. The file is read at build time,
# so it may come from another build step; the target re-embeds it whenever it changes. A
# relative FILE is taken from the current source folder.
#
# qn_embed_strings(<target> [LANG <language>] FILE <path>)
# Embeds a string table in that language: FILE holds UTF-8 lines "<id><TAB><text>", where the
# text may hold \n, \t and \\. Call it in the folder that defines the target.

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

# The LANGIDs of the languages the programs ship: US English and German.
function(_qn_resource_language out text)
  if(text STREQUAL "" OR text STREQUAL "neutral")
    set(${out} 0 PARENT_SCOPE)
  elseif(text STREQUAL "en")
    set(${out} 1033 PARENT_SCOPE)
  elseif(text STREQUAL "de")
    set(${out} 1031 PARENT_SCOPE)
  elseif(text MATCHES "^[0-9]+$" AND text LESS 65536)
    math(EXPR number "${text}")
    set(${out} ${number} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "qn_embed_resource: LANG '${text}' is none of neutral, en, de or a LANGID")
  endif()
endfunction()

function(qn_embed_resource target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TYPE;ID;NAME;LANG;FILE" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_embed_resource: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(argument TYPE FILE)
    if("${ARG_${argument}}" STREQUAL "")
      message(FATAL_ERROR "qn_embed_resource: ${argument} is missing")
    endif()
  endforeach()
  if("${ARG_ID}" STREQUAL "" AND "${ARG_NAME}" STREQUAL "")
    message(FATAL_ERROR "qn_embed_resource: ID or NAME is missing")
  elseif(NOT "${ARG_ID}" STREQUAL "" AND NOT "${ARG_NAME}" STREQUAL "")
    message(FATAL_ERROR "qn_embed_resource: give ID or NAME, not both")
  endif()
  get_target_property(kind ${target} TYPE)
  if(NOT kind MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    message(FATAL_ERROR "qn_embed_resource: ${target} is a ${kind}; resources belong to programs and shared libraries")
  endif()

  if(NOT "${ARG_NAME}" STREQUAL "")
    set(id "${ARG_NAME}")
    _qn_c_string_literal(name_code "${ARG_NAME}")
    # Quoted, so the name "5" is not taken for the id 5.
    set(id_key "${name_code}")
  else()
    _qn_resource_number(id ID "${ARG_ID}")
    set(name_code "MAKEINTRESOURCEA(${id})")
    set(id_key "${id}")
  endif()
  _qn_resource_language(language "${ARG_LANG}")
  if(ARG_TYPE MATCHES "^[0-9]+$")
    _qn_resource_number(type_number TYPE "${ARG_TYPE}")
    set(type_code "MAKEINTRESOURCEA(${type_number})")
    set(key "#${type_number}/${id_key}/${language}")
  else()
    _qn_c_string_literal(type_code "${ARG_TYPE}")
    set(key "${ARG_TYPE}/${id_key}/${language}")
  endif()
  # String types and names both match without regard to case.
  string(TOUPPER "${key}" key)
  get_property(embedded TARGET ${target} PROPERTY QN_EMBEDDED_RESOURCES)
  if(key IN_LIST embedded)
    message(FATAL_ERROR "qn_embed_resource: ${target} already has resource ${ARG_TYPE} ${id} in language ${language}")
  endif()
  list(LENGTH embedded index)
  set_property(TARGET ${target} APPEND PROPERTY QN_EMBEDDED_RESOURCES "${key}")

  cmake_path(ABSOLUTE_PATH ARG_FILE BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE file)
  _qn_c_string_literal(incbin_path "${file}")
  _qn_c_string_literal(incbin_line ".incbin ${incbin_path}")
  string(MAKE_C_IDENTIFIER "${ARG_TYPE}" type_identifier)
  string(MAKE_C_IDENTIFIER "${id}" id_identifier)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(source "${binary_dir}/${target}_resources/${index}_${type_identifier}_${id_identifier}_${language}.cpp")

  # The labels are local to the object file, so every resource can use the same names.
  file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
// Embeds @file@ as resource @ARG_TYPE@ @id@ (language @language@) of @target@; written by qn_embed_resource.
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

const win32::EmbeddedResource resource(&qn_resource_size, @type_code@, @name_code@, @language@,
                                       qn_resource_data, qn_resource_size);

}  // namespace
]])

  target_sources(${target} PRIVATE "${source}")
  # The compiler does not see .incbin as a dependency, so the build is told. The unit needs no
  # precompiled header of a test program it may join.
  set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${file}"
    SKIP_UNITY_BUILD_INCLUSION ON
    SKIP_PRECOMPILE_HEADERS ON)
  # The sanitizers' metadata would name the generated file by its absolute path in the build
  # folder, which a shipped library must not hold; the file has no code worth checking.
  if(QN_SANITIZE)
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -fno-sanitize=all)
  endif()
  target_link_libraries(${target} PRIVATE win32)
endfunction()

# RT_STRING blocks hold 16 strings each; string id n lives in block n / 16 + 1. The blocks are
# known here from the ids, and the tool writes exactly those, so the file is read again
# whenever it changes.
function(qn_embed_strings target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "LANG;FILE" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_embed_strings: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if("${ARG_FILE}" STREQUAL "")
    message(FATAL_ERROR "qn_embed_strings: FILE is missing")
  endif()
  _qn_resource_language(language "${ARG_LANG}")
  cmake_path(ABSOLUTE_PATH ARG_FILE BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")

  file(READ "${file}" content)
  string(REGEX MATCHALL "(^|\n)[0-9]+\t" id_starts "${content}")
  set(blocks "")
  foreach(id_start IN LISTS id_starts)
    string(REGEX MATCH "[0-9]+" string_id "${id_start}")
    math(EXPR block "${string_id} / 16 + 1")
    list(APPEND blocks ${block})
  endforeach()
  list(REMOVE_DUPLICATES blocks)
  if(NOT blocks)
    message(FATAL_ERROR "qn_embed_strings: ${file} holds no strings")
  endif()

  get_target_property(binary_dir ${target} BINARY_DIR)
  set(output_dir "${binary_dir}/${target}_strings/${language}")
  set(outputs "")
  foreach(block IN LISTS blocks)
    list(APPEND outputs "${output_dir}/${block}.bin")
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND win32_string_blocks "${file}" "${output_dir}" ${blocks}
    DEPENDS "${file}" win32_string_blocks
    COMMENT "Writing the string table of ${target} from ${ARG_FILE}"
    VERBATIM)
  foreach(block IN LISTS blocks)
    qn_embed_resource(${target} TYPE 6 ID ${block} LANG ${language} FILE "${output_dir}/${block}.bin")
  endforeach()
endfunction()
