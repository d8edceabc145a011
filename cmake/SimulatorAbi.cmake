# The windows preset: the simulator's binary interface. RUDERO.dll is built from the module's own
# sources by a build of their own with clang in Microsoft's mode (cmake/clang-msvc-i686.cmake), as
# the simulator loads it; the MinGW host stays as it is and its program becomes orbiter.exe, which
# exports the SDK under Microsoft's decoration, forwarded to the host library's own functions. So a
# module's imports from orbiter.exe bind to the running host, in the program and in the tests alike.
include(ExternalProject)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(SDK_EXPORTS_CLANG NAMES clang++ clang++-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
execute_process(COMMAND ${SDK_EXPORTS_CLANG} -print-resource-dir OUTPUT_VARIABLE clang_resource_dir
                OUTPUT_STRIP_TRAILING_WHITESPACE)

ExternalProject_Add(RUDERO
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/module
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/clang-msvc-i686.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DRUDERO_WERROR=${RUDERO_WERROR}
    -DRUDERO_MODULES_DIR=${SIM_MODULES_DIR}
    -DSIMULATOR_OVERLAYS_DIR=${CMAKE_BINARY_DIR}/simulator-overlays
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${SIM_MODULES_DIR}/RUDERO.dll ${CMAKE_BINARY_DIR}/simulator-overlays/driver/Modules/SimDriver.dll)

# orbiter.exe's exports and the constructor adapters, listed from the SDK headers at every build.
set(exe_def ${CMAKE_BINARY_DIR}/host/orbiter-exe.def)
set(adapters ${CMAKE_BINARY_DIR}/host/MsConstructors.cpp)
file(GLOB sdk_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sdk/include/*.h ${PROJECT_SOURCE_DIR}/sdk/glue/*.h)
add_custom_command(OUTPUT ${exe_def} ${adapters}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/sdk_exports.py host
          --clang ${SDK_EXPORTS_CLANG} --clang-include ${clang_resource_dir}/include
          --mingw-include /usr/${MINGW_TRIPLE}/include --host-dll Orbiter --def ${exe_def}
          --constructors ${adapters} ${PROJECT_SOURCE_DIR}/sdk/include ${PROJECT_SOURCE_DIR}/sdk/glue
  DEPENDS ${sdk_headers} ${PROJECT_SOURCE_DIR}/cmake/sdk_exports.py
  COMMENT "Listing the simulator's exports from the SDK headers for orbiter.exe")
target_sources(orbiter PRIVATE ${adapters})
set_target_properties(orbiter-headless PROPERTIES OUTPUT_NAME orbiter LINK_DEPENDS ${exe_def})
target_link_options(orbiter-headless PRIVATE ${exe_def})
add_custom_target(orbiter_exe_exports DEPENDS ${exe_def})
add_dependencies(orbiter-headless orbiter_exe_exports)
