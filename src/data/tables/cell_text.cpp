/*
 * Turns cell text into numbers, flags and lists, throwing FormatError on bad input. Scalar readers
 * pass their optional result through Require, and list readers hand each split part to a scalar
 * reader, so one bad part fails the whole list.
 */
#include "data/tables/cell_text.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace cell {
namespace {

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view form) {
    if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, form));
    return *value;
}

template <class Number>
std::vector<Number> ToList(std::string_view text, char separator, Number (*convert)(std::string_view)) {
    std::vector<Number> numbers;
    if (text.empty()) return numbers;
    for (std::string_view part : engine::Split(text, separator)) numbers.push_back(convert(part));
    return numbers;
}

}  // namespace

int ToInt(std::string_view text) {
    return Require(engine::Parse<int>(text), text, "a 32-bit integer");
}

float ToFloat(std::string_view text) {
    // Commas go before parsing, so "1,234.5" reads as 1234.5, while an error still quotes the text
    // as given.
    std::optional<float> number = engine::Parse<float>(engine::ReplaceAll(std::string(text), ",", ""));
    if (number && !std::isfinite(*number)) number.reset();
    return Require(number, text, "a number");
}

bool ToBool(std::string_view text) {
    return Require(engine::ParseBool(text), text, "true or false");
}

std::vector<int> ToInts(std::string_view text, char separator) {
    return ToList(text, separator, ToInt);
}

std::vector<float> ToFloats(std::string_view text, char separator) {
    return ToList(text, separator, ToFloat);
}

std::pair<int, int> ToIntPair(std::string_view text) {
    // Numbers past the second are dropped but must still parse: "3,60,7" gives 3 and 60.
    const std::vector<int> numbers = ToInts(text);
    if (numbers.size() < 2) throw FormatError("a pair of numbers is incomplete");
    return {numbers[0], numbers[1]};
}

}  // namespace cell
