#include "data/storage/storage_tool.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/records/field_kinds.h"
#include "data/storage/save_journal.h"
#include "data/storage/write_queue.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/files/files.h"

namespace fs = std::filesystem;
using namespace OrloFramework;

namespace {

constexpr const char* kSaveFailed = "【保存文件到本地失败】";
constexpr const char* kLoadFailed = "【本地读取数据异常】:";

struct SaveQueue : WriteQueue {
    SaveQueue() : WriteQueue([](std::string_view reason) { GameLog::LogError(kSaveFailed, reason); }) {}
};

/// The journal settles what an earlier run left before anything reads the files.
struct Saves {
    ~Saves() {
        queue.Flush();
        journal.CloseIfWritten();
    }

    SaveQueue queue;
    SaveJournal journal{queue, {StorageTool::PathOf<HeldraPlayerData>(), StorageTool::PathOf<HeldraPlayerGameData>()}};
};

WriteQueue& Queue() {
    return engine::Global<Saves>().queue;
}

SaveJournal& Journal() {
    return engine::Global<Saves>().journal;
}

/// Keeps the content under the first free name of FILE.damaged1, FILE.damaged2 and so on, unless it is there already.
void KeepDamagedFile(const fs::path& file, const std::optional<std::string>& bytes) {
    fs::path copy;
    std::error_code ignored;
    for (int number = 1; exists(copy = fmt::format("{}.damaged{}", file.string(), number), ignored); ++number) {
        if (bytes && engine::ReadFile(copy) == bytes) return;
    }
    try {
        if (bytes) return WriteFileAtomically(copy, *bytes);
    } catch (const std::system_error& error) {
        GameLog::LogError(kSaveFailed, error.what());
    }
    // What cannot be copied can still be moved out of the next save's way.
    rename(file, copy, ignored);
}

}  // namespace

const fs::path& StorageTool::cfg_BasePath() {
    return engine::DataFolder();
}

template <SaveRecord T>
void StorageTool::SaveClassToLocal(const T& model) {
    // A note whose change is written must not outlive it, or a file that came back to its old content would get the
    // change again.
    Journal().CloseIfWritten();
    Queue().Push(PathOf<T>(), nrbf::Serialize(model));
}

template <SaveRecord T>
bool StorageTool::LoadClassFromLocal(T& model) {
    const fs::path file = PathOf<T>();
    std::optional<std::string> bytes;
    std::error_code ignored;
    if (const WriteQueue::Content unwritten = Queue().Unwritten(file)) {
        bytes = *unwritten;
    } else if (is_regular_file(file, ignored)) {
        bytes = engine::ReadFile(file);
    } else if (!exists(file, ignored)) {
        return false;
    }
    try {
        if (!bytes) throw DamagedRecord("it cannot be read");
        model = nrbf::Deserialize<T>(*bytes);
        return true;
    } catch (const DamagedRecord& error) {
        GameLog::LogError(kLoadFailed, fmt::format("{}: {}", file.filename().string(), error.what()));
        KeepDamagedFile(file, bytes);
        return false;
    }
}

void StorageTool::Flush() {
    Queue().Flush();
}

void StorageTool::SaveTogether(const std::function<void()>& changes, std::string_view name) {
    Journal().Commit(changes, name);
}

bool StorageTool::IsSavedTogether(std::string_view name) {
    return Journal().IsMade(name);
}

bool StorageTool::IsOnDisk(std::string_view name) {
    return Journal().IsOnDisk(name);
}

bool StorageTool::IsAllWritten() {
    WriteQueue& queue = Queue();
    return !queue.Unwritten(PathOf<HeldraPlayerData>()) && !queue.Unwritten(PathOf<HeldraPlayerGameData>());
}

void StorageTool::SetWriteFault(WriteFault fault) {
    Queue().SetFault(std::move(fault));
}

template void StorageTool::SaveClassToLocal(const HeldraPlayerData&);
template void StorageTool::SaveClassToLocal(const HeldraPlayerGameData&);
template bool StorageTool::LoadClassFromLocal(HeldraPlayerData&);
template bool StorageTool::LoadClassFromLocal(HeldraPlayerGameData&);
