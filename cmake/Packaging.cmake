# make package: a Debian package of everything install puts in place, built by CPack. The package
# installs under the build's prefix (the Makefile configures /usr); its dependencies are the shared
# libraries that dpkg-shlibdeps finds the binaries need.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexmere)
set(CPACK_PACKAGE_VENDOR "The Vexmere developers")
set(CPACK_PACKAGE_CONTACT ${VEXMERE_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${VEXMERE_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maze game of three-dimensional mazes designed on the fly")
# Lines of at most 80 columns, as Debian's control files keep them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Vexmere fills its window with a perfect maze of hexagonal or square rooms,"
  "picked as the hardest of as many candidates as a quarter of a second allows,"
  "and draws it as a solid block model seen in perspective. Walk it with the"
  "keyboard from the entrance to the exit; the game can show the solution."
  "The package also holds vexmere-maze, which builds, solves and draws the same"
  "mazes from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# Stripped once staged, as Debian strips its programs (cmake/StripPackage.cmake).
set(CPACK_VEXMERE_STRIP ${CMAKE_STRIP})
set(CPACK_VEXMERE_BINDIR ${CMAKE_INSTALL_FULL_BINDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Native Wayland windows, the labels' fonts, the About window's licence and mail links, and Qt's own texts (the
# standard buttons and dialogs) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation, xdg-utils, qt6-translations-l10n")
include(CPack)
