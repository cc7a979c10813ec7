# SPDX-License-Identifier: GPL-3.0-or-later
# garbolin_warnings(target): the project's warning set, errors on CI builds.
option(GARBOLIN_WERROR "Treat warnings as errors" OFF)
function(garbolin_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(GARBOLIN_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
