/*
 * Writes a note ahead of each credit and judges by the player file, on the next start, whether
 * that credit arrived. `Open` loads the notes, `Credit` adds to them, and both write the whole
 * list back through `Store`.
 */
#include "features/shop/purchase_ledger.h"

#include <algorithm>

#include "data/records/player_data.h"
#include "data/storage/storage_tool.h"
#include "engine/core/crypto.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "engine/files/preferences.h"

using namespace engine;

namespace {

/// A line for each note: the digest, a blank and the transaction.
constexpr std::string_view kNotesKey = "Heldra_purchases";
/// Notes outlive their completion, which the store may have missed.
constexpr std::size_t kNotesKept = 100;

std::string PlayerFileDigest() {
    // A missing file counts as empty text, so a digest exists even before the first save.
    return Sha256Hex(ReadFile(StorageTool::PathOf<HeldraPlayerData>()).value_or(""));
}

}  // namespace

void PurchaseLedger::Open() {
    notes_.clear();
    const std::string text = Preferences::GetString(kNotesKey);
    if (text.empty()) return;
    const std::string digest = PlayerFileDigest();
    for (const std::string_view line : Split(text, '\n')) {
        const std::size_t blank = line.find(' ');
        // An unchanged digest means that the credit never reached the file; without its note the
        // transaction can be credited again.
        if (blank == line.npos || line.substr(0, blank) == digest) continue;
        notes_.push_back({std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))});
    }
    // A dropped note left in the preferences would look credited after the next save.
    Store();
}

bool PurchaseLedger::IsCredited(std::string_view transactionId) const {
    return std::ranges::find(notes_, transactionId, &Note::transactionId) != notes_.end();
}

bool PurchaseLedger::IsOnDisk(std::string_view transactionId) const {
    const auto note = std::ranges::find(notes_, transactionId, &Note::transactionId);
    return note != notes_.end() && StorageTool::IsAllWritten() && note->digestBefore != PlayerFileDigest();
}

void PurchaseLedger::Credit(const std::string& transactionId, const std::function<void()>& credit) {
    // A save still waiting would change the file after the digest was taken, and pass for the
    // credit.
    StorageTool::Flush();
    if (notes_.size() >= kNotesKept) notes_.erase(notes_.begin());
    notes_.push_back({PlayerFileDigest(), transactionId});
    // The note must precede the credit, or a crash between them could lead to paying twice.
    Store();
    StorageTool::SaveTogether(credit);
}

void PurchaseLedger::Store() const {
    std::string text;
    for (const Note& note : notes_) text += note.digestBefore + ' ' + note.transactionId + '\n';
    Preferences::SetString(kNotesKey, text);
}
