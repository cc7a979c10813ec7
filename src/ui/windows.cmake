# The main window and the preview window. Included by CMakeLists.txt.
add_library(ui_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/UnidadTabla.cpp ${CMAKE_CURRENT_LIST_DIR}/UnidadTabla.h
  ${CMAKE_CURRENT_LIST_DIR}/forms/UnidadTabla.ui
  ${CMAKE_CURRENT_LIST_DIR}/UnidadLetra.cpp ${CMAKE_CURRENT_LIST_DIR}/UnidadLetra.h
  ${CMAKE_CURRENT_LIST_DIR}/forms/UnidadLetra.ui
  ${CMAKE_CURRENT_LIST_DIR}/resources/pictures.qrc
)
# The forms bind the windows' own events to their handlers, which the
# pointer-to-member syntax cannot name through the forms' QWidget base.
set_target_properties(ui_windows PROPERTIES AUTOUIC_OPTIONS "--connections=string;--no-autoconnection")
target_include_directories(ui_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ui_windows PUBLIC ui_widgets ui_dialogs core)
garbolin_warnings(ui_windows)
