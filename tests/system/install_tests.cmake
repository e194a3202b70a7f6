# The installed game: desktop entry and metainfo, the installed tree, the .deb.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)

set(install_test_environment
    SOURCE_DIR=${PROJECT_SOURCE_DIR}
    BUILD_DIR=${PROJECT_BINARY_DIR}
    CMAKE=${CMAKE_COMMAND}
    CPACK=${CMAKE_CPACK_COMMAND}
    APP_ID=io.github.numorika.Numorika
    VERSION=${PROJECT_VERSION}
    "ICON_SIZES=48 128 256"
    WITH_GAME=$<TARGET_EXISTS:numorika>
    WITH_BUNDLED_SPEECH=$<BOOL:${NUMORIKA_BUNDLED_SPEECH_DIR}>)
foreach(check IN ITEMS validate tree deb)
    add_test(NAME Install.${check} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${check})
    set_tests_properties(Install.${check} PROPERTIES ENVIRONMENT "${install_test_environment}")
endforeach()

# A player's build from source: no test tool needed.
add_test(NAME Build.WithoutTestTools
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/build_without_test_tools.sh ${PROJECT_SOURCE_DIR} ${CMAKE_COMMAND})
set_tests_properties(Build.WithoutTestTools PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
