// A test compiles this once more with FORGET_A_FIELD, and expects that to fail.
#include <optional>
#include <string>

#include "data/named_fields.h"

namespace {

struct RecordWithALateField {
    int listed = 0;
    std::optional<std::string> late;
#ifdef FORGET_A_FIELD
    NAMED_FIELDS(RecordWithALateField, listed);
#else
    NAMED_FIELDS(RecordWithALateField, listed, late);
#endif
};

[[maybe_unused]] int CountFields(RecordWithALateField& record) {
    int count = 0;
    ForEachField(record, [&](std::string_view, auto&) { ++count; });
    return count;
}

}  // namespace
