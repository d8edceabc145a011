# add_orbiter_module(<target> <sources...>)
# Builds a module the way the simulator loads it: Modules/<target>.dll on both platforms
# (an ELF shared object on Linux), exporting only what its source marks DLLCLBK, linked
# with the SDK glue and against the simulator, seeing only the SDK's headers.
function(add_orbiter_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    SUFFIX ".dll"
    LIBRARY_OUTPUT_DIRECTORY ${SIM_MODULES_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${SIM_MODULES_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE orbitersdk_glue orbitersdk orbitersdk_imports)
  if(MSVC)
    return() # DLLCLBK is what a Microsoft linker exports; the runtime is the SDK's
  endif()
  if(WIN32)
    # A module is dropped into someone else's installation: it carries its own runtime.
    # -static: the C++ runtime and the thread library it pulls in go into the module; only
    # system DLLs and the simulator stay imports.
    target_link_options(${target} PRIVATE -static)
  else()
    target_link_libraries(${target} PRIVATE winapi_module_files)
    target_link_options(${target} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module-exports.map)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/module-exports.map)
  endif()
endfunction()
