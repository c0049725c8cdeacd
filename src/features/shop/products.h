/*
 * Links the product names in shop rows to the enum used in code and to the ids in the store.
 * `PayTypeNamed` walks the one table that holds all three, so a new product needs both an
 * enumerator and a row there.
 */
#pragma once

#include <array>
#include <string_view>

/// What the store sells.
enum class PayPropType {
    Invail = -1,
    // The rest count up from here, to 16 for `Prop699`; an entry put in the middle would renumber
    // those after it.
    Coins15 = 1,
    Coins50,
    Coins85,
    Coins220,
    Coins390,
    Coins900,
    Pack199,
    Pack699,
    Pack1599,
    Pack3599,
    Pack5999,
    Pack9999,
    Coins25,
    Coins65,
    Coins30,
    Prop699,
};

struct PayProduct {
    PayPropType type;
    std::string_view name;  ///< As in a shop row's `produceId`.
    std::string_view id;    ///< As in the store.
};

// The size is fixed by hand: a 17th row does not compile until it is raised, and a size too large
// leaves rows with type 0 and an empty name.
inline constexpr std::array<PayProduct, 16> kPayProducts{{
    {PayPropType::Coins15, "Coins15", "hd.a.iapc.coin.15000"},
    {PayPropType::Coins50, "Coins50", "hd.a.iapc.coin.50000"},
    {PayPropType::Coins85, "Coins85", "hd.a.iapc.coin.85000"},
    {PayPropType::Coins220, "Coins220", "hd.a.iapc.coin.220000"},
    {PayPropType::Coins390, "Coins390", "hd.a.iapc.coin.390000"},
    {PayPropType::Coins900, "Coins900", "hd.a.iapc.coin.900000"},
    {PayPropType::Pack199, "Pack199", "hd.a.iapc.coin.pack.199"},
    {PayPropType::Pack699, "Pack699", "hd.a.iapc.coin.pack.699"},
    {PayPropType::Pack1599, "Pack1599", "hd.a.iapc.coin.pack.1599"},
    {PayPropType::Pack3599, "Pack3599", "hd.a.iapc.coin.pack.3599"},
    {PayPropType::Pack5999, "Pack5999", "hd.a.iapc.coin.pack.5999"},
    {PayPropType::Pack9999, "Pack9999", "hd.a.iapc.coin.pack.9999"},
    {PayPropType::Coins25, "Coins25", "hd.a.iapc.coin.25000"},
    {PayPropType::Coins65, "Coins65", "hd.a.iapc.coin.65000"},
    {PayPropType::Coins30, "Coins30", "hd.a.iapc.coin.30000"},
    {PayPropType::Prop699, "Prop699", "hd.a.iapc.prop.699"},
}};

/// Invail for a text that names no product.
constexpr PayPropType PayTypeNamed(std::string_view name) {
    // The match is exact, so "coins15" does not find `Coins15`.
    for (const PayProduct& product : kPayProducts) {
        if (product.name == name) return product.type;
    }
    return PayPropType::Invail;
}

/// A shop row's `goodsType`.
enum class GoodsType { BigCard = 1, SmallCard = 2, VideoCard = 3, PiggyStage = 4, PaidSpin = 5 };

/// The item category of every purchase event.
inline constexpr std::string_view kShopCategory = "shop";
