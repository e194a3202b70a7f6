# Window tests: the real widgets on Qt's offscreen platform.
add_executable(window_tests
    window_test_main.cpp
    window_controls_test.cpp
    title_window_test.cpp
    board_window_test.cpp
    board_window_keyboard_test.cpp
    board_window_scale_test.cpp
    about_window_test.cpp
    board_window_endurance_test.cpp
    bad_inputs_test.cpp
)
target_link_libraries(window_tests PRIVATE numorika_windows Qt6::Test GTest::gtest GTest::gmock)
target_compile_definitions(window_tests PRIVATE NUMORIKA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
gtest_discover_tests(window_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/window-tests-config")

# Pictures of the windows for the documentation, taken by scripts/screenshots.
add_executable(window_screenshots window_screenshots.cpp)
target_link_libraries(window_screenshots PRIVATE numorika_windows Qt6::Test)

# Without a single font on the machine the windows still open and play.
set(no_fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/no-fonts)
file(WRITE ${no_fonts_dir}/fonts.conf
    "<?xml version=\"1.0\"?>\n<fontconfig><dir>${no_fonts_dir}/none</dir><cachedir>${no_fonts_dir}/cache</cachedir></fontconfig>\n")
add_test(NAME BadInputs.NoFontsAtAll
    COMMAND window_tests --gtest_filter=TitleWindow.*:BoardWindow.*:-*Endurance*)
set_tests_properties(BadInputs.NoFontsAtAll PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/window-tests-config;FONTCONFIG_FILE=${no_fonts_dir}/fonts.conf")
