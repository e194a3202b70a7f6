# The game's own fontconfig set-up, share/numorika/fonts.conf: only the
# folders of the fonts the game asks for, as fontconfig finds them on the
# machine that builds the game. Reading it instead of the system's whole
# set-up (some fifty files, every font installed) makes the title window's
# first frame a third cheaper; see src/app/font_config.h for when the game
# uses it. No file when fontconfig finds none of the fonts.
# DejaVu Sans holds the word joiners and zero-width spaces the game sets
# between a card's letters to keep its words whole, which the Japanese
# gothics lack: without a font that has them, Qt asks fontconfig about every
# other font at each new letter size before it gives up on them.
set(NUMORIKA_FONT_FAMILIES "Noto Sans CJK JP" "Noto Sans Mono CJK JP" "IPAPGothic" "IPAGothic" "Reggae One"
                           "DejaVu Sans")
find_program(NUMORIKA_FC_MATCH fc-match)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_get_variable(NUMORIKA_FONTCONFIG_CACHEDIR fontconfig cachedir)
endif()

set(font_dirs)
if(NUMORIKA_FC_MATCH AND NUMORIKA_FONTCONFIG_CACHEDIR)
    foreach(family IN LISTS NUMORIKA_FONT_FAMILIES)
        # fc-match names some other font when the family is not installed:
        # only the family asked for counts.
        execute_process(COMMAND ${NUMORIKA_FC_MATCH} -f "%{family}\n%{file}" "${family}"
                        OUTPUT_VARIABLE match ERROR_QUIET)
        string(REPLACE "\n" ";" match "${match}")
        list(LENGTH match fields)
        if(fields EQUAL 2)
            list(GET match 0 families)
            list(GET match 1 file)
            string(REPLACE "," ";" families "${families}")
            if(family IN_LIST families)
                get_filename_component(dir "${file}" DIRECTORY)
                list(APPEND font_dirs "${dir}")
            endif()
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES font_dirs)

# Written into the build folder itself (the build tree's copy of the data is
# laid out afresh at each build); installed beside the data.
set(NUMORIKA_FONT_CONFIG ${PROJECT_BINARY_DIR}/fonts.conf)
if(font_dirs)
    set(NUMORIKA_FONT_DIRS_XML)
    foreach(dir IN LISTS font_dirs)
        string(APPEND NUMORIKA_FONT_DIRS_XML "  <dir>${dir}</dir>\n")
    endforeach()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${NUMORIKA_FONT_CONFIG} @ONLY)
    install(FILES ${NUMORIKA_FONT_CONFIG} DESTINATION ${NUMORIKA_INSTALL_DATADIR})
else()
    file(REMOVE ${NUMORIKA_FONT_CONFIG})
    message(STATUS "None of the game's fonts found: the game reads the system's fontconfig set-up")
endif()
