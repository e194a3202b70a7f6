# Qt platform layer, the three windows and the game executable.
add_library(numorika_windows STATIC
    platform/qt_application.cpp
    platform/qt_controls.cpp
    platform/qt_dialogs.cpp
    platform/qt_fonts.cpp
    platform/qt_sound_module.cpp
    platform/qt_text.cpp
    platform/qt_window.cpp
    windows/form1.cpp
    windows/form2.cpp
    windows/form3.cpp
)
target_link_libraries(numorika_windows PUBLIC numorika_rules Qt6::Widgets)

add_executable(numorika app/numorika_main.cpp)
target_link_libraries(numorika PRIVATE numorika_windows)
add_dependencies(numorika numorika_sound_module)
