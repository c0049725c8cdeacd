#pragma once

#include <memory>

#include "cardplay/model/card_base_data.h"
#include "engine/core/handle.h"

class Card;

/// A card in one of the round's piles. Rules read the model, which outlives the widget when the page drops that.
struct RoundCard {
    explicit operator bool() const { return data != nullptr; }
    CardBaseData* operator->() const { return data.get(); }

    std::shared_ptr<CardBaseData> data;
    engine::Handle<Card> widget;
};
