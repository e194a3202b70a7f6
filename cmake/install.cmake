# Installing the game and packaging it as a Debian package. The game's own
# folders are in install_layout.cmake; the desktop's are these:
#
#   share/applications/<id>.desktop
#   share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/scalable/apps/<id>.svg
#   share/icons/hicolor/<N>x<N>/apps/<id>.png
#
#   cmake --install build --prefix /usr
#   cd build && cpack -G DEB

set(NUMORIKA_APP_ID io.github.numorika.Numorika)
set(NUMORIKA_DESKTOP_DATA ${PROJECT_SOURCE_DIR}/data/desktop)
set(NUMORIKA_ICON_SIZES 48 128 256)

install(TARGETS numorika numorika-cards RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS numorika_sound_plugin LIBRARY DESTINATION ${NUMORIKA_INSTALL_MODULEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/crdir
        DESTINATION ${NUMORIKA_INSTALL_DATADIR} FILES_MATCHING PATTERN "*.txt" PATTERN "*.svg")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/sounds
        DESTINATION ${NUMORIKA_INSTALL_DATADIR} FILES_MATCHING PATTERN "*.wav")
# The voice that reads the cards aloud (scripts/fetch-voice puts it in
# data/voice/), with its copyright notice and its attribution.
set(NUMORIKA_VOICE ${PROJECT_SOURCE_DIR}/data/voice/mei_normal.htsvoice)
if(EXISTS ${NUMORIKA_VOICE})
    install(FILES ${NUMORIKA_VOICE} ${PROJECT_SOURCE_DIR}/data/voice/COPYRIGHT.txt
                  ${PROJECT_SOURCE_DIR}/data/credits/voice-mei.txt
            DESTINATION ${NUMORIKA_INSTALL_DATADIR}/voice)
    # The words of the game's own sets, made when it was built.
    if(NUMORIKA_BUNDLED_SPEECH_DIR)
        install(DIRECTORY ${NUMORIKA_BUNDLED_SPEECH_DIR}
                DESTINATION ${NUMORIKA_INSTALL_DATADIR} FILES_MATCHING PATTERN "*.wav")
    endif()
else()
    message(WARNING "No voice in data/voice/ (scripts/fetch-voice fetches it): "
                    "the game installed from this build cannot read the cards aloud.")
endif()

install(FILES ${NUMORIKA_DESKTOP_DATA}/${NUMORIKA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NUMORIKA_DESKTOP_DATA}/${NUMORIKA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn once as SVG; the PNG sizes are rendered from it where
# rsvg-convert is at hand (scripts/install-deps installs it).
set(icon_svg ${NUMORIKA_DESKTOP_DATA}/${NUMORIKA_APP_ID}.svg)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    set(NUMORIKA_ICON_SIZES)
endif()
set(icon_pngs)
foreach(size IN LISTS NUMORIKA_ICON_SIZES)
    set(png_dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    set(png ${png_dir}/${NUMORIKA_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg}
        DEPENDS ${icon_svg}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(numorika_icons ALL DEPENDS ${icon_pngs})

# Debian package. dpkg-shlibdeps finds the Qt libraries the binaries link;
# the rest are what the game loads at run time: the X11/Wayland platform
# plugins, the fonts for kana and kanji, Qt's own Japanese texts, and the
# dictionary that finds the words of a card.
set(NUMORIKA_MAINTAINER "Numorika maintainers <maintainers@users.noreply.c-seed-d0656a71.example>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_NAME numorika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${NUMORIKA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of concentration (pairs) for Japanese-speaking children")
set(CPACK_PACKAGE_DESCRIPTION
    "Turn two cards a turn and find the pairs against the clock. Card sets are plain text files that parents and teachers can write; sets of kana, kanji, numbers, animals and more come with the game.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/numorika/numorika)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, fonts-reggae, qt6-translations-l10n, mecab-naist-jdic")
# The engine that reads the cards aloud; without it the game plays silently
# as before.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "open-jtalk, open-jtalk-mecab-naist-jdic")
include(CPack)
