# Makes what the sign tables describe: the name files vl_const and vllib_const in NAMES_DIR,
# which text form bases are read and written with, and the runtime's constant header HEADER.
#   cmake -DPROPERTY_SIGNS=<table> -DWIDGET_TYPE_SIGNS=<table> -DNAMES_DIR=<folder>
#         -DHEADER=<file> -P write_signs.cmake
# A table that names a sign twice, uses a name twice or holds a line of another form stops the
# build with the table's line.
cmake_minimum_required(VERSION 3.25)

set(kind_words ordinary sorted integer string boolean character double)
set(kind_numbers 1 2 10 11 12 13 14)

# DynamicCancel -> DYNAMIC_CANCEL
function(constant_name name result)
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" split "${name}")
  string(REGEX REPLACE "([A-Z])([A-Z][a-z])" "\\1_\\2" split "${split}")
  string(TOUPPER "${split}" upper)
  set(${result} "${upper}" PARENT_SCOPE)
endfunction()

# Reads one table into the text of its name file and its part of the header. The table's first
# paragraph describes the table and stays out of the header. Constants already taken (by the
# other table) are passed in and handed back with this table's added.
function(read_table table prefix name_file_text header_text taken_constants)
  file(STRINGS "${table}" lines)
  set(names "")
  set(signs "")
  set(constants "${${taken_constants}}")
  set(name_file "")
  set(header "")
  set(comment "")
  set(preamble TRUE)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(where "${table}:${number}")
    if(line MATCHES "^[ \t]*$")
      if(NOT preamble)
        string(APPEND header "${comment}\n")
      endif()
      set(preamble FALSE)
      set(comment "")
      continue()
    endif()
    if(line MATCHES "^#(.*)$")
      string(APPEND comment "//${CMAKE_MATCH_1}\n")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Z][A-Za-z0-9]*) ([1-9][0-9]*) ([a-z]+)$")
      message(FATAL_ERROR "${where}: not a row \"Name sign kind\": ${line}")
    endif()
    set(preamble FALSE)
    set(name "${CMAKE_MATCH_1}")
    set(sign "${CMAKE_MATCH_2}")
    set(kind "${CMAKE_MATCH_3}")
    list(FIND kind_words "${kind}" kind_index)
    if(kind_index EQUAL -1)
      list(JOIN kind_words ", " known)
      message(FATAL_ERROR "${where}: ${kind} is none of the kinds ${known}")
    endif()
    list(GET kind_numbers ${kind_index} kind_number)
    if("${name}" IN_LIST names)
      message(FATAL_ERROR "${where}: the name ${name} is used twice")
    endif()
    if("${sign}" IN_LIST signs)
      message(FATAL_ERROR "${where}: the sign ${sign} is named twice")
    endif()
    constant_name("${name}" constant)
    set(constant "${prefix}${constant}")
    if("${constant}" IN_LIST constants)
      message(FATAL_ERROR "${where}: ${name} gives the constant ${constant} of another name")
    endif()
    list(APPEND names "${name}")
    list(APPEND signs "${sign}")
    list(APPEND constants "${constant}")
    string(APPEND name_file "${name} ${sign} ${kind_number}\n")
    string(APPEND header "${comment}constexpr PropertySign ${constant} = ${sign};\n")
    set(comment "")
  endforeach()
  string(APPEND header "${comment}")
  set(${name_file_text} "${name_file}" PARENT_SCOPE)
  set(${header_text} "${header}" PARENT_SCOPE)
  set(${taken_constants} "${constants}" PARENT_SCOPE)
endfunction()

# Written only when changed, so that a new comment in a table rebuilds no form base.
function(write_if_changed path text)
  file(WRITE "${path}.new" "${text}")
  file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.new")
endfunction()

foreach(argument PROPERTY_SIGNS WIDGET_TYPE_SIGNS NAMES_DIR HEADER)
  if("${${argument}}" STREQUAL "")
    message(FATAL_ERROR "write_signs.cmake: ${argument} is missing")
  endif()
endforeach()

set(constants "")
read_table("${PROPERTY_SIGNS}" VL_ property_names property_constants constants)
read_table("${WIDGET_TYPE_SIGNS}" VL_WIDGET_ widget_names widget_constants constants)

file(MAKE_DIRECTORY "${NAMES_DIR}")
write_if_changed("${NAMES_DIR}/vl_const" "${property_names}")
write_if_changed("${NAMES_DIR}/vllib_const" "${widget_names}")

cmake_path(GET PROPERTY_SIGNS FILENAME property_table)
cmake_path(GET WIDGET_TYPE_SIGNS FILENAME widget_table)
write_if_changed("${HEADER}" "// Made by the build from formrt/signs/${property_table} and ${widget_table}.
#pragma once

#include <loomstore.h>

${property_constants}
${widget_constants}")
