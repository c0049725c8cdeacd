#pragma once

#include <string_view>
#include <vector>

#include "cardplay/model/card_face.h"
#include "engine/core/strings.h"

/// "Ts Ah 5" gives the ten of spades, the Ace of hearts and, without a suit, the five of clubs.
inline std::vector<int> Faces(std::string_view cards) {
    std::vector<int> faces;
    for (std::string_view card : engine::Words(cards)) {
        const auto rank = std::string_view("-A23456789TJQK").find(card[0]);
        const auto suit = std::string_view("-shcd").find(card.size() > 1 ? card[1] : 'c');
        faces.push_back(FaceOf(static_cast<int>(suit), static_cast<int>(rank)));
    }
    return faces;
}
