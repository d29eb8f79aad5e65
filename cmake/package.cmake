# The Debian package (`make deb`: cpack -G DEB in a Release build), its parts in the install
# component "deb", which a plain `cmake --install` and the diskette archive leave out:
#   /usr/games                         quintob2, quintob2-werkzeug, quintob2-installieren
#   /usr/share/games/quintoballe       the diskette's quintob2/ (the programs as links to
#                                      /usr/games), the draw record and the quota record: the
#                                      packaged installer's drive A:, imported after the copy
#   /usr/share/man/man6                the German man pages, the companion's from its help
#   /usr/share/doc/quintoballe         the German documents (UTF-8), copyright, changelog
#   /usr/share/bash-completion         the companion's completion
# The preset "deb" hardens the build (_FORTIFY_SOURCE, stack protector, relro) and leaves out
# -Wrestrict: GCC 12 reports an overlapping memcpy inside std::string's operator+ there that
# cannot happen (a false warning of that release).
set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(PACKAGE_SHARE share/games/quintoballe)
set(PACKAGE_DOC share/doc/quintoballe)
set(PACKAGE_SOURCES ${CMAKE_SOURCE_DIR}/dist/debian)
set(PACKAGE_FILES COMPONENT deb EXCLUDE_FROM_ALL)
set(READABLE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(TRAVERSABLE OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quintob2 quintob2-werkzeug installer RUNTIME DESTINATION games ${PACKAGE_FILES})

# The diskette's programs are links to the installed ones: the installer copies through them.
file(MAKE_DIRECTORY ${PACKAGE_DIR}/links)
foreach(program quintob2 quintob2-werkzeug)
  file(CREATE_LINK ../../../../games/${program} ${PACKAGE_DIR}/links/${program} SYMBOLIC)
  list(APPEND program_links ${PACKAGE_DIR}/links/${program})
endforeach()
install(DIRECTORY ${DISKETTE_DIR}/quintob2 DESTINATION ${PACKAGE_SHARE} ${PACKAGE_FILES}
        FILE_PERMISSIONS ${READABLE} DIRECTORY_PERMISSIONS ${TRAVERSABLE}
        REGEX "/quintob2/quintob2(-werkzeug)?$" EXCLUDE)
install(FILES ${program_links} DESTINATION ${PACKAGE_SHARE}/quintob2 ${PACKAGE_FILES})
install(FILES ${HISTORY_DATA} ${CMAKE_SOURCE_DIR}/dist/history/quoten-6aus49.csv DESTINATION ${PACKAGE_SHARE}
        ${PACKAGE_FILES})

# The man pages and the changelog compressed as Debian has them; the companion's page takes its
# commands and options from the companion's own help.
find_program(GZIP gzip REQUIRED)
set(MAN_PAGES ${PACKAGE_DIR}/quintob2.6.gz ${PACKAGE_DIR}/quintob2-installieren.6.gz
              ${PACKAGE_DIR}/quintob2-werkzeug.6.gz)
foreach(page quintob2 quintob2-installieren)
  add_custom_command(OUTPUT ${PACKAGE_DIR}/${page}.6.gz
                     COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/dist/man/${page}.6 > ${PACKAGE_DIR}/${page}.6.gz
                     DEPENDS ${CMAKE_SOURCE_DIR}/dist/man/${page}.6)
endforeach()
add_custom_command(OUTPUT ${PACKAGE_DIR}/quintob2-werkzeug.6.gz
                   COMMAND sh ${CMAKE_SOURCE_DIR}/tools/companion-man $<TARGET_FILE:quintob2-werkzeug>
                           ${CMAKE_SOURCE_DIR}/dist/man/quintob2-werkzeug.6.in ${PACKAGE_DIR}/quintob2-werkzeug.6
                   COMMAND ${GZIP} -9nf ${PACKAGE_DIR}/quintob2-werkzeug.6
                   DEPENDS quintob2-werkzeug ${CMAKE_SOURCE_DIR}/dist/man/quintob2-werkzeug.6.in
                           ${CMAKE_SOURCE_DIR}/tools/companion-man
                   VERBATIM)
add_custom_command(OUTPUT ${PACKAGE_DIR}/changelog.gz
                   COMMAND ${GZIP} -9nc ${PACKAGE_SOURCES}/changelog > ${PACKAGE_DIR}/changelog.gz
                   DEPENDS ${PACKAGE_SOURCES}/changelog)
add_custom_target(package_files ALL DEPENDS ${MAN_PAGES} ${PACKAGE_DIR}/changelog.gz)

install(FILES ${MAN_PAGES} DESTINATION share/man/man6 ${PACKAGE_FILES})
install(FILES ${PACKAGE_SOURCES}/copyright ${PACKAGE_DIR}/changelog.gz
              ${CMAKE_SOURCE_DIR}/dist/anleit1.txt ${CMAKE_SOURCE_DIR}/dist/Anleit2.txt
              ${CMAKE_SOURCE_DIR}/dist/Readme.txt
        DESTINATION ${PACKAGE_DOC} ${PACKAGE_FILES})
install(FILES ${CMAKE_SOURCE_DIR}/dist/completion/quintob2-werkzeug
        DESTINATION share/bash-completion/completions ${PACKAGE_FILES})

# One CPack configuration for both: the diskette archive (TGZ, the default) and the package
# (cpack -G DEB); cmake/cpack_choice.cmake gives each its component.
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME quintoballe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "QUINTOBALLE <quintoballe@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Systeme und Ziehungen für Lotto 6 aus 49 im Terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "QUINTOBALLE V2.0 führt die Ziehungen von Lotto 6 aus 49 für drei Ziehungsarten,
wählt Systemzahlen mit Wahrscheinlichkeitswerten, bildet Voll-, Spar- und
176-Reihen-Systeme, testet sie gegen Ziehungen und speichert Berichte. Dazu
das Installationsprogramm quintob2-installieren und das Begleitprogramm
quintob2-werkzeug für die Kommandozeile.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${TRAVERSABLE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_choice.cmake)
include(CPack)
