// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutDescriptions.h"

#include <fstream>
#include <iterator>

namespace garbolin::linux_backend {

namespace {

std::string escapedForXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The text of the first <name> element after `from`, before `end`.
std::optional<std::string> nameAfter(std::string_view xml, std::size_t from, std::size_t end) {
    constexpr std::string_view kOpen = "<name>";
    const std::size_t open = xml.find(kOpen, from);
    if (open == std::string_view::npos || open > end) {
        return std::nullopt;
    }
    const std::size_t start = open + kOpen.size();
    const std::size_t close = xml.find("</name>", start);
    if (close == std::string_view::npos || close > end) {
        return std::nullopt;
    }
    return std::string(xml.substr(start, close - start));
}

std::size_t lastBefore(std::string_view xml, std::string_view tag, std::size_t position) {
    return xml.rfind(tag, position);
}

}  // namespace

std::optional<LayoutNames> layoutOfDescriptionIn(std::string_view xml,
                                                 std::string_view description) {
    if (description.empty()) {
        return std::nullopt;
    }
    const std::string wanted = "<description>" + escapedForXml(description) + "</description>";
    const std::size_t found = xml.find(wanted);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    // The description belongs to the innermost <layout> or <variant> that
    // opens before it; a variant's layout is the last <layout> before that.
    const std::size_t layout = lastBefore(xml, "<layout>", found);
    if (layout == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t variant = lastBefore(xml, "<variant>", found);
    const auto layoutName = nameAfter(xml, layout, found);
    if (!layoutName) {
        return std::nullopt;
    }
    if (variant != std::string_view::npos && variant > layout) {
        const auto variantName = nameAfter(xml, variant, found);
        if (!variantName) {
            return std::nullopt;
        }
        return LayoutNames{*layoutName, *variantName};
    }
    return LayoutNames{*layoutName, {}};
}

std::optional<LayoutNames> layoutOfDescription(std::string_view description) {
    for (const std::string_view path : kRulesDescriptions) {
        std::ifstream file{std::string(path)};
        const std::string xml{std::istreambuf_iterator<char>(file), {}};
        if (auto names = layoutOfDescriptionIn(xml, description)) {
            return names;
        }
    }
    return std::nullopt;
}

}  // namespace garbolin::linux_backend
