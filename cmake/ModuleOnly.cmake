# The RUDERO module alone, built with Microsoft's compiler or with clang in its mode: against the
# SDK stand-in in sdk/ (the windows preset, through cmake/clang-msvc-i686.cmake), or against a
# simulator's own SDK folder on Windows:
#   cmake -S . -B build -A Win32 -DORBITER_SDK_DIR=C:/Orbiter/Orbitersdk
# which must hold include/ and lib/orbiter.lib, lib/Orbitersdk.lib.
set(ORBITER_SDK_DIR "" CACHE PATH "A simulator SDK folder (include, lib/orbiter.lib, lib/Orbitersdk.lib) in place of sdk/")
if(ORBITER_SDK_DIR AND NOT EXISTS ${ORBITER_SDK_DIR}/lib/orbiter.lib)
  message(FATAL_ERROR "ORBITER_SDK_DIR: no lib/orbiter.lib in ${ORBITER_SDK_DIR}")
endif()
if(NOT ORBITER_SDK_DIR)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)  # lists the simulator's exports from sdk/include
endif()

add_compile_options(/W4)
if(RUDERO_WERROR)
  add_compile_options(/WX)
endif()
add_compile_definitions(_CRT_SECURE_NO_WARNINGS)

# Modules/RUDERO.dll, in the folder given by the build that wants it (the windows preset's sim/).
set(RUDERO_MODULES_DIR ${CMAKE_BINARY_DIR}/Modules CACHE PATH "Where RUDERO.dll is written")
set(SIM_MODULES_DIR ${RUDERO_MODULES_DIR})
# The test driver and the stand-in add-ons, built the same way for the real simulator: overlays of a
# simulator folder, one each (tests/simulator/README.md), kept apart from the modules a host runs.
set(SIMULATOR_OVERLAYS_DIR ${CMAKE_BINARY_DIR}/simulator-overlays CACHE PATH
    "Where the driver's and the stand-in add-ons' overlays of a simulator folder are written")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

include(cmake/OrbiterModule.cmake)
add_subdirectory(sdk)
add_subdirectory(vessel)
add_subdirectory(crew)
add_subdirectory(sound)
add_subdirectory(tests/simulator/driver)
add_subdirectory(addons)  # the crew and sound stand-ins
