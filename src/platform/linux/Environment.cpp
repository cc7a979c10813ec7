// SPDX-License-Identifier: GPL-3.0-or-later
#include "Environment.h"

#include <cstdlib>

namespace garbolin::linux_backend {

// Makes readers that look up a variable by name, either in the process's environment at each call
// or in a map the reader owns. Both give nullopt for an unset name, which valueOr turns into its
// fallback.
Environment processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

Environment fixedEnvironment(std::map<std::string, std::string, std::less<>> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

std::string valueOr(const Environment& environment, std::string_view name,
                    std::string_view fallback) {
    auto value = environment(name);
    // A variable set to nothing yields the empty string, not the fallback.
    return value ? std::move(*value) : std::string(fallback);
}

}  // namespace garbolin::linux_backend
