#include "data/storage/save_journal.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/storage/write_queue.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "engine/files/preferences.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// A line for each name and each file: "name NAME", or "file FILENAME DIGESTS CONTENT", with the digests of what the
/// file may hold before the change parted by commas, and the content in hex.
constexpr std::string_view kNoteKey = "Heldra_save_note";
/// A line for each name of a change that is in the files.
constexpr std::string_view kNamesKey = "Heldra_saved_changes";
/// Where an older version noted its purchases: a digest of the player's file before the credit, a blank, the name.
constexpr std::string_view kOldLedgerKey = "Heldra_purchases";
/// Names outlive what they name: the store may report a purchase again long after its credit.
constexpr std::size_t kNamesKept = 100;

std::string DigestOf(const fs::path& file) {
    return Sha256Hex(ReadFile(file).value_or(""));
}

constexpr std::string_view kDigits = "0123456789abcdef";

std::string ToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::string FromHex(std::string_view hex) {
    const auto value = [](char digit) { return static_cast<int>(kDigits.find(digit)); };
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(value(hex[2 * i]) * 16 + value(hex[2 * i + 1]));
    return bytes;
}

std::vector<std::string> Lines(std::string_view key) {
    std::vector<std::string> lines;
    const std::string text = Preferences::GetString(key);
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

}  // namespace

SaveJournal::SaveJournal(WriteQueue& queue, std::vector<fs::path> files) : queue_(queue), files_(std::move(files)) {
    madeNames_ = Lines(kNamesKey);
    // An older version noted each purchase with a digest of the player's file, the first: it was credited if the file
    // has changed since.
    std::vector<std::string> credited;
    for (const std::string& line : Lines(kOldLedgerKey)) {
        const std::size_t blank = line.find(' ');
        if (blank != line.npos && line.substr(0, blank) != DigestOf(files_.front())) {
            credited.push_back(line.substr(blank + 1));
        }
    }
    KeepNames(credited);
    Preferences::Delete(kOldLedgerKey);
    Settle();
}

void SaveJournal::Commit(const std::function<void()>& changes, std::string_view name) {
    if (depth_ > 0) return changes();
    CloseIfWritten();
    // A note whose files are still to be written gives way to this one, which holds all that it held.
    Note note = Read();
    if (!name.empty()) note.names.emplace_back(name);
    queue_.SetHeld(true);
    const std::vector<std::string> digests = DigestsBefore();
    ++depth_;
    Guarded(changes);
    --depth_;
    note.entries.clear();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (const auto content = queue_.Unwritten(files_[i])) {
            note.entries.push_back({files_[i].filename().string(), digests[i], *content});
        }
    }
    // One file is replaced in one step anyway.
    if (note.entries.size() > 1 || !note.names.empty()) {
        Write(note);
    } else {
        Preferences::Delete(kNoteKey);
    }
    queue_.SetHeld(false);
    // Whoever named the change asks after it next, as the store does after a purchase.
    if (name.empty()) return;
    queue_.Flush();
    CloseIfWritten();
}

std::vector<std::string> SaveJournal::DigestsBefore() {
    std::vector<std::string> digests;
    for (const fs::path& file : files_) {
        // The write under way may still land, but no other begins while the queue is held.
        const WriteQueue::Content landing = queue_.InFlight(file);
        digests.push_back(DigestOf(file) + (landing ? ',' + Sha256Hex(*landing) : ""));
    }
    return digests;
}

bool SaveJournal::IsMade(std::string_view name) const {
    return std::ranges::count(madeNames_, name) > 0 || std::ranges::count(Read().names, name) > 0;
}

bool SaveJournal::IsOnDisk(std::string_view name) {
    CloseIfWritten();
    return std::ranges::count(madeNames_, name) > 0;
}

void SaveJournal::Settle() {
    if (!Preferences::Has(kNoteKey)) return;
    for (const Entry& entry : Read().entries) {
        const auto file = std::ranges::find(files_, fs::path(entry.file), &fs::path::filename);
        if (file != files_.end() && std::ranges::count(Split(entry.digestsBefore, ','), DigestOf(*file)) > 0) {
            queue_.Push(*file, entry.content);
        }
    }
    queue_.Flush();
    CloseIfWritten();
}

void SaveJournal::CloseIfWritten() {
    if (!Preferences::Has(kNoteKey)) return;
    if (!std::ranges::all_of(files_, [this](const fs::path& file) { return !queue_.Unwritten(file); })) return;
    KeepNames(Read().names);
    Preferences::Delete(kNoteKey);
}

SaveJournal::Note SaveJournal::Read() const {
    Note note;
    for (const std::string& line : Lines(kNoteKey)) {
        if (line.starts_with("name ")) note.names.push_back(line.substr(5));
        const std::vector<std::string_view> words = Split(line, ' ');
        if (words.size() == 4 && words[0] == "file") {
            note.entries.push_back({std::string(words[1]), std::string(words[2]), FromHex(words[3])});
        }
    }
    return note;
}

void SaveJournal::Write(const Note& note) const {
    std::string text;
    for (const std::string& name : note.names) text += fmt::format("name {}\n", name);
    for (const Entry& entry : note.entries) {
        text += fmt::format("file {} {} {}\n", entry.file, entry.digestsBefore, ToHex(entry.content));
    }
    Preferences::SetString(kNoteKey, text);
}

void SaveJournal::KeepNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::ranges::count(madeNames_, name) == 0) madeNames_.push_back(name);
    }
    if (madeNames_.size() > kNamesKept) madeNames_.erase(madeNames_.begin(), madeNames_.end() - kNamesKept);
    std::string text;
    for (const std::string& name : madeNames_) text += name + '\n';
    Preferences::SetString(kNamesKey, text);
}
