# qn_option_class(<target> DESCRIPTION <file.opt> [PUBLIC])
# Makes the option class OPTIONS_SERVER of a program, included as "options_server.h", from its
# option description by `toolgen opt` at build time, into the build tree. PUBLIC lets the users
# of a library target include it too. An error in the
# description fails the build with its code on standard error. A relative DESCRIPTION is taken
# from the current source folder. Call it in the folder that defines the target.
function(qn_option_class target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PUBLIC" "DESCRIPTION" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_option_class: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if("${ARG_DESCRIPTION}" STREQUAL "")
    message(FATAL_ERROR "qn_option_class: DESCRIPTION is missing")
  endif()

  cmake_path(ABSOLUTE_PATH ARG_DESCRIPTION BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
             OUTPUT_VARIABLE description)
  set(header_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_options")
  set(header "${header_dir}/options_server.h")

  add_custom_command(
    OUTPUT "${header}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${header_dir}"
    COMMAND toolgen opt "${description}" "${header}"
    DEPENDS toolgen "${description}"
    COMMENT "Making the option class of ${target} from ${ARG_DESCRIPTION}"
    VERBATIM)
  set(scope PRIVATE)
  if(ARG_PUBLIC)
    set(scope PUBLIC)
  endif()
  target_sources(${target} PRIVATE "${header}")
  target_include_directories(${target} ${scope} "${header_dir}")
  target_link_libraries(${target} ${scope} qn_args)
endfunction()
