# SPDX-License-Identifier: GPL-3.0-or-later
# The uninstall target's script: removes every file `cmake --install` wrote,
# as the build folder's install_manifest.txt lists them, then each folder
# that leaves empty below the prefix's own folders (bin, share/man, ...),
# the prefix being the folder all those files share.
# Usage: cmake -DMANIFEST=build/install_manifest.txt -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: no ${MANIFEST} (run cmake --install first)")
endif()
file(STRINGS "${MANIFEST}" installed)
if(NOT installed)
  return()
endif()

# The folder every installed file is below.
list(GET installed 0 shared)
get_filename_component(shared "${shared}" DIRECTORY)
foreach(path IN LISTS installed)
  string(FIND "${path}" "${shared}/" at)
  while(NOT at EQUAL 0 AND NOT shared STREQUAL "/")
    get_filename_component(shared "${shared}" DIRECTORY)
    string(FIND "${path}" "${shared}/" at)
  endwhile()
endforeach()

set(folders "")
foreach(path IN LISTS installed)
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()

# Each folder, then its parents, only while empty and at least three
# levels below the prefix (share/doc/garbolin, share/man/man1, ...).
list(REMOVE_DUPLICATES folders)
while(folders)
  list(POP_FRONT folders folder)
  string(FIND "${folder}" "${shared}/" at)
  if(NOT at EQUAL 0 OR NOT IS_DIRECTORY "${folder}")
    continue()
  endif()
  file(RELATIVE_PATH below "${shared}" "${folder}")
  string(REGEX MATCHALL "[^/]+" levels "${below}")
  list(LENGTH levels depth)
  if(depth LESS 3)
    continue()
  endif()
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(NOT entries)
    message(STATUS "Removing the empty folder ${folder}")
    file(REMOVE_RECURSE "${folder}")
    get_filename_component(parent "${folder}" DIRECTORY)
    list(APPEND folders "${parent}")
  endif()
endwhile()
