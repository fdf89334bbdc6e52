# Installing the game: `cmake --install <build> --prefix <prefix>` puts
#   bin/zentaro                                  the program
#   share/zentaro/content/                       its content (found relative to the program)
#   share/applications/zentaro.desktop           the desktop entry
#   share/icons/hicolor/<N>x<N>/apps/zentaro.png the icon (drawn by tools/make_icon.py)
# and CPack turns the same layout under /usr into a Debian package (zentaro_<version>_<arch>.deb).
include(GNUInstallDirs)

# Installing copies what was built, it does not build: `tools/dev.sh play` and the packaging
# script build the game alone, without the tests and benchmarks an `all` build would add.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS zentaro RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${CMAKE_INSTALL_DATADIR}/zentaro/content")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/zentaro.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 256 128 64 48 32)
  install(FILES "${CMAKE_SOURCE_DIR}/packaging/icons/zentaro-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME zentaro.png)
endforeach()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zentaro")
set(CPACK_PACKAGE_VENDOR "Zentaro")
set(CPACK_PACKAGE_CONTACT "Zentaro developers <zentaro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D driving-licence test game")
set(CPACK_PACKAGE_DESCRIPTION "Pick a regional state and one of its licence levels, drive a car through a city
course while the examiner judges the traffic rules, and earn up to three stars.
Also a written multiple-choice test, road-sign study, a garage, English and Hindi.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "zentaro")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The shared libraries the program links (SDL2, SDL2_ttf, SDL2_image, epoxy, OpenAL, Bullet,
# SQLite, fontconfig, ...) become dependencies through dpkg-shlibdeps; what it only opens at run
# time is listed: the fonts the text is set in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fontconfig")
include(CPack)
