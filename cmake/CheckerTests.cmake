# SPDX-License-Identifier: GPL-3.0-or-later
# garbolin_checker_test(NAME name TOOL variable PROGRAM program PACKAGE package
#                       COMMAND command...): a test run by a checking tool
# (clang-format, desktop-file-validate, ...), @TOOL@ in the command standing
# for the tool's path. Without the tool the build still configures: the
# test then reports itself skipped and says which package brings the tool.
function(garbolin_checker_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TOOL;PROGRAM;PACKAGE" "COMMAND")
  find_program(${arg_TOOL} ${arg_PROGRAM})
  if(${arg_TOOL})
    list(TRANSFORM arg_COMMAND REPLACE "@TOOL@" "${${arg_TOOL}}")
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  else()
    set(why "${arg_PROGRAM} is not installed (Debian package ${arg_PACKAGE})")
    message(STATUS "${why}: the test ${arg_NAME} is skipped")
    add_test(NAME ${arg_NAME} COMMAND ${CMAKE_COMMAND} -E echo "${why}: skipped")
    set_tests_properties(${arg_NAME} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
  endif()
endfunction()
