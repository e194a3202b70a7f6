# Window tests: the real widgets on Qt's offscreen platform.
add_executable(window_tests
    window_test_main.cpp
    window_controls_test.cpp
    card_set_folder_test.cpp
    card_set_chooser_test.cpp
    qt_dialogs_test.cpp
    title_window_test.cpp
    board_window_test.cpp
    board_window_keyboard_test.cpp
    board_window_scale_test.cpp
    about_window_test.cpp
    board_window_endurance_test.cpp
    board_window/deal_button_test.cpp
    bad_inputs_test.cpp
    card_set_editor_window_test.cpp
    card_set_editor/card_set_document_test.cpp
    card_set_editor/set_edit_test.cpp
    card_set_messages_test.cpp
    players_window_test.cpp
    read_aloud_window_test.cpp
    remembered_settings_test.cpp
    text_field_reading_test.cpp
    app/kept_records_test.cpp
)
target_link_libraries(window_tests PRIVATE numorika_app Qt6::Test GTest::gtest GTest::gmock)
# Tests in folders of their own find the shared helpers here.
target_include_directories(window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
reads_test_data(window_tests)
gtest_discover_tests(window_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/window-tests-config")

# Pictures of the windows for the documentation, taken by scripts/screenshots.
add_executable(window_screenshots window_screenshots.cpp)
target_link_libraries(window_screenshots PRIVATE numorika_app Qt6::Test)
reads_test_data(window_screenshots)

# Without a single font on the machine the windows still open and play.
set(no_fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/no-fonts)
file(WRITE ${no_fonts_dir}/fonts.conf
    "<?xml version=\"1.0\"?>\n<fontconfig><dir>${no_fonts_dir}/none</dir><cachedir>${no_fonts_dir}/cache</cachedir></fontconfig>\n")
add_test(NAME BadInputs.NoFontsAtAll
    COMMAND window_tests --gtest_filter=TitleWindow.*:BoardWindow.*:-*Endurance*)
set_tests_properties(BadInputs.NoFontsAtAll PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/window-tests-config;FONTCONFIG_FILE=${no_fonts_dir}/fonts.conf")

# What screen readers are told, through Qt's accessibility on a real X server
# with the AT-SPI bus; and a whole game played through AT-SPI alone.
add_executable(accessibility_tests window_test_main.cpp accessibility_test.cpp)
target_link_libraries(accessibility_tests PRIVATE numorika_app Qt6::Test GTest::gtest)
reads_test_data(accessibility_tests)
set(with_atspi ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/with_atspi.sh)
add_test(NAME Accessibility.Interfaces COMMAND ${with_atspi} $<TARGET_FILE:accessibility_tests>)
add_test(NAME Accessibility.WholeGameByScreenReader
    COMMAND ${with_atspi} /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/play_by_screen_reader.py
        $<TARGET_FILE:numorika> ${test_data_dir}/crdir/doubutsu.txt)
# Every question a screen reader asks of a text field's text, on every
# field, each with a time limit: a question that hangs the game fails.
add_test(NAME Accessibility.EveryTextFieldAnswersEveryQuestion
    COMMAND ${with_atspi} /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/query_every_text_field.py
        $<TARGET_FILE:numorika>)
# F11 in a real window under a real window manager, as on a plain X11 session
# and under GNOME: each desktop binds its own key to full screen, or none.
add_test(NAME WindowManager.FullScreenByKeys
    COMMAND ${with_atspi} /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/full_screen_by_keys.py
        $<TARGET_FILE:numorika> ${test_data_dir}/crdir/doubutsu.txt)
set_tests_properties(Accessibility.Interfaces Accessibility.WholeGameByScreenReader
    Accessibility.EveryTextFieldAnswersEveryQuestion WindowManager.FullScreenByKeys PROPERTIES
    SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 120)

# A whole game by keys alone, as a blind child plays it with the screen reader
# Orca, and by ear: every face turned, each pair and miss, the win and the set
# read, as Orca speaks them. It fails, never skips, when Orca cannot run.
add_test(NAME ScreenReader.WholeGameHeardThroughOrca
    COMMAND ${with_atspi} /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/play_by_ear_with_orca.py
        $<TARGET_FILE:numorika> ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/run_orca.py
        ${test_data_dir}/crdir/doubutsu.txt)
# Two playing: each change of turn heard as well.
add_test(NAME ScreenReader.TwoPlayersHeardThroughOrca
    COMMAND ${with_atspi} /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/play_by_ear_with_orca.py
        $<TARGET_FILE:numorika> ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/run_orca.py
        ${test_data_dir}/crdir/doubutsu.txt 2)
# Moving by word with Ctrl+Left and Ctrl+Right through Japanese text in the
# editor's title and a player's name, as Orca's user does: each word heard,
# and the game never frozen by the questions Orca asks of the field.
add_test(NAME ScreenReader.WordByWordThroughOrca
    COMMAND ${with_atspi} /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/move_by_word_with_orca.py
        $<TARGET_FILE:numorika> ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/run_orca.py)
set_tests_properties(ScreenReader.WholeGameHeardThroughOrca ScreenReader.TwoPlayersHeardThroughOrca PROPERTIES
    RUN_SERIAL TRUE TIMEOUT 300)
set_tests_properties(ScreenReader.WordByWordThroughOrca PROPERTIES RUN_SERIAL TRUE TIMEOUT 180)
