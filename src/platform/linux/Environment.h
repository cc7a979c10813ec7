// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Read access to environment variables, so that the services can be given
// a scripted environment in place of the process's own.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace garbolin::linux_backend {

// The value of a variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

Environment processEnvironment();
Environment fixedEnvironment(std::map<std::string, std::string, std::less<>> variables);

// The value of a variable, empty when it is unset.
std::string valueOr(const Environment& environment, std::string_view name,
                    std::string_view fallback = {});

}  // namespace garbolin::linux_backend
