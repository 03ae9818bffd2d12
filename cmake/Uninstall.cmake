# make uninstall: removes what the last install from this build tree put in place, as its manifest lists it.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/RemoveInstalled.cmake
  COMMENT "Removing the installed files")
