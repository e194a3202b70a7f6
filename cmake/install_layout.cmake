# Where everything goes below the install prefix, written once. The build
# tree mirrors it (bin/ and lib/numorika/ under the build folder), and the
# game finds its data and its sound module relative to its own binary, so a
# moved install keeps working:
#
#   bin/numorika, bin/numorika-cards
#   lib/numorika/numorika-sound.so     the sound output, loaded by the game
#   share/numorika/crdir/*.txt         the card sets that come with the game
#   share/numorika/crdir/e/*.svg       the pictures of the picture set
#   share/numorika/sounds/*.wav        the cue sounds
#   share/numorika/voice/              the voice that reads the cards aloud
#   share/numorika/speech/*.wav        the words of the game's own sets, made
#                                      when it is built (bundled_speech.cmake)
include(GNUInstallDirs)

set(NUMORIKA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/numorika)
set(NUMORIKA_INSTALL_MODULEDIR lib/numorika)

file(RELATIVE_PATH NUMORIKA_DATA_DIR_FROM_BINARY
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${NUMORIKA_INSTALL_DATADIR})
file(RELATIVE_PATH NUMORIKA_MODULE_DIR_FROM_BINARY
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${NUMORIKA_INSTALL_MODULEDIR})

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(NUMORIKA_MODULE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${NUMORIKA_INSTALL_MODULEDIR})
