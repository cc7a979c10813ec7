# The main window and the preview window. Included by CMakeLists.txt.
add_library(ui_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/UnidadTabla.cpp ${CMAKE_CURRENT_LIST_DIR}/UnidadTabla.h
  ${CMAKE_CURRENT_LIST_DIR}/forms/UnidadTabla.ui
  ${CMAKE_CURRENT_LIST_DIR}/UnidadLetra.cpp ${CMAKE_CURRENT_LIST_DIR}/UnidadLetra.h
  ${CMAKE_CURRENT_LIST_DIR}/forms/UnidadLetra.ui
)
# The forms bind the windows' own events to their handlers, which the
# pointer-to-member syntax cannot name through the forms' QWidget base.
set_target_properties(ui_windows PROPERTIES AUTOUIC_OPTIONS "--connections=string;--no-autoconnection")
target_include_directories(ui_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ui_windows PUBLIC ui_widgets ui_dialogs core)
qt_add_resources(ui_windows garbolin_pictures
  PREFIX /pictures
  BASE ${CMAKE_CURRENT_LIST_DIR}/resources
  FILES
    ${CMAKE_CURRENT_LIST_DIR}/resources/garbolin.xpm
    ${CMAKE_CURRENT_LIST_DIR}/resources/exit.xpm
    ${CMAKE_CURRENT_LIST_DIR}/resources/copy.xpm
)
garbolin_warnings(ui_windows)
