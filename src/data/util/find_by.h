#pragma once

#include <algorithm>

/// The first element whose `key` field equals the value, or null.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
    const auto found = std::ranges::find(list, value, key);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

template <class List, class Value>
bool ListHolds(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}
