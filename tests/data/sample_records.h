#pragma once

#include <string>

#include "data/named_fields.h"
#include "data/records/field_kinds.h"

/// Gives every field a value of its own, so that one that is dropped or swapped shows.
template <class T>
void FillDistinctly(T& field, int& next) {
    if constexpr (OptionalField<T>) {
        FillDistinctly(field.emplace(), next);
    } else if constexpr (ListField<T>) {
        field.resize(3);
        for (auto& element : field) FillDistinctly(element, next);
    } else if constexpr (HasNamedFields<T>) {
        ForEachField(field, [&](std::string_view, auto& member) { FillDistinctly(member, next); });
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Long enough for a length of two bytes.
        field = "名" + std::string(130 + next++, 'x');
    } else if constexpr (std::is_same_v<T, bool>) {
        field = next++ % 3 != 0;
    } else {
        field = static_cast<T>(next++ * (sizeof(T) == 8 ? 1e10 : 1.1));
    }
}

template <class Record>
Record SampleRecord() {
    Record record;
    int next = 1;
    FillDistinctly(record, next);
    return record;
}
