/*
 * Turns a snapshot into the bytes of the journal and back. The form is a heading, the number, the
 * count of names, the names, then each file name with its record, and last a checksum of
 * everything before it. Texts carry their length in front, so they may hold any byte, line ends
 * included. Decoding checks the checksum first and then walks the same order with `Reader`, giving
 * up at the first part that does not fit.
 */
#include "data/storage/snapshot.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/crypto.h"

namespace {

constexpr std::string_view kHeading = "Heldra saves 1\n";
// SHA-256 has 32 bytes, so 64 hex digits; the line end after them is not counted.
constexpr std::size_t kChecksumSize = 64;

/// Reads what `EncodeSnapshot` wrote, and fails at the first byte that differs from its form.
class Reader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool IsAtEnd() const { return rest_.empty(); }

    // Consumes nothing on a mismatch, which lets `DecodeSnapshot` try "-\n" first and then read a
    // record from the same place.
    bool Take(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // Reads "12 abc" with a blank as `end` to 12 and leaves "abc". No digits, a sign or a value
    // beyond 64 bits fails.
    std::optional<std::uint64_t> Number(char end) {
        std::uint64_t number = 0;
        const auto [last, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc() || last == rest_.data()) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(last - rest_.data()));
        return Take(std::string_view(&end, 1)) ? std::optional(number) : std::nullopt;
    }

    /// A length, a blank, that many bytes and a line's end.
    std::optional<std::string> Sized() {
        const auto size = Number(' ');
        // Equal is too long as well, since a line end must follow: size 3 fails on "abc" and fits
        // "abc\n". The test also keeps `remove_prefix` within the text.
        if (!size || *size >= rest_.size()) return std::nullopt;
        std::string text(rest_.substr(0, *size));
        rest_.remove_prefix(*size);
        return Take("\n") ? std::optional(std::move(text)) : std::nullopt;
    }

private:
    std::string_view rest_;
};

// "abc" becomes "3 abc\n", and an empty text "0 \n".
void AppendSized(std::string& out, std::string_view text) {
    fmt::format_to(std::back_inserter(out), "{} ", text.size());
    out.append(text);
    out += '\n';
}

}  // namespace

bool Snapshot::HasName(std::string_view name) const {
    return std::ranges::find(*names, name) != names->end();
}

std::string EncodeSnapshot(const Snapshot& snapshot, const std::array<std::string, kRecordCount>& fileNames) {
    std::string out(kHeading);
    fmt::format_to(std::back_inserter(out), "{}\n{}\n", snapshot.number, snapshot.names->size());
    for (const std::string& name : *snapshot.names) AppendSized(out, name);
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        AppendSized(out, fileNames[i]);
        if (snapshot.records[i]) AppendSized(out, *snapshot.records[i]);
        // A size begins with a digit, so "-" cannot be taken for one, and a null record stays
        // distinct from an empty one.
        out += snapshot.records[i] ? "" : "-\n";
    }
    out += engine::Sha256Hex(out) + '\n';
    return out;
}

std::optional<Snapshot> DecodeSnapshot(std::string_view bytes, const std::array<std::string, kRecordCount>& fileNames) {
    // Guards the subtraction below from wrapping round. Of 100 bytes, the body is the first 35,
    // then come 64 of checksum and the line end.
    if (bytes.size() < kChecksumSize + 1 || !bytes.ends_with('\n')) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize - 1);
    if (engine::Sha256Hex(body) != bytes.substr(body.size(), kChecksumSize)) return std::nullopt;

    Reader reader(body);
    Snapshot snapshot;
    const auto number = reader.Take(kHeading) ? reader.Number('\n') : std::nullopt;
    const auto count = number ? reader.Number('\n') : std::nullopt;
    // A name takes at least three bytes, so a count above the body's size cannot be true.
    if (!count || *count > body.size()) return std::nullopt;
    snapshot.number = *number;
    auto names = std::make_shared<std::vector<std::string>>();
    for (std::uint64_t i = 0; i < *count; ++i) {
        auto name = reader.Sized();
        if (!name) return std::nullopt;
        names->push_back(std::move(*name));
    }
    snapshot.names = std::move(names);
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        // The names must match in order, so that a record cannot land in the other's file.
        if (reader.Sized() != fileNames[i]) return std::nullopt;
        if (reader.Take("-\n")) continue;
        auto record = reader.Sized();
        if (!record) return std::nullopt;
        snapshot.records[i] = std::make_shared<const std::string>(std::move(*record));
    }
    return reader.IsAtEnd() ? std::optional(std::move(snapshot)) : std::nullopt;
}
