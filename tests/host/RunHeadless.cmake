# Runs orbiter-headless once and checks its exit status and output.
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DWORKDIR=<sim folder> "-DARGS=a|b|c"
#         -DEXPECT_EXIT=<n> -DEXPECT_OUTPUT=<regex> [-DSCRIPT_NAME=<file> -DSCRIPT_TEXT=<text>]
#         -P RunHeadless.cmake
if(DEFINED SCRIPT_NAME)
  file(WRITE ${WORKDIR}/${SCRIPT_NAME} "${SCRIPT_TEXT}")
endif()
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  WORKING_DIRECTORY ${WORKDIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT "${status}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match \"${EXPECT_OUTPUT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
