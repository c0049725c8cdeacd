#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Knows which transactions have been credited, however the app ended, without a mark in the save files.
///
/// Before a credit it notes, in the preferences, the transaction and a digest of the player's file. Every later
/// version of that file holds the whole credit, so the credit is on disk exactly when the digest no longer matches.
class PurchaseLedger {
public:
    /// Reads the notes, and drops those whose credit was lost. Call it before the run's first save.
    void Open();

    /// Whether it was credited in this run, or to the file in an earlier one.
    bool IsCredited(std::string_view transactionId) const;
    bool IsOnDisk(std::string_view transactionId) const;
    /// Runs `credit`, which changes and saves the records, and waits for the disk.
    void Credit(const std::string& transactionId, const std::function<void()>& credit);

private:
    struct Note {
        std::string digestBefore;
        std::string transactionId;
    };

    void Store() const;

    std::vector<Note> notes_;
};
