#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The two save records.
inline constexpr std::size_t kRecordCount = 2;

/// What the save files are to hold at one moment, and the names of the changes made by then.
struct Snapshot {
    using Bytes = std::shared_ptr<const std::string>;

    std::uint64_t number = 0;
    /// The whole content of each record's file; null for a record that this run has not saved, whose file stays.
    std::array<Bytes, kRecordCount> records;
    std::shared_ptr<const std::vector<std::string>> names = std::make_shared<std::vector<std::string>>();

    bool HasName(std::string_view name) const;
};

/// The journal's one record: the snapshot, each file under its name, and a checksum of all of it.
std::string EncodeSnapshot(const Snapshot& snapshot, const std::array<std::string, kRecordCount>& fileNames);
/// Nothing unless the bytes are a whole record, every byte as it was written.
std::optional<Snapshot> DecodeSnapshot(std::string_view bytes, const std::array<std::string, kRecordCount>& fileNames);
