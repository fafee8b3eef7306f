# `make install` and `make package`: the game laid out as Debian lays out
# games — executable in games/, data in share/games/spumora (where the
# executable looks for it, relative to its own folder), desktop entry,
# icons, AppStream metadata, manual page and the package's documents.
include(GNUInstallDirs)

# The version is written once, in the game's own code.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/comun/Version.h SPUMORA_VERSION REGEX "VERSION_JUEGO = ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" SPUMORA_VERSION "${SPUMORA_VERSION}")
set(SPUMORA_DATOS ${CMAKE_INSTALL_DATAROOTDIR}/games/spumora)
set(SPUMORA_DOC ${CMAKE_INSTALL_DATAROOTDIR}/doc/spumora)

install(TARGETS spumora RUNTIME DESTINATION games)
install(DIRECTORY resources DESTINATION ${SPUMORA_DATOS})
install(FILES config_default.ini DESTINATION ${SPUMORA_DATOS})
install(FILES packaging/spumora.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES packaging/spumora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(lado 16 32 48 64 128 256)
    install(FILES resources/icono/spumora_${lado}.png RENAME spumora.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${lado}x${lado}/apps)
endforeach()

# The manual page and the changelog are installed compressed, reproducibly.
find_program(GZIP gzip REQUIRED)
foreach(fuente spumora.6 changelog)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${fuente}.gz
                       COMMAND ${GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/${fuente} > ${CMAKE_BINARY_DIR}/${fuente}.gz
                       DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${fuente})
endforeach()
add_custom_target(documentos_paquete ALL DEPENDS ${CMAKE_BINARY_DIR}/spumora.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/spumora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz packaging/copyright DESTINATION ${SPUMORA_DOC})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spumora)
set(CPACK_PACKAGE_VERSION ${SPUMORA_VERSION})
set(CPACK_PACKAGE_CONTACT "Spumora developers <spumora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-screen arcade platform game for one or two players")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Walk and jump over the platforms, blow bubbles to trap the enemies, and pop
the bubbles to turn the enemies into fruit. Ten levels and a boss, for one
player or two; player 2 may also be played by the computer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquete)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies as dpkg-shlibdeps finds them in the executable (SDL2, the C++
# runtime); raylib is linked in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
