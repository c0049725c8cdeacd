/*
 * Turns the text of XML attributes into typed values and reports faults with their place in the
 * file. The Read overloads fetch their text through Take, which marks the entry as read, and then
 * parse it. RequireAllRead relies on those marks, so it belongs after the last reader of an
 * element. Faults end in Fail, which throws AssetError, so code after a failed check does not run.
 */
#include "engine/layout/attributes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms are widened step by step to eight digits: #f80 becomes ff8800, then ff8800ff,
    // which is opaque.
    if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t packed = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16).ptr;
    // from_chars stops at the first character that is no hex digit, so the end must be reached as
    // well as the length being right.
    if (digits.size() != 8 || end != digits.data() + 8) return std::nullopt;
    // The shift binds tighter than the mask. A byte of 0x80 gives 128 / 255, about 0.5.
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

template <class T, class Parser>
void ReadWith(Attributes& attributes, std::string_view name, T& target, Parser parse, std::string_view expected) {
    const auto text = attributes.Take(name);
    if (!text) return;
    const std::optional<T> value = parse(*text);
    if (!value) attributes.FailValue(name, expected);
    // FailValue does not return, so the value is present here.
    target = *value;
}

}  // namespace

bool Attributes::Has(std::string_view name) const {
    return std::ranges::count(entries_, name, &Entry::name) > 0;
}

std::optional<std::string> Attributes::Take(std::string_view name) {
    // Of two entries with the same name only the first is found and marked, so RequireAllRead
    // would report the second.
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) return std::nullopt;
    entry->read = true;
    return entry->value;
}

std::string Attributes::Require(std::string_view name) {
    auto value = Take(name);
    if (!value) Fail(fmt::format("the attribute {} is missing", name));
    return std::move(*value);
}

std::vector<float> Attributes::Numbers(std::string_view name, std::initializer_list<std::size_t> counts) {
    const auto text = Take(name);
    if (!text) return {};
    std::vector<float> numbers;
    // A word that is no number becomes NAN, so the finiteness check below rejects it too.
    for (const std::string_view word : Words(*text)) numbers.push_back(Parse<float>(word).value_or(NAN));
    const bool allFinite = std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
    // An attribute that is present but blank yields no numbers and fails here unless `counts`
    // holds 0. For the Read overloads an empty result therefore means that the attribute is
    // absent.
    if (!allFinite || std::ranges::count(counts, numbers.size()) == 0) {
        FailValue(name, fmt::format("{} number(s)", fmt::join(counts, " or ")));
    }
    return numbers;
}

void Attributes::Read(std::string_view name, std::string& target) {
    if (auto value = Take(name)) target = std::move(*value);
}

void Attributes::Read(std::string_view name, bool& target) {
    ReadWith(*this, name, target, ParseBool, "true or false");
}

void Attributes::Read(std::string_view name, int& target) {
    ReadWith(*this, name, target, Parse<int>, "a whole number");
}

void Attributes::Read(std::string_view name, Color& target) {
    ReadWith(*this, name, target, ParseColor, "a colour");
}

void Attributes::Read(std::string_view name, float& target) {
    if (const auto numbers = Numbers(name, {1}); !numbers.empty()) target = numbers[0];
}

void Attributes::Read(std::string_view name, Vec2& target) {
    // With a single number, front and back are the same element: "2" gives (2, 2) and "2 3" gives
    // (2, 3).
    if (const auto numbers = Numbers(name, {1, 2}); !numbers.empty()) target = {numbers.front(), numbers.back()};
}

void Attributes::Read(std::string_view name, Insets& target) {
    auto sides = Numbers(name, {1, 4});
    if (sides.empty()) return;
    // A single number is repeated for the other three sides; four numbers stay as they are.
    sides.resize(4, sides.front());
    target = {sides[0], sides[1], sides[2], sides[3]};
}

void Attributes::Read(std::string_view name, std::vector<Color>& target) {
    const auto text = Take(name);
    if (!text) return;
    // The list replaces the colours that the target held before, rather than adding to them.
    target.clear();
    for (const std::string_view word : Words(*text)) {
        const auto color = ParseColor(word);
        if (!color) FailValue(name, "colours");
        target.push_back(*color);
    }
    if (target.empty()) FailValue(name, "colours");
}

void Attributes::RequireAllRead() const {
    const auto unread = std::ranges::find(entries_, false, &Entry::read);
    if (unread != entries_.end()) Fail(fmt::format("unknown attribute {}", unread->name));
}

void Attributes::Fail(std::string_view reason) const {
    throw AssetError(fmt::format("{}: {}", origin_, reason));
}

void Attributes::FailValue(std::string_view name, std::string_view expected) {
    // Take serves here to fetch the text for the message; its mark no longer matters, as Fail
    // throws.
    Fail(fmt::format("{}=\"{}\" is not {}", name, Take(name).value_or(""), expected));
}

}  // namespace engine
