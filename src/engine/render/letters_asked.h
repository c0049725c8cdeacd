#pragma once

#include <string>

namespace engine {

/// Letters of one size as a frame asked for them, the size measured against the window's pixels for each unit, so
/// that they can be asked for again in a window of another size.
struct LettersAsked {
    /// In units.
    float em = 0;
    float outlineInEm = 0;
    std::u32string codes;
    bool operator==(const LettersAsked&) const = default;
};

}  // namespace engine
