/*
 * Models a disk as numbered nodes that hold content and names that point to them. Each change goes
 * through `Change`: `Take` handles a pause or a cut, then a `Make` overload carries it out.
 * Writes, renames and removals show in `seen_` at once and queue in `unsafe_`, and the syncs move
 * them to `safe_`. A cut copies `safe_` and `unsafe_`, from which `Survivors` builds the possible
 * remains. One mutex guards all of it.
 */
#include "support/simulated_disk.h"

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

// A torn write keeps the first half of the bytes, rounded down: 2 of 5. `isTorn` has no effect on
// links.
void SimulatedDisk::State::Apply(const Step& step, bool isTorn) {
    if (const auto* content = std::get_if<Content>(&step)) {
        nodes[content->node] = content->bytes.substr(0, isTorn ? content->bytes.size() / 2 : content->bytes.npos);
    } else if (const auto& link = std::get<Link>(step); link.node < 0) {
        names.erase(link.name);
    } else {
        names[link.name] = link.node;
    }
}

// The count starts at this call: 0 cuts at the next change, 2 lets two more through. Syncs count
// too.
void SimulatedDisk::CutPowerAt(int step) {
    const std::scoped_lock lock(mutex_);
    stepsLeft_ = step;
}

bool SimulatedDisk::IsCut() {
    const std::scoped_lock lock(mutex_);
    return atCut_.has_value();
}

// Without a cut, works from the present state. For a new file written but not synced, the queue is
// a link and a content, which gives four disks: no file, an empty file, a half-written one and a
// whole one.
std::vector<std::shared_ptr<SimulatedDisk>> SimulatedDisk::Survivors() {
    const std::scoped_lock lock(mutex_);
    const auto& [safe, unsafe] = atCut_ ? *atCut_ : std::pair(safe_, unsafe_);
    std::vector<std::shared_ptr<SimulatedDisk>> survivors;
    State state = safe;
    for (std::size_t kept = 0;; ++kept) {
        survivors.push_back(After(state));
        if (kept == unsafe.size()) return survivors;
        if (std::holds_alternative<Content>(unsafe[kept])) {
            State torn = state;
            torn.Apply(unsafe[kept], true);
            survivors.push_back(After(torn));
        }
        // The state accumulates, so each disk holds all the steps before the one it stops at.
        state.Apply(unsafe[kept]);
    }
}

std::shared_ptr<SimulatedDisk> SimulatedDisk::After(const State& state) const {
    auto disk = std::make_shared<SimulatedDisk>();
    disk->seen_ = disk->safe_ = state;
    // Carried over so that new files do not reuse the number of a node that survived.
    disk->nextNode_ = nextNode_;
    return disk;
}

// One pause is held at a time; a second call replaces the first.
void SimulatedDisk::PauseBefore(WriteStep step, const fs::path& file) {
    const std::scoped_lock lock(mutex_);
    pauseAt_.emplace(step, file);
}

// Some other thread must make the awaited change, or this waits forever.
void SimulatedDisk::WaitUntilPaused() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return isPaused_; });
}

void SimulatedDisk::Resume() {
    {
        const std::scoped_lock lock(mutex_);
        pauseAt_.reset();
    }
    changed_.notify_all();
}

void SimulatedDisk::Take(std::unique_lock<std::mutex>& lock, const FileChange& change) {
    if (pauseAt_ && pauseAt_->first == StepOf(change) && pauseAt_->second == PathOf(change)) {
        isPaused_ = true;
        changed_.notify_all();
        // The wait releases the mutex, so other threads can read and change the disk meanwhile.
        changed_.wait(lock, [this] { return !pauseAt_; });
        isPaused_ = false;
    }
    // Comes after the pause, so a cut requested during it can still hit this step. The copy is
    // taken before the change is made, which leaves the step itself out. At 0 the counter drops to
    // -1 and no further cut follows.
    if (stepsLeft_ >= 0 && stepsLeft_-- == 0) atCut_.emplace(safe_, unsafe_);
}

void SimulatedDisk::Do(Step step) {
    seen_.Apply(step);
    unsafe_.push_back(std::move(step));
}

void SimulatedDisk::Change(const FileChange& change) {
    std::unique_lock lock(mutex_);
    Take(lock, change);
    std::visit([this](const auto& step) { Make(step); }, change);
}

void SimulatedDisk::Make(const FileWrite& step) {
    const fs::path& file = step.file;
    const auto name = seen_.names.find(file);
    const int node = name != seen_.names.end() ? name->second : nextNode_++;
    // A new file is two steps, name first, so a cut between them leaves a name without content,
    // which reads as empty. An existing file keeps its node and has its content replaced whole.
    if (name == seen_.names.end()) Do(Link{file, node});
    Do(Content{node, std::string(step.bytes)});
}

void SimulatedDisk::Make(const FileSync& step) {
    const fs::path& file = step.file;
    const auto name = seen_.names.find(file);
    if (name == seen_.names.end()) throw std::system_error(ENOENT, std::generic_category(), file.string());
    // Only the content becomes safe. A link still in the queue stays there, so a new file can be
    // synced and yet have no name after a cut.
    safe_.nodes[name->second] = seen_.nodes[name->second];
    std::erase_if(unsafe_, [node = name->second](const Step& step) {
        return std::holds_alternative<Content>(step) && std::get<Content>(step).node == node;
    });
}

void SimulatedDisk::Make(const FileRename& step) {
    const auto& [from, to] = step;
    const auto name = seen_.names.find(from);
    if (name == seen_.names.end()) throw std::system_error(ENOENT, std::generic_category(), from.string());
    const int node = name->second;
    // The new name is linked before the old one goes, so a cut between the two leaves the file
    // under both names, not under neither. Until the folder sync, the safe state still has `to` on
    // its former node, if it had one.
    Do(Link{to, node});
    Do(Link{from, -1});
}

void SimulatedDisk::Make(const FolderSync& /*step*/) {
    // Queued links are applied to the safe state and dropped, while contents stay queued. The
    // folder is not looked at: names in all folders become safe.
    std::erase_if(unsafe_, [this](const Step& step) {
        if (std::holds_alternative<Content>(step)) return false;
        safe_.Apply(step);
        return true;
    });
}

std::optional<std::string> SimulatedDisk::Read(const fs::path& file) {
    const std::scoped_lock lock(mutex_);
    const auto name = seen_.names.find(file);
    if (name == seen_.names.end()) return std::nullopt;
    return seen_.nodes[name->second];
}

// Removing a file that does not exist is no error and queues nothing.
void SimulatedDisk::Make(const FileRemoval& step) {
    if (seen_.names.contains(step.file)) Do(Link{step.file, -1});
}

// Lists direct children only, in path order because the names are in a sorted map.
std::vector<std::string> SimulatedDisk::List(const fs::path& folder) {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, node] : seen_.names) {
        if (name.parent_path() == folder) names.push_back(name.filename().string());
    }
    return names;
}
