# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs: icon and version resource, stripped release builds,
# and resources that the static Qt of scripts/build-qt-windows.sh can read.
# Included by the top CMakeLists.txt; does nothing on other systems.
if(NOT WIN32)
  return()
endif()
enable_language(RC)

# The host's rcc compresses with zstd by default, which that Qt cannot
# decompress; zlib it is.
list(APPEND CMAKE_AUTORCC_OPTIONS --no-zstd)

# garbolin_windows_program(TARGET DESCRIPTION text [GUI]): gives the program
# its icon and version information; GUI makes it a window program that opens
# no console. Release builds are stripped.
function(garbolin_windows_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "DESCRIPTION" "")
  set(GARBOLIN_RC_ICON "${PROJECT_SOURCE_DIR}/src/platform/win32/resources/garbolin.ico")
  set(GARBOLIN_RC_DESCRIPTION "${arg_DESCRIPTION}")
  get_target_property(GARBOLIN_RC_NAME ${target} OUTPUT_NAME)
  if(NOT GARBOLIN_RC_NAME)
    set(GARBOLIN_RC_NAME ${target})
  endif()
  set(rc_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/src/platform/win32/resources/program.rc.in" "${rc_file}" @ONLY)
  target_sources(${target} PRIVATE "${rc_file}")
  if(arg_GUI)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  target_link_options(${target} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
endfunction()
