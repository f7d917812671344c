# qn_message_table(<target> PROJECT <file.mtf> QNM_NAME <name.qnm> [DESTINATION <folder>] [PUBLIC])
# Makes the code table MESSAGE_CODE of a program, included as "message_code.h", and its message
# file <name.qnm>, both from one message project by `toolgen msg` at build time, so that the
# compiled table and the message file always belong together. The message file is staged in
# quillon/bin of the build tree and installed into bin; DESTINATION writes it into that folder
# instead, neither staged nor installed (for tests). A relative PROJECT is taken from the
# current source folder. PUBLIC lets the users of a library target include the table too. Call it
# in the folder that defines the target.
function(qn_message_table target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "PUBLIC" "PROJECT;QNM_NAME;DESTINATION" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_message_table: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(argument PROJECT QNM_NAME)
    if("${ARG_${argument}}" STREQUAL "")
      message(FATAL_ERROR "qn_message_table: ${argument} is missing")
    endif()
  endforeach()
  if(ARG_QNM_NAME MATCHES "/")
    message(FATAL_ERROR "qn_message_table: QNM_NAME '${ARG_QNM_NAME}' is a file name, not a path")
  endif()

  cmake_path(ABSOLUTE_PATH ARG_PROJECT BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE project)
  set(header_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_messages")
  set(header "${header_dir}/message_code.h")
  if(ARG_DESTINATION)
    cmake_path(ABSOLUTE_PATH ARG_DESTINATION BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE
               OUTPUT_VARIABLE qnm_dir)
  else()
    set(qnm_dir "${CMAKE_BINARY_DIR}/quillon/bin")
  endif()
  set(qnm "${qnm_dir}/${ARG_QNM_NAME}")

  add_custom_command(
    OUTPUT "${header}" "${qnm}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${header_dir}" "${qnm_dir}"
    COMMAND toolgen msg "${project}" "${header}" "${qnm}"
    DEPENDS toolgen "${project}"
    COMMENT "Making the message table of ${target} and ${ARG_QNM_NAME} from ${ARG_PROJECT}"
    VERBATIM)
  # Listing both outputs as sources makes the target build them; the header before compiling.
  set(scope PRIVATE)
  if(ARG_PUBLIC)
    set(scope PUBLIC)
  endif()
  target_sources(${target} PRIVATE "${header}" "${qnm}")
  target_include_directories(${target} ${scope} "${header_dir}")
  target_link_libraries(${target} ${scope} qn_messages)
  if(NOT ARG_DESTINATION)
    install(FILES "${qnm}" DESTINATION bin)
  endif()
endfunction()
