#pragma once

/// What this run knows of a record's two stored copies, and so whether the record in memory may replace them.
struct RecordState {
    /// The file has been read or found missing. False again while a rebuild holds starting values.
    bool isFileRead = false;
    /// The file was missing or damaged at some time in this run.
    bool wasFileMissing = false;
    /// The cloud copy has been downloaded, or there is none.
    bool isCloudKnown = false;
    /// Counts the downloads taken, so that a second answer cannot undo what was played since the first.
    int downloadsTaken = 0;
    /// Asked for and not answered yet.
    int downloadsUnderWay = 0;

    /// The cloud may hold progress that the record in memory lacks.
    bool AwaitsDownload() const { return wasFileMissing && !isCloudKnown; }
    /// A download under way may replace the record.
    bool AwaitsAnswer() const { return downloadsUnderWay > 0 && AwaitsDownload(); }
    bool MaySave() const { return isFileRead; }
    bool MayUpload() const { return isFileRead && !AwaitsDownload(); }
};
