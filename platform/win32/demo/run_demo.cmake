# Runs dialogdemo under a script and compares its exit status and its whole output.
# -DPROGRAM=<dialogdemo> -DSCRIPT=<file, or empty for none> -DSTATUS=<n>
# -DOUTPUT=<lines of standard output separated by |> -DERRORS=<lines of standard error likewise>
if(SCRIPT)
  set(ENV{WIN32_SCRIPT} "${SCRIPT}")
else()
  unset(ENV{WIN32_SCRIPT})
endif()
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
function(lines_of text variable)
  set(lines "")
  if(NOT text STREQUAL "")
    string(REPLACE "|" "\n" lines "${text}\n")
  endif()
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()
lines_of("${OUTPUT}" expected_output)
lines_of("${ERRORS}" expected_errors)
if(NOT status STREQUAL "${STATUS}" OR NOT output STREQUAL expected_output OR NOT errors STREQUAL expected_errors)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n"
                      "standard output:\n${output}expected:\n${expected_output}"
                      "standard error:\n${errors}expected:\n${expected_errors}")
endif()
