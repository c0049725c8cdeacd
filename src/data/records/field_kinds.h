#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

/// A save file or cloud document that cannot be read as the record asked for.
struct DamagedRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Besides numbers, flags, strings and nested records, a record's field is a list or something that may be absent.

template <class T>
concept ListField = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept OptionalField = std::same_as<T, std::optional<typename T::value_type>>;
