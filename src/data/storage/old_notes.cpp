#include "data/storage/old_notes.h"

#include <algorithm>

#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/preferences.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// A line for each name and each file: "name NAME", or "file FILENAME DIGESTS CONTENT", with the digests of what the
/// file may hold before the change parted by commas, and the content in hex.
constexpr std::string_view kNoteKey = "Heldra_save_note";
/// A line for each name of a change that is in the files.
constexpr std::string_view kNamesKey = "Heldra_saved_changes";
/// Each purchase: a digest of the player's file before the credit, a blank, the name.
constexpr std::string_view kLedgerKey = "Heldra_purchases";

std::vector<std::string> Lines(std::string_view key) {
    std::vector<std::string> lines;
    const std::string text = Preferences::GetString(key);
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

std::optional<std::string> FromHex(std::string_view hex) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    if (hex.size() % 2 != 0 || hex.find_first_not_of(kDigits) != hex.npos) return std::nullopt;
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(kDigits.find(hex[2 * i]) * 16 + kDigits.find(hex[2 * i + 1]));
    }
    return bytes;
}

std::string DigestOf(FileLayer& files, const fs::path& file) {
    try {
        return Sha256Hex(files.Read(file).value_or(""));
    } catch (const std::system_error&) {
        return {};
    }
}

/// The note gives its content to a file that still holds what it held before the change; one that holds anything
/// else was saved after the note, with the change.
bool ReadNote(FileLayer& files, const SavePaths& paths, OldNotes& notes) {
    OldNotes read;
    for (const std::string& line : Lines(kNoteKey)) {
        if (line.starts_with("name ")) {
            read.names.push_back(line.substr(5));
            continue;
        }
        const std::vector<std::string_view> words = Split(line, ' ');
        const auto file =
            std::ranges::find(paths.records, fs::path(words.size() == 4 ? words[1] : ""), &fs::path::filename);
        auto content = words.size() == 4 ? FromHex(words[3]) : std::nullopt;
        if (words[0] != "file" || file == paths.records.end() || !content) return false;
        if (std::ranges::count(Split(words[2], ','), DigestOf(files, *file)) > 0) {
            read.records[file - paths.records.begin()] = std::move(content);
        }
    }
    notes.names.insert(notes.names.end(), read.names.begin(), read.names.end());
    notes.records = std::move(read.records);
    return true;
}

}  // namespace

bool OldNotes::IsEmpty() const {
    return names.empty() && std::ranges::none_of(records, [](const auto& record) { return record.has_value(); });
}

OldNotes ReadOldNotes(FileLayer& files, const SavePaths& paths) {
    OldNotes notes{.names = Lines(kNamesKey)};
    // A purchase was credited if the player's file has changed since.
    for (const std::string& line : Lines(kLedgerKey)) {
        const std::size_t blank = line.find(' ');
        if (blank != line.npos && line.substr(0, blank) != DigestOf(files, paths.records.front())) {
            notes.names.push_back(line.substr(blank + 1));
        }
    }
    if (!ReadNote(files, paths, notes)) LogError("An older version's note of a change is damaged, so it is ignored");
    return notes;
}

void DeleteOldNotes() {
    for (const std::string_view key : {kNoteKey, kNamesKey, kLedgerKey}) Preferences::Delete(key);
}
