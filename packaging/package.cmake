# Installation as a desktop program — binary, manual page, desktop entry,
# icons, AppStream data, copyright and changelog — and the Debian package
# CPack builds from it (`cpack -G DEB`), which lintian accepts without an
# error or a warning (scripts/check-install.sh runs it).
include(GNUInstallDirs)
set(TORVELIN_APP_ID fr.torvelin.Torvelin)
set(TORVELIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/torvelin)
# A game's binary goes in games/ (/usr/games on Debian, in every user's PATH).
set(TORVELIN_INSTALL_GAMESDIR games CACHE STRING "Where the program is installed, below the prefix")
install(TARGETS torvelin RUNTIME DESTINATION ${TORVELIN_INSTALL_GAMESDIR})
# Relocations resolved at start, so the whole GOT is read-only (relro is the default).
target_link_options(torvelin PRIVATE LINKER:-z,now)
install(FILES packaging/${TORVELIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TORVELIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TORVELIN_APP_ID}.svg)
install(FILES packaging/copyright DESTINATION ${TORVELIN_DOC_DIR})

# The manual page and the changelog go in compressed, without a time stamp
# in the gzip header, so the package is the same from one build to the next.
find_program(GZIP gzip REQUIRED)
set(TORVELIN_GZIPPED)
foreach(pair "torvelin.6;man6/torvelin.6.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/packaging/${target})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${GZIP} -n -9 -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${source} > ${out}
    DEPENDS packaging/${source} VERBATIM)
  list(APPEND TORVELIN_GZIPPED ${out})
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${TORVELIN_GZIPPED})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/man6/torvelin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${TORVELIN_DOC_DIR})

set(TORVELIN_ICON_PNGS)
foreach(size 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TORVELIN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:svg2png>
            ${CMAKE_CURRENT_SOURCE_DIR}/resources/icon.svg ${size} ${png}
    DEPENDS svg2png resources/icon.svg VERBATIM)
  list(APPEND TORVELIN_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${TORVELIN_ICON_PNGS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvelin)
set(CPACK_PACKAGE_CONTACT "Équipe Torvélin <equipe@torvelin.fr>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jeux de calcul pour un joueur")
# The synopsis is the summary above; CPack indents these lines below it.
set(CPACK_PACKAGE_DESCRIPTION "Torvélin rassemble des jeux de calcul : des carrés magiques de 3 × 3 à
6 × 6 cases, tirés au hasard pour la somme choisie, seize grilles de calculs
croisés à compléter et une grille de multiplication de 10 × 10 cases.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps; the rest is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-liberation2, fonts-rampart, fonts-oldstandard, fonts-gfs-didot")
# The packaged binary is stripped; its debug information would be most of it.
# lintian's one remaining tag is informational: binary-has-unneeded-section
# .comment (the compiler's version string, a few bytes that the plain strip
# CPack runs leaves in place).
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
