# The spoken words of the game's own card sets, made when the game is built
# by numorika-bundled-words into share/numorika/speech/ of the build tree,
# where the game run from the build folder finds them, and installed with
# the game. Only with the engine, its dictionary and the voice at hand;
# without them nothing is made, and the game makes the words as it plays.
#
# Made again only when a set, the voice or the tool changes, and then only
# the words not made yet. Not in the sanitizer builds, which are for the
# tests (the speech tests run the tool themselves).
set(NUMORIKA_BUNDLED_SPEECH_DIR)
set(speech_voice ${PROJECT_SOURCE_DIR}/data/voice/mei_normal.htsvoice)
if(EXISTS ${speech_voice} AND EXISTS ${NUMORIKA_OPEN_JTALK} AND EXISTS ${NUMORIKA_OPEN_JTALK_DICTIONARY}/sys.dic
   AND NOT NUMORIKA_SANITIZE AND NOT NUMORIKA_TSAN)
    set(NUMORIKA_BUNDLED_SPEECH_DIR ${PROJECT_BINARY_DIR}/${NUMORIKA_INSTALL_DATADIR}/speech)
    set(speech_crdir ${PROJECT_SOURCE_DIR}/data/crdir)
    file(GLOB_RECURSE speech_sets CONFIGURE_DEPENDS ${speech_crdir}/*.txt)
    # In the folder itself: a folder removed is made again.
    set(speech_stamp ${NUMORIKA_BUNDLED_SPEECH_DIR}/made.stamp)
    add_custom_command(OUTPUT ${speech_stamp}
        COMMAND numorika-bundled-words ${NUMORIKA_OPEN_JTALK} ${NUMORIKA_OPEN_JTALK_DICTIONARY} ${speech_voice}
                ${speech_crdir} ${NUMORIKA_BUNDLED_SPEECH_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${speech_stamp}
        DEPENDS numorika-bundled-words ${speech_sets} ${speech_voice}
        COMMENT "Making the spoken words of the game's own card sets"
        VERBATIM)
    add_custom_target(numorika_bundled_speech ALL DEPENDS ${speech_stamp})
    # The game built alone (scripts/run, bench/run) has them too.
    add_dependencies(numorika numorika_bundled_speech)
else()
    message(STATUS "The game's own sets' words are not made with the game: "
                   "no engine, dictionary or voice, or a sanitizer build")
endif()
