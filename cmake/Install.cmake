# Install rules. `cmake --install build --prefix P` lays out
#
#   P/bin/tarnwick, P/bin/tarnwick-cli
#   P/share/tarnwick/                 what the ready-to-run folder holds besides the programs
#   P/share/applications/, P/share/metainfo/, P/share/icons/hicolor/   the desktop entry,
#                                     its AppStream metadata and the icon
#   P/share/man/man1/tarnwick-cli.1
#
# The installed programs find their data as ../share/tarnwick beside their own folder.
include(GNUInstallDirs)

install(TARGETS tarnwick-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARNWICK_BUILD_GUI)
  install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# tarnwick_install_below(<root> <destination> <files...>): installs each of files that lies
# under root at the same place below destination; the others are left out.
function(tarnwick_install_below root destination)
  foreach(file IN LISTS ARGN)
    cmake_path(IS_PREFIX root "${file}" NORMALIZE inside)
    if(NOT inside)
      continue()
    endif()
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${root}" OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    install(FILES "${file}" DESTINATION "${destination}/${folder}")
  endforeach()
endfunction()

# The data goes file by file from the lists the build writes the ready-to-run folder from,
# so that what a run left there (tarnwick.ini, Save/, a player's own files) is never
# installed.
get_directory_property(TARNWICK_INSTALL_DATA DIRECTORY ${CMAKE_SOURCE_DIR}/data
  DEFINITION TARNWICK_DATA_STAMPS)
if(NOT TARNWICK_INSTALL_DATA)
  message(FATAL_ERROR "Install.cmake: data/CMakeLists.txt no longer lists its files in "
    "TARNWICK_DATA_STAMPS")
endif()
# The generated art (faces, backs, textures, icons) is built with the program.
set(TARNWICK_INSTALL_ART)
if(TARNWICK_BUILD_GUI)
  get_directory_property(TARNWICK_INSTALL_ART DIRECTORY ${CMAKE_SOURCE_DIR}/tools
    DEFINITION TARNWICK_ART_FILES)
  if(NOT TARNWICK_INSTALL_ART)
    message(FATAL_ERROR "Install.cmake: tools/CMakeLists.txt no longer lists its files in "
      "TARNWICK_ART_FILES")
  endif()
endif()
tarnwick_install_below(${TARNWICK_DIST_DIR} ${CMAKE_INSTALL_DATADIR}/tarnwick
  ${TARNWICK_INSTALL_DATA} ${TARNWICK_INSTALL_ART})

if(TARNWICK_BUILD_GUI)
  set(TARNWICK_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
  install(FILES ${TARNWICK_DESKTOP_DIR}/${TARNWICK_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TARNWICK_DESKTOP_DIR}/${TARNWICK_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${TARNWICK_DESKTOP_DIR}/${TARNWICK_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The rendered sizes, from icons/ in the build folder.
  tarnwick_install_below(${CMAKE_BINARY_DIR}/icons ${CMAKE_INSTALL_DATADIR}/icons
    ${TARNWICK_INSTALL_ART})
endif()

install(FILES ${CMAKE_SOURCE_DIR}/docs/tarnwick-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The check of these rules: an install into a scratch prefix, in the test suite. It checks
# the desktop entry and the icons, which only a build with the program installs.
if(TARNWICK_BUILD_GUI)
  add_test(NAME install.layout
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check_install.sh ${CMAKE_BINARY_DIR}
      ${CMAKE_SOURCE_DIR})
endif()
