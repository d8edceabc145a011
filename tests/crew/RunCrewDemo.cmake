# Runs a crew demo of the headless program in a fresh copy of the simulator folder, so that the
# exchange files it leaves behind reach no other test, and checks its exit status and output.
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DSIM=<sim folder> -DWORKDIR=<copy> "-DARGS=a|b|c"
#         -DEXPECT_OUTPUT=<regex> -P RunCrewDemo.cmake
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
foreach(part Config Modules Meshes Scenarios Sound scripts)
  if(EXISTS ${SIM}/${part})
    file(COPY ${SIM}/${part} DESTINATION ${WORKDIR})
  endif()
endforeach()
file(REMOVE ${WORKDIR}/Config/UMmutmp.cfg ${WORKDIR}/Config/UMmutmpT.cfg)
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  WORKING_DIRECTORY ${WORKDIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT "${status}" STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match \"${EXPECT_OUTPUT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE ${WORKDIR})
