# Installing RavoVEV like any desktop program, and its Debian package.
#
#   PREFIX/bin/ravovev, PREFIX/bin/ravovev-cli
#   PREFIX/share/ravovev/resources/       catalogue, translation tables, pictures, tender
#                                          texts; with the help documents beside it, the
#                                          program directory of an installed program
#                                          (see GetAppDir)
#   PREFIX/share/applications/ravovev.desktop
#   PREFIX/share/mime/packages/ravovev.xml  the type application/x-ravovev-project (*.nuro)
#   PREFIX/share/icons/hicolor/<size>/{mimetypes,apps}/
#   PREFIX/share/man/man1/ravovev.1.gz, ravovev-cli.1.gz
#   PREFIX/share/doc/ravovev/              copyright, changelog, examples/ (demo projects)
#
# `make install` runs `cmake --install` with PREFIX and DESTDIR; `make deb` runs CPack.

include(GNUInstallDirs)

set(RAVOVEV_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ravovev)
set(RAVOVEV_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(RAVOVEV_ICON_NAME application-x-ravovev-project)
# Folders the installation creates get the usual rwxr-xr-x, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS ravovev ravovev-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The resources as the build tree has them, without the desktop files, which go to the
# places the desktop reads them from.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${RAVOVEV_DATA_DIR}/resources
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        PATTERN desktop EXCLUDE
        PATTERN help EXCLUDE
        PATTERN ".*" EXCLUDE)
# The user guide and the operating instructions (resources/help, made by make helpdocs)
# lie in the program directory itself, where the help commands open them
# (HelpDocumentName).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/ DESTINATION ${RAVOVEV_DATA_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The demo projects, for a first look.
file(GLOB RAVOVEV_EXAMPLES ${CMAKE_SOURCE_DIR}/examples/*.nuro)

install(FILES ${RAVOVEV_DESKTOP_DIR}/ravovev.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RAVOVEV_DESKTOP_DIR}/ravovev.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 24 32 48 64 128 256)
  set(png ${RAVOVEV_DESKTOP_DIR}/icons/${size}x${size}/${RAVOVEV_ICON_NAME}.png)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ravovev.png)
endforeach()
set(svg ${RAVOVEV_DESKTOP_DIR}/icons/scalable/${RAVOVEV_ICON_NAME}.svg)
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ravovev.svg)

# Manual pages and the changelog are installed compressed, without time stamps (-n), so
# the package is reproducible.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(RAVOVEV_GENERATED_DOC ${CMAKE_BINARY_DIR}/install-doc)
set(changelog ${RAVOVEV_GENERATED_DOC}/changelog)
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/docs/changelog.in ${changelog} @ONLY)
set(compressed_docs)
foreach(source ${CMAKE_SOURCE_DIR}/docs/ravovev.1 ${CMAKE_SOURCE_DIR}/docs/ravovev-cli.1 ${changelog})
  get_filename_component(name ${source} NAME)
  set(gz ${RAVOVEV_GENERATED_DOC}/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${gz}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  list(APPEND compressed_docs ${gz})
endforeach()
add_custom_target(ravovev_install_docs ALL DEPENDS ${compressed_docs})
install(FILES ${RAVOVEV_GENERATED_DOC}/ravovev.1.gz ${RAVOVEV_GENERATED_DOC}/ravovev-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Debian keeps a package's documents under its package name.
set(RAVOVEV_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/ravovev)
install(FILES ${CMAKE_SOURCE_DIR}/docs/copyright DESTINATION ${RAVOVEV_DOC_DIR})
install(FILES ${RAVOVEV_GENERATED_DOC}/changelog.gz DESTINATION ${RAVOVEV_DOC_DIR}
        RENAME changelog.Debian.gz)
install(FILES ${RAVOVEV_EXAMPLES} DESTINATION ${RAVOVEV_DOC_DIR}/examples)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ravovev)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "RavoVEV developers <ravovev@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "RavoVEV developers <ravovev@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts the PDF pictures use, and the tools that open documents and refresh the desktop's
# databases (their triggers run when the package installs its desktop files).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planning of junctions in water-supply pipe networks")
set(CPACK_PACKAGE_DESCRIPTION
"RavoVEV plans the junctions of water-supply pipe networks: gate valves,
fittings, hydrants, pull locks and pipe ends of one manufacturer's
socket-and-spigot system are placed on a drawing, where they snap onto
free connection points. The program works out the joints and the gasket
each joint needs, marks incomplete junctions, stores projects as .nuro
files and writes a PDF project print, a spreadsheet, tender texts in RTF
and JPEG pictures.
.
The package holds the desktop program ravovev and the command-line
program ravovev-cli for batch outputs and scripted editing.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/ravovev")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ravovev)
set(CPACK_THREADS 2)
include(CPack)
