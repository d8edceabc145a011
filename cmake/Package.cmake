# The add-on a pilot installs, laid out as the simulator's folder:
#   cmake --install build/<preset> --prefix <folder>     the files, in place
#   cpack -G ZIP --config build/<preset>/CPackConfig.cmake   RUDERO-<version>.zip of the same
# It holds the vessel's own files from data/vessel, the manual with an HTML copy, the licence and
# a short readme, and, from a build of the module as the simulator loads it (RUDERO_SIMULATOR_ABI,
# the windows preset), Modules/RUDERO.dll. Nothing of the stand-ins, the tests or the headless
# program is installed; other builds install the data alone and make no ZIP.
set(vessel_data ${PROJECT_SOURCE_DIR}/data/vessel)
install(DIRECTORY ${vessel_data}/Config ${vessel_data}/Meshes ${vessel_data}/Textures ${vessel_data}/Sound
                  ${vessel_data}/Scenarios DESTINATION .)
install(FILES ${vessel_data}/Doc/RUDERO.md DESTINATION Doc)
install(DIRECTORY ${vessel_data}/Doc/RUDERO DESTINATION Doc)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION Doc/RUDERO)
install(FILES ${vessel_data}/RUDERO-README.txt DESTINATION .)

if(RUDERO_SIMULATOR_ABI)
  # The manual's HTML copy, its pictures beside it as in the Markdown.
  find_program(PANDOC pandoc REQUIRED)
  set(manual_html ${CMAKE_BINARY_DIR}/package/RUDERO.html)
  add_custom_command(OUTPUT ${manual_html}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND ${PANDOC} --standalone --metadata "pagetitle=RUDERO pilot's manual" -o ${manual_html} RUDERO.md
    WORKING_DIRECTORY ${vessel_data}/Doc
    DEPENDS ${vessel_data}/Doc/RUDERO.md
    COMMENT "Making the manual's HTML copy"
    VERBATIM)
  add_custom_target(manual_html ALL DEPENDS ${manual_html})
  install(FILES ${manual_html} DESTINATION Doc)
  install(FILES ${SIM_MODULES_DIR}/RUDERO.dll DESTINATION Modules)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME RUDERO)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME RUDERO-${PROJECT_VERSION})
  set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF) # the ZIP unpacks onto the simulator's folder
  set(CPACK_SOURCE_GENERATOR "")
  include(CPack)
endif()
