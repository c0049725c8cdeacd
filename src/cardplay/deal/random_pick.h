#pragma once

#include <iterator>
#include <vector>

#include "cardplay/model/card_face.h"
#include "engine/core/random.h"

/// An element of a list that is not empty, each as likely as the next.
auto RandomElement(const auto& list, engine::Random& random) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

/// The same, and the list loses it.
template <class T>
T TakeRandom(std::vector<T>& list, engine::Random& random) {
    const auto chosen = list.begin() + random.Range(0, static_cast<int>(list.size()));
    T taken = std::move(*chosen);
    list.erase(chosen);
    return taken;
}

inline int RandomSuit(engine::Random& random) {
    return random.Range(1, kSuitCount + 1);
}

/// From 1 to 100.
inline int RollPercent(engine::Random& random) {
    return random.Range(1, 101);
}
