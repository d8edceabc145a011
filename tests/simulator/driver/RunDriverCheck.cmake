# Runs orbiter-headless on one of the driver's check scenarios (checks/<case>.scn) in a fresh copy of
# the simulator folder and holds the driver's trace, SimDriver.log, against checks/<case>.expect.
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DSIM=<sim folder> -DRUNDIR=<copy to make>
#         -DCHECKS=<checks folder> -DCASE=<case> -DTIME=<s> -P RunDriverCheck.cmake
#
# In a scenario, "@REPEAT <n> <line>" stands for n copies of the line. In the expectations, each line
# is one of
#   <regex>                        a trace line matching it, after the one the line before matched
#   count <n> <regex>              exactly n trace lines match
#   changes <t1> <t2> <vessel>     the vessel's animations traced at t1 and at t2 differ
# and # starts a comment.

file(REMOVE_RECURSE ${RUNDIR})
file(MAKE_DIRECTORY ${RUNDIR})
foreach(part Config Modules Meshes Scenarios Sound)
  if(EXISTS ${SIM}/${part})
    file(COPY ${SIM}/${part} DESTINATION ${RUNDIR})
  endif()
endforeach()
file(REMOVE ${RUNDIR}/Config/UMmutmp.cfg ${RUNDIR}/Config/UMmutmpT.cfg)

file(STRINGS ${CHECKS}/${CASE}.scn lines)
set(scenario "")
foreach(line IN LISTS lines)
  if(line MATCHES "^@REPEAT ([0-9]+) (.*)$")
    set(text "${CMAKE_MATCH_2}")
    foreach(i RANGE 1 ${CMAKE_MATCH_1})
      string(APPEND scenario "  ${text}\n")
    endforeach()
  else()
    string(APPEND scenario "${line}\n")
  endif()
endforeach()
file(WRITE ${RUNDIR}/Scenarios/DriverCheck.scn "${scenario}")
# An earlier run's trace: the driver must start the file afresh.
file(WRITE ${RUNDIR}/SimDriver.log "stale line of an earlier run\n")

execute_process(COMMAND ${EMULATOR} ${PROGRAM} --no-save --time ${TIME} DriverCheck
  WORKING_DIRECTORY ${RUNDIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()
# Lines as list elements: the trace's own ";" (between touchdown points) stand in for CMake's
# separator, in the trace and the expectations alike.
function(read_lines file out)
  file(READ ${file} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

read_lines(${RUNDIR}/SimDriver.log trace)
file(REMOVE_RECURSE ${RUNDIR})

set(failures "")
set(next 0) # the first trace line an ordered expectation may match
list(LENGTH trace trace_count)
read_lines(${CHECKS}/${CASE}.expect expectations)
foreach(expect IN LISTS expectations)
  if(expect MATCHES "^#" OR expect STREQUAL "")
    continue()
  elseif(expect MATCHES "^count ([0-9]+) (.*)$")
    set(wanted ${CMAKE_MATCH_1})
    set(regex "${CMAKE_MATCH_2}")
    set(found 0)
    foreach(line IN LISTS trace)
      if(line MATCHES "${regex}")
        math(EXPR found "${found} + 1")
      endif()
    endforeach()
    if(NOT found EQUAL wanted)
      string(APPEND failures "${found} lines match \"${regex}\", not ${wanted}\n")
    endif()
  elseif(expect MATCHES "^changes ([0-9.]+) ([0-9.]+) (.*)$")
    set(vessel "${CMAKE_MATCH_3}")
    set(states "")
    foreach(t ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
      set(state "")
      foreach(line IN LISTS trace)
        if(line MATCHES "^${t} TRACE ${vessel} .*anim=([^ ]*)")
          set(state "${CMAKE_MATCH_1}")
        endif()
      endforeach()
      if(state STREQUAL "")
        string(APPEND failures "no trace of ${vessel} at ${t}\n")
      endif()
      list(APPEND states "${state}")
    endforeach()
    list(GET states 0 before)
    list(GET states 1 after)
    if(before STREQUAL after)
      string(APPEND failures "the animations of ${vessel} are the same at both times: ${before}\n")
    endif()
  else()
    set(matched -1)
    set(i ${next})
    while(i LESS trace_count)
      list(GET trace ${i} line)
      if(line MATCHES "${expect}")
        set(matched ${i})
        break()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    if(matched LESS 0)
      string(APPEND failures "no line matches \"${expect}\" after line ${next}\n")
    else()
      math(EXPR next "${matched} + 1")
    endif()
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" shown "${trace}")
  string(REPLACE "<semicolon>" ";" shown "${shown}")
  message(FATAL_ERROR "${failures}\nSimDriver.log:\n${shown}\n\nstdout:\n${out}\nstderr:\n${err}")
endif()
