/*
 * Feeds the fuzzer's bytes to the readers of both record types, first as a binary save and then,
 * if they parse, as JSON. Throwing DamagedRecord is the accepted way to refuse input. Whatever
 * loads is clamped and has to survive both round trips, or the process aborts, which the fuzzer
 * reports as a crash.
 */
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/records/field_kinds.h"
#include "data/records/record_document.h"
#include "data/records/record_limits.h"
#include "data/storage/nrbf/nrbf.h"

namespace {

/// Whatever loads has to come back unchanged from the next save and from the next upload.
template <class Record>
void CheckRoundTrips(Record& record) {
    // Both comparisons below are with the clamped record, not with the values as first read.
    ClampToLimits(record);
    if (nrbf::Deserialize<Record>(nrbf::Serialize(record)) != record) std::abort();
    if (nlohmann::json::parse(nlohmann::json(record).dump()).get<Record>() != record) std::abort();
}

template <class Record>
void CheckFile(std::string_view bytes) {
    try {
        auto record = nrbf::Deserialize<Record>(bytes);
        CheckRoundTrips(record);
    } catch (const DamagedRecord&) {
    }
}

/// A cloud document is as untrusted as a file.
template <class Record>
void CheckDocument(const nlohmann::json& document) {
    try {
        auto record = document.get<Record>();
        CheckRoundTrips(record);
    } catch (const DamagedRecord&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view bytes(data, size);
    CheckFile<HeldraPlayerData>(bytes);
    CheckFile<HeldraPlayerGameData>(bytes);
    // The false turns off parse exceptions: text that is not JSON gives a discarded value and
    // skips the document checks.
    if (const auto document = nlohmann::json::parse(bytes, nullptr, false); !document.is_discarded()) {
        CheckDocument<HeldraPlayerData>(document);
        CheckDocument<HeldraPlayerGameData>(document);
    }
    return 0;
}
