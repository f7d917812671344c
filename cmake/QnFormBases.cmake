# qn_embed_form_base(<target> TYPE <type> TEXT <file> [NAMES <folder>])
# Embeds the form base kept as the text form base FILE into the program or shared library as
# resource (TYPE, 1), which vlf_open_base(TYPE) reads. The build converts the text to the
# binary format whenever the text, the name files or the converter change. Items are named by
# the name files vl_const and vllib_const in the NAMES folder, for the runtime's forms the sign
# vocabulary's ${QN_SIGN_NAMES}; without NAMES windir names a folder without name files, so every
# item must carry an "Unknown signature" or "Unknown widget" title. Relative paths are taken from the current
# source folder. Call it in the folder that defines the target.
function(qn_embed_form_base target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TYPE;TEXT;NAMES" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qn_embed_form_base: unexpected arguments: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(argument TYPE TEXT)
    if("${ARG_${argument}}" STREQUAL "")
      message(FATAL_ERROR "qn_embed_form_base: ${argument} is missing")
    endif()
  endforeach()
  cmake_path(ABSOLUTE_PATH ARG_TEXT BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE text)

  # The converter reads windir once as it starts, in any letter case; the build's own
  # environment must not choose the names, nor may the name files the store finds beside
  # itself when windir is unset.
  set(environment --unset=windir --unset=WINDIR)
  set(name_files "")
  if("${ARG_NAMES}" STREQUAL "")
    list(APPEND environment "windir=${CMAKE_BINARY_DIR}/no_name_files")
  else()
    cmake_path(ABSOLUTE_PATH ARG_NAMES BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE names)
    if(NOT IS_DIRECTORY "${names}")
      message(FATAL_ERROR "qn_embed_form_base: NAMES ${ARG_NAMES} is no folder")
    endif()
    list(APPEND environment "windir=${names}")
    # A folder of the source tree may hold one of the two; the build's vocabulary makes both.
    foreach(name_file vl_const vllib_const)
      get_source_file_property(generated "${names}/${name_file}" GENERATED)
      if(generated OR EXISTS "${names}/${name_file}")
        list(APPEND name_files "${names}/${name_file}")
      endif()
    endforeach()
  endif()

  # Numbered like the target's resources, so two types never share a file.
  get_property(embedded TARGET ${target} PROPERTY QN_EMBEDDED_RESOURCES)
  list(LENGTH embedded index)
  string(MAKE_C_IDENTIFIER "${ARG_TYPE}" type_identifier)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(output_dir "${binary_dir}/${target}_form_bases")
  set(binary "${output_dir}/${index}_${type_identifier}.vlf")
  add_custom_command(
    OUTPUT "${binary}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
    COMMAND ${CMAKE_COMMAND} -E env ${environment} $<TARGET_FILE:loomstore_text_to_binary> "${text}" "${binary}"
    DEPENDS "${text}" ${name_files} loomstore_text_to_binary
    COMMENT "Converting the form base ${ARG_TEXT} of ${target}"
    VERBATIM)
  qn_embed_resource(${target} TYPE "${ARG_TYPE}" ID 1 FILE "${binary}")
endfunction()
