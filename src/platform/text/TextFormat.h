#pragma once

#include "base/Colour.h"
#include "platform/Namespace.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class TextAlign { LEFT, CENTRE, RIGHT };

/// A partial format: what is left out is not changed by applying it, and is not uniform in a range read back.
struct TextFormat {
    static constexpr const char* SANS = "_sans";

    std::optional<std::string> face{};

    /// In pixels.
    std::optional<double> size{};
    std::optional<Rgb> colour{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<TextAlign> align{};
    std::optional<double> leftMargin{};
    std::optional<double> rightMargin{};
    std::optional<double> leading{};
    std::optional<std::vector<double>> tabStops{};

    /// This format with all that the other one sets.
    TextFormat with(const TextFormat& other) const;
    void apply(const TextFormat& other);

    /// Leaves out all in which the other one differs.
    void keepCommon(const TextFormat& other);

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
