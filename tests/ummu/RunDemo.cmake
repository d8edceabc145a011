# Runs orbiter-headless on a demo in a copy of the simulator folder of its own, so that the exchange
# files the crew clients and walkers write meet no other test, and checks the exit status and output.
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DSIM=<sim folder> -DCOPY=<folder name beside sim>
#         "-DARGS=a|b|c" -DEXPECT_OUTPUT=<regex> -P RunDemo.cmake
set(copy ${SIM}/../${COPY})
file(REMOVE_RECURSE ${copy})
foreach(sub Config Modules Meshes Scenarios Sound scripts)
  if(EXISTS ${SIM}/${sub})
    file(COPY ${SIM}/${sub} DESTINATION ${copy})
  endif()
endforeach()
# The record a run in sim/ itself may have left: the demo starts from none.
file(REMOVE ${copy}/Config/UMmutmp.cfg ${copy}/Config/UMmutmpT.cfg)

string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --dir ../${COPY} ${ARGS}
  WORKING_DIRECTORY ${SIM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
file(REMOVE_RECURSE ${copy})
if(NOT "${status}" STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${out}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match \"${EXPECT_OUTPUT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
