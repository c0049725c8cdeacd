#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class WriteQueue;

/// Makes one change of both records reach both files or neither, however the app ends.
///
/// Before the files are written, a note in the preferences holds each file's new content and a digest of what the
/// disk held. The next start settles a note that is left: a file that still holds the old content gets the new one,
/// and one that holds anything else is left alone, since whatever was saved after the note held the change too.
/// A change may have a name, by which it is known to have been made, also in a later run.
class SaveJournal {
public:
    /// Settles the note of an earlier run. Call it before the files are read.
    SaveJournal(WriteQueue& queue, std::vector<std::filesystem::path> files);

    /// Runs `changes` and waits for their saves. Within another commit it only runs them.
    void Commit(const std::function<void()>& changes, std::string_view name);
    /// Whether the change was made, in this run or an earlier one. The last hundred names are known.
    bool IsMade(std::string_view name) const;
    /// Whether it was made and is in the files.
    bool IsOnDisk(std::string_view name);

private:
    struct Entry {
        std::string file;
        std::string digestBefore;
        std::string content;
    };
    struct Note {
        std::vector<std::string> names;
        std::vector<Entry> entries;
    };

    void Settle();
    void CloseIfWritten();
    Note Read() const;
    void Write(const Note& note) const;
    void KeepNames(const std::vector<std::string>& names);

    WriteQueue& queue_;
    const std::vector<std::filesystem::path> files_;
    std::vector<std::string> madeNames_;
    int depth_ = 0;
};
