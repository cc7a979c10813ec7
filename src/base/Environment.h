// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Read access to environment variables, so that a scripted environment can
// stand in for the process's own. A variable set to the empty text is set;
// the callers for which an empty variable means none ask through nonEmpty.

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace garbolin {

// The value of a variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

inline Environment processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

inline Environment fixedEnvironment(std::map<std::string, std::string, std::less<>> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

// The value of a variable, `fallback` when it is unset.
inline std::string valueOr(const Environment& environment, std::string_view name,
                           std::string_view fallback = {}) {
    auto value = environment(name);
    return value ? std::move(*value) : std::string(fallback);
}

// The value of a variable when it is set and not empty.
inline std::optional<std::string> nonEmpty(const Environment& environment, std::string_view name) {
    auto value = environment(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace garbolin
