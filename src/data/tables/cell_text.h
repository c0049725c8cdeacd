#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

/// Reading the numbers and lists that table cells hold. Nothing here depends on the locale.
namespace cell {

/// The text is not of the form asked for, or its number is out of range.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An optional sign and decimal digits, with blanks around them.
int ToInt(std::string_view text);
/// As `ToInt`, and with a fraction, an exponent and ',' between groups of digits.
float ToFloat(std::string_view text);
/// "true" or "false" in any letter case.
bool ToBool(std::string_view text);

/// An empty text is an empty list.
std::vector<int> ToInts(std::string_view text, char separator = ',');
std::vector<float> ToFloats(std::string_view text, char separator = ',');
/// The first two numbers of a list, such as "3,60".
std::pair<int, int> ToIntPair(std::string_view text);

}  // namespace cell
