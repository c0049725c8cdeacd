#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/storage/save_journal.h"

/// What an older version kept in the preferences to guard its changes: the names of changes made, and a note of a
/// change that may not have reached both files.
struct OldNotes {
    std::vector<std::string> names;
    /// The note's content for each file that still held what it held before the change.
    std::array<std::optional<std::string>, kRecordCount> records;

    bool IsEmpty() const;
};

/// Reads them; a note that is not wholly sound is left out, with a logged line.
OldNotes ReadOldNotes(FileLayer& files, const SavePaths& paths);
/// Once the journal holds them.
void DeleteOldNotes();
