#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include "data/storage/file_layer.h"

/// A disk in memory that can lose power. Content becomes safe with `Sync` of its file, a name with `SyncFolder`; at a
/// cut, the disk keeps what is safe, and of the steps that are not, any number from the first, the last one of them
/// perhaps torn.
class SimulatedDisk final : public FileLayer {
public:
    /// What a cut may leave of the steps that were not safe yet.
    struct Survival {
        std::size_t steps = 0;
        /// The step after them is a write of which half the bytes are kept.
        bool isNextTorn = false;
    };

    /// From this step on, counting each that changes the disk from 0, power is cut at the n-th: it and later ones
    /// still change the disk as seen, but no longer what a cut leaves.
    void CutPowerAt(int step);
    /// Whether the cut came.
    bool IsCut();
    /// Holds the thread that comes to a step of that kind on that file, until `Resume`.
    void PauseBefore(WriteStep step, const std::filesystem::path& file);
    void WaitUntilPaused();
    void Resume();
    /// Every disk that the cut may leave, each a fresh one.
    std::vector<std::shared_ptr<SimulatedDisk>> Survivors();

    void Change(const FileChange& change) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;

private:
    struct Content {
        int node;
        std::string bytes;
    };
    struct Link {
        std::filesystem::path name;
        int node;  ///< None: the name goes.
    };
    using Step = std::variant<Content, Link>;
    struct State {
        std::map<int, std::string> nodes;
        std::map<std::filesystem::path, int> names;
        void Apply(const Step& step, bool isTorn = false);
    };

    /// Counts the step, cuts the power before it if it is the one, and pauses there if asked.
    void Take(std::unique_lock<std::mutex>& lock, const FileChange& change);
    /// Each change, with the lock held.
    void Make(const FileWrite& step);
    void Make(const FileSync& step);
    void Make(const FileRename& step);
    void Make(const FolderSync& step);
    void Make(const FileRemoval& step);
    void Do(Step step);
    std::shared_ptr<SimulatedDisk> After(const State& state) const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::pair<WriteStep, std::filesystem::path>> pauseAt_;
    bool isPaused_ = false;
    State seen_, safe_;
    std::vector<Step> unsafe_;
    int nextNode_ = 0;
    int stepsLeft_ = -1;
    /// What was safe and unsafe at the cut.
    std::optional<std::pair<State, std::vector<Step>>> atCut_;
};
