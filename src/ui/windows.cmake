# The main window and the preview window. Included by CMakeLists.txt.
add_library(ui_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/UnidadTabla.cpp ${CMAKE_CURRENT_LIST_DIR}/UnidadTabla.h
  ${CMAKE_CURRENT_LIST_DIR}/forms/UnidadTabla.ui
  ${CMAKE_CURRENT_LIST_DIR}/UnidadLetra.cpp ${CMAKE_CURRENT_LIST_DIR}/UnidadLetra.h
  ${CMAKE_CURRENT_LIST_DIR}/forms/UnidadLetra.ui
  ${CMAKE_CURRENT_LIST_DIR}/OuterSize.h
  ${CMAKE_CURRENT_LIST_DIR}/keys/KeyTranslator.cpp ${CMAKE_CURRENT_LIST_DIR}/keys/KeyTranslator.h
  ${CMAKE_CURRENT_LIST_DIR}/keys/PendingKeyPresses.cpp ${CMAKE_CURRENT_LIST_DIR}/keys/PendingKeyPresses.h
  ${CMAKE_CURRENT_LIST_DIR}/keys/X11KeyPresses.cpp ${CMAKE_CURRENT_LIST_DIR}/keys/X11KeyPresses.h
  ${CMAKE_CURRENT_LIST_DIR}/resources/pictures.qrc
)
# The forms bind the windows' own events to their handlers, which the
# pointer-to-member syntax cannot name through the forms' QWidget base.
set_target_properties(ui_windows PROPERTIES AUTOUIC_OPTIONS "--connections=string;--no-autoconnection")
# The windows' headers derive from their forms' generated classes.
target_include_directories(ui_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_BINARY_DIR}/ui_windows_autogen/include)
target_link_libraries(ui_windows PUBLIC ui_widgets ui_dialogs core)
# On X11 the main window watches the key presses an input method keeps.
if(UNIX AND NOT APPLE)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(GARBOLIN_X11_KEYS QUIET IMPORTED_TARGET xcb xkbcommon xkbcommon-x11)
  endif()
  if(GARBOLIN_X11_KEYS_FOUND)
    target_link_libraries(ui_windows PRIVATE PkgConfig::GARBOLIN_X11_KEYS)
    target_compile_definitions(ui_windows PRIVATE GARBOLIN_X11_KEY_PRESSES)
  endif()
endif()
garbolin_warnings(ui_windows)
