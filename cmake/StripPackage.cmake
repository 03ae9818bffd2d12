# Run by CPack on the staged package tree before the package is made: strips the programs as Debian's
# dh_strip does, of their debug information and symbol table and of the .comment and .note sections
# that only name the compiler, keeping the notes the loader and hardening-check read (.note.gnu.*).
file(GLOB programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_VEXMERE_BINDIR}/*")
if(NOT programs)
  message(FATAL_ERROR "No programs to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_VEXMERE_BINDIR}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_VEXMERE_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Cannot strip ${program}")
  endif()
endforeach()
