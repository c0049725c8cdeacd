/*
 * Splits, trims, replaces and parses text, and converts between UTF-8 and code points. `Split`,
 * `Words` and `Trim` return views into the caller's text, which must outlive them. Decoding never
 * fails: malformed input becomes replacement characters.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, 2 to 4 for longer characters. A single
    // one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, so the next call starts with it and no valid
        // character is lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects codes written with more bytes than they need: C0 AF would give 0x2F, which is below
    // 0x80.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLeastOfLength[length] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Empty pieces count: "a,,b" gives three, and an empty text gives one.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // For text that is all white space the search gives `npos`, and adding 1 wraps to 0, an empty
    // view.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, without end.
    if (from.empty()) return text;
    // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Only ASCII letters change, so the bytes of longer UTF-8 characters stay intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string FloatText(float number) {
    return fmt::format("{:.7G}", number);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        // Counts the continuation bytes: U+20AC needs 2, giving E2 82 AC.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
        encoded += static_cast<char>(kLeads[trailing] | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

}  // namespace engine
