# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for a cross build: the installed one when the target system has
# it, else built here from the sources Debian's googletest package ships.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(GARBOLIN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  if(NOT EXISTS ${GARBOLIN_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest for the target system and no sources in "
                        "${GARBOLIN_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${GARBOLIN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
