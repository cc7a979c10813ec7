// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files the keyboard library reads for a compose table, found as it
// finds them, and whether they can be read at all without blocking the
// reader: a FIFO or a device in a file's place would block it for ever,
// and a huge file for seconds. The library reads the locale's lists
// (locale.alias, compose.dir in the locale data folder) for every table,
// then one compose file and every file it includes.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Environment.h"

namespace garbolin::linux_backend {

// The most a compose table may read, all its files together, an included
// file counted each time it is included: eight times the largest locale's
// file, read in a few tens of milliseconds.
inline constexpr std::size_t kComposeDataLimit = std::size_t{4} << 20;

// What the library expands in the names of included files.
struct ComposePlaces {
    std::string localeFolder;         // XLOCALEDIR, else the system's (%S)
    std::optional<std::string> home;  // HOME (%H)
};
ComposePlaces composePlaces(const Environment& environment);

// Whether the locale folder's lists are missing or regular files within
// the limit.
bool localeListsAreSafe(const ComposePlaces& places);

// The locale's own compose file, as the library finds it through the
// locale folder's lists; nothing when the locale has none, or the lists
// are not safe to read.
std::optional<std::string> localeComposeFile(const ComposePlaces& places, std::string_view locale);

enum class ComposeFileState { Missing, Safe, Unsafe };

// Whether a compose file is there, and can be read with everything it
// includes: only regular files, no deeper than the library follows
// includes, within kComposeDataLimit.
ComposeFileState composeFileState(const std::string& path, const ComposePlaces& places,
                                  std::string_view locale);

// The compose file that the library would read first of `userFiles`, then
// the locale's file, with each file that is not safe to read passed over as
// though it were missing; nothing when none is left.
std::optional<std::string> safeComposeFile(std::span<const std::string> userFiles,
                                           const ComposePlaces& places, std::string_view locale);

// The file the library reads first: the first of `userFiles` that opens,
// else the locale's file; nothing when there is none.
std::optional<std::string> firstComposeFile(std::span<const std::string> userFiles,
                                            const ComposePlaces& places, std::string_view locale);

// Whether the compose data the library would read now, for a table of the
// locale and the user's files, can be read without blocking: the locale
// folder's lists and the first compose file there is, with its includes.
bool composeDataIsSafe(std::span<const std::string> userFiles, const ComposePlaces& places,
                       std::string_view locale);

// The whole of a regular file of at most `limit` bytes; nothing for
// anything else. Never waits for a FIFO's writer.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit);

}  // namespace garbolin::linux_backend
