#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class WriteQueue;

/// Makes one change of both records reach both files or neither, however the app ends.
///
/// Before the files are written, a note in the preferences holds each file's new content and digests of what the
/// disk held. The next start settles a note that is left: a file that still holds the old content gets the new one,
/// and one that holds anything else is left alone, since whatever was saved after the note held the change too. So
/// nothing waits for the disk, and the note is dropped once both files are written.
/// A change may have a name, by which it is known to have been made, also in a later run.
class SaveJournal {
public:
    /// Settles the note of an earlier run. Call it before the files are read.
    SaveJournal(WriteQueue& queue, std::vector<std::filesystem::path> files);

    /// Runs `changes`, whose saves are then written as any others; a named change is waited for. Within another commit
    /// it only runs them.
    void Commit(const std::function<void()>& changes, std::string_view name);
    /// Whether the change was made, in this run or an earlier one. The last hundred names are known.
    bool IsMade(std::string_view name) const;
    /// Whether it was made and is in the files.
    bool IsOnDisk(std::string_view name);
    /// Drops the note once both files hold what it holds.
    void CloseIfWritten();

private:
    struct Entry {
        std::string file;
        /// Of each content that the file may hold until the change reaches it.
        std::string digestsBefore;
        std::string content;
    };
    struct Note {
        std::vector<std::string> names;
        std::vector<Entry> entries;
    };

    std::vector<std::string> DigestsBefore();
    void Settle();
    Note Read() const;
    void Write(const Note& note) const;
    void KeepNames(const std::vector<std::string>& names);

    WriteQueue& queue_;
    const std::vector<std::filesystem::path> files_;
    std::vector<std::string> madeNames_;
    int depth_ = 0;
};
