#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/records/field_kinds.h"
#include "data/records/record_document.h"
#include "data/records/record_limits.h"
#include "data/storage/nrbf/nrbf.h"

namespace {

/// Whatever loads has to come back unchanged from the next save and from the next upload.
template <class Record>
void Check(std::string_view bytes) {
    Record record;
    try {
        record = nrbf::Deserialize<Record>(bytes);
    } catch (const DamagedRecord&) {
        return;
    }
    ClampToLimits(record);
    if (nrbf::Deserialize<Record>(nrbf::Serialize(record)) != record) std::abort();
    if (nlohmann::json::parse(nlohmann::json(record).dump()).get<Record>() != record) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Check<HeldraPlayerData>({data, size});
    Check<HeldraPlayerGameData>({data, size});
    return 0;
}
