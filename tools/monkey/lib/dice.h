#pragma once

#include <initializer_list>

#include "engine/core/random.h"

/// The monkey's own generator, apart from those of the game.
class Dice : public engine::Random {
public:
    using Random::Random;

    bool Percent(int chance) { return Range(0, 100) < chance; }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Range(0, static_cast<int>(choices.size()))];
    }
};
