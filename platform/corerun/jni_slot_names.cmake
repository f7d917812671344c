# Writes the names of the function slots of the JDK's JNINativeInterface_, in table order, as
# CORERUN_SLOT(name) lines, so that every slot the table does not provide gets a trap of its own
# type that names it. The names are read from the installed jni.h at configure time.
function(corerun_write_slot_names jni_header output)
  file(READ "${jni_header}" header_text)
  string(FIND "${header_text}" "struct JNINativeInterface_ {" table_begin)
  if(table_begin EQUAL -1)
    message(FATAL_ERROR "no JNINativeInterface_ in ${jni_header}")
  endif()
  string(SUBSTRING "${header_text}" ${table_begin} -1 table_text)
  string(FIND "${table_text}" "};" table_end)
  string(SUBSTRING "${table_text}" 0 ${table_end} table_text)
  string(REGEX MATCHALL "JNICALL \\*[A-Za-z0-9_]+\\)" slots "${table_text}")

  set(lines "")
  foreach(slot IN LISTS slots)
    string(REGEX REPLACE "JNICALL \\*([A-Za-z0-9_]+)\\)" "\\1" name "${slot}")
    string(APPEND lines "CORERUN_SLOT(${name})\n")
  endforeach()
  file(CONFIGURE OUTPUT "${output}" CONTENT "${lines}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${jni_header}")
endfunction()
