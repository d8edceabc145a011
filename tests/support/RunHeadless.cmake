# Runs orbiter-headless once in a fresh copy of the simulator folder, so that what a run writes
# (exchange files, logs, flight records, saved scenarios) meets no other test, and checks its exit
# status and output.
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DSIM=<sim folder> -DRUNDIR=<copy to make>
#         "-DARGS=a|b|c" [-DEXPECT_EXIT=<n>] -DEXPECT_OUTPUT=<regex> [-DREFUSE_OUTPUT=<regex>]
#         [-DSCRIPT_NAME=<file> -DSCRIPT_TEXT=<text>] -P RunHeadless.cmake
if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()

file(REMOVE_RECURSE ${RUNDIR})
file(MAKE_DIRECTORY ${RUNDIR})
foreach(part Config Modules Meshes Scenarios Sound scripts TestAddons)
  if(EXISTS ${SIM}/${part})
    file(COPY ${SIM}/${part} DESTINATION ${RUNDIR})
  endif()
endforeach()
# Exchange files a run in sim/ itself may have left: every run starts without them.
file(REMOVE ${RUNDIR}/Config/UMmutmp.cfg ${RUNDIR}/Config/UMmutmpT.cfg)
if(DEFINED SCRIPT_NAME)
  file(WRITE ${RUNDIR}/${SCRIPT_NAME} "${SCRIPT_TEXT}")
endif()

string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  WORKING_DIRECTORY ${RUNDIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
file(REMOVE_RECURSE ${RUNDIR})

if(NOT "${status}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match \"${EXPECT_OUTPUT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED REFUSE_OUTPUT AND "${out}${err}" MATCHES "${REFUSE_OUTPUT}")
  message(FATAL_ERROR "output matches \"${REFUSE_OUTPUT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
