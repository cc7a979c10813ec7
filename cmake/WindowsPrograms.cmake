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

# Who holds the copyright, as the version information names it.
set(GARBOLIN_RC_HOLDER "the Garbolin contributors")
set(GARBOLIN_RC_YEARS "2026-2027")

# garbolin_windows_program(TARGET DESCRIPTION text [GUI]): gives the program
# its icon, version information and manifest (DESCRIPTION is the name the
# task manager shows for it); GUI makes it a window program
# that opens no console. Release builds are stripped. The header names
# Windows 10 as the oldest system: the programs call what version 1703
# brought (SetProcessDpiAwarenessContext, GetDpiForWindow) directly.
function(garbolin_windows_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "DESCRIPTION" "")
  set(GARBOLIN_RC_ICON "${PROJECT_SOURCE_DIR}/src/platform/win32/resources/garbolin.ico")
  set(GARBOLIN_RC_DESCRIPTION "${arg_DESCRIPTION}")
  get_target_property(GARBOLIN_RC_NAME ${target} OUTPUT_NAME)
  if(NOT GARBOLIN_RC_NAME)
    set(GARBOLIN_RC_NAME ${target})
  endif()
  set(resources "${PROJECT_SOURCE_DIR}/src/platform/win32/resources")
  if(arg_GUI)
    set(manifest_source "${resources}/garbolin.manifest")
  else()
    set(manifest_source "${resources}/console.manifest")
  endif()
  set(GARBOLIN_RC_MANIFEST "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
  configure_file("${manifest_source}" "${GARBOLIN_RC_MANIFEST}" @ONLY)
  set(rc_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/src/platform/win32/resources/program.rc.in" "${rc_file}" @ONLY)
  target_sources(${target} PRIVATE "${rc_file}")
  # The resource compiler does not see that the manifest is read.
  set_property(SOURCE "${rc_file}" APPEND PROPERTY OBJECT_DEPENDS "${GARBOLIN_RC_MANIFEST}")
  target_link_options(${target} PRIVATE
    -Wl,--major-subsystem-version,10 -Wl,--minor-subsystem-version,0
    -Wl,--major-os-version,10 -Wl,--minor-os-version,0)
  if(arg_GUI)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  target_link_options(${target} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
  # The linker's map names every archive and object linked in, which the
  # package's notices must cover.
  target_link_options(${target} PRIVATE "LINKER:-Map=${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
endfunction()
