# A locale that writes numbers with a decimal comma, built into the build tree so that no root is needed;
# the tests run the program under it to show that no number it writes or reads depends on the locale.
# localedef takes the locale's source from Debian's locales package.
set(VEXMERE_LOCALE_DIR ${CMAKE_BINARY_DIR}/tests/locale)
add_custom_command(OUTPUT ${VEXMERE_LOCALE_DIR}/de_DE.UTF-8/LC_NUMERIC
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEXMERE_LOCALE_DIR}
  COMMAND localedef -i de_DE -f UTF-8 ${VEXMERE_LOCALE_DIR}/de_DE.UTF-8
  COMMENT "Building the de_DE.UTF-8 locale for the tests")
add_custom_target(vexmere_comma_locale ALL DEPENDS ${VEXMERE_LOCALE_DIR}/de_DE.UTF-8/LC_NUMERIC)
# LOCPATH lets a test set the locale itself; LC_ALL as well runs a whole program under it.
set(VEXMERE_LOCALE_PATH "LOCPATH=${VEXMERE_LOCALE_DIR}")
set(VEXMERE_COMMA_LOCALE "${VEXMERE_LOCALE_PATH};LC_ALL=de_DE.UTF-8")

