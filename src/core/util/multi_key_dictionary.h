#pragma once

#include <algorithm>
#include <list>
#include <utility>

namespace OrloFramework {

/// A small map that keeps its keys in the order in which they came. References into it stay valid.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    /// Adds an empty value for a new key.
    Value& operator[](const Key& key) {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return (found == entries_.end() ? entries_.emplace_back(key, Value()) : *found).second;
    }

    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(entries_, key, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
};

template <class T1, class T2, class T3>
class MultiKeyDictionary : public OrderedMap<T1, OrderedMap<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto* inner = this->Find(key1);
        return inner && inner->Find(key2);
    }
};

}  // namespace OrloFramework
