# Checks that the vessel's meshes and ambient wave in data/vessel are what their scripts make now:
# a script changed without its output made again fails here.
#   cmake -DSOURCE=<repository> -DOUT=<scratch folder> -P GeneratedData.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND python3 ${SOURCE}/scripts/make-meshes.py ${OUT} RESULT_VARIABLE meshes)
execute_process(COMMAND python3 ${SOURCE}/scripts/make-ambient-wave.py ${OUT}/ambient.wav RESULT_VARIABLE wave)
if(NOT meshes EQUAL 0 OR NOT wave EQUAL 0)
  message(FATAL_ERROR "the scripts failed (meshes: ${meshes}, wave: ${wave})")
endif()
foreach(pair "AZORVA1.msh|Meshes/AZORVA1.msh" "AZORVA1A.msh|Meshes/AZORVA1A.msh"
             "ambient.wav|Sound/Vessel/KELDAROUTPOST/ambient.wav")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 made)
  list(GET pair 1 kept)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${made} ${SOURCE}/data/vessel/${kept}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "data/vessel/${kept} is not what its script makes: run the script again")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
