# The Debian package: `cpack -G DEB` in the build folder writes tarnwick_<version>_<arch>.deb
# from the install rules, with the prefix /usr. The libraries it links are found by
# dpkg-shlibdeps; what it needs besides them at run time is named here.
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience card games, each a declarative script")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(TARNWICK_PACKAGE_MAINTAINER "The Tarnwick developers <maintainers@tarnwick.invalid>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARNWICK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The first line of the package's description is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarnwick is a collection of over ninety patience (solitaire) card games for
one player, each with its rules page in the help book. Every game is a short
script that places the piles, deals the cards and says which moves each pile
allows; one rules engine plays them all.
.
The package also holds tarnwick-cli, which loads, deals and plays game
scripts without a window, for writing and testing new games.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's SVG icon engine draws the window icon, the card faces are rendered from the SVG
# decks of the Linux card games, and the board's labels are set in P052, a face with
# Palatino's metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, kdegames-card-data-kf5, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
