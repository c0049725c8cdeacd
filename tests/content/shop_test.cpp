/*
 * Checks the shop and wheel tables of the loaded content against the product catalogue and the
 * goods types. The Content fixture supplies the tables, and a failed comparison on a row prints
 * its cell, so the message points at the place to edit. The tests keep nothing between them and
 * can run in any order.
 */
#include "content/content_test.h"
#include "engine/files/files.h"
#include "features/shop/iap_manager.h"

using namespace testing;

namespace {

constexpr int kWheelSegments = 8;

TEST_F(Content, EachProductIsInExactlyOneShopRow) {
    std::vector<std::string> products;
    for (const auto& row : Tables().GetShopList()) {
        // Video cards are left out, so their produceId is free. The comparison below ignores the
        // order of the rows but counts repeats, so a product in two rows fails just as a missing
        // one does.
        if (GoodsType{row.goodsType} != GoodsType::VideoCard) products.push_back(row.produceId);
    }
    EXPECT_THAT(products, UnorderedElementsAreArray({"Coins15", "Coins25", "Coins30", "Coins50", "Coins65", "Coins85",
                                                     "Coins220", "Coins390", "Coins900", "Pack199", "Pack699",
                                                     "Pack1599", "Pack3599", "Pack5999", "Pack9999", "Prop699"}))
        << "Table HeldraShopConfig, column produceId";

    // The first entry spells out std::pair because the element type is deduced from it; the braced
    // ones convert to it.
    for (const auto& [id, type] :
         {std::pair(13, GoodsType::PiggyStage), {14, GoodsType::PiggyStage}, {16, GoodsType::PaidSpin}}) {
        const auto& row = Required(Tables().GetShopByID(id), id);
        EXPECT_EQ(GoodsType{row.goodsType}, type) << Cell(row, row.goodsType);
    }
}

TEST_F(Content, TheStoreChargesWhatTheCardsSay) {
    const auto catalogue = nlohmann::json::parse(engine::ReadAsset("Sandbox/products.json").value());
    for (const auto& row : Tables().GetShopList()) {
        if (GoodsType{row.goodsType} == GoodsType::VideoCard) continue;
        const std::string product(IAPManager::PayTypeToID(PayTypeNamed(row.produceId)));
        // Here at() throws if the catalogue lacks the product or its price, so a gap fails the
        // test instead of reading as zero.
        EXPECT_FLOAT_EQ(catalogue.at(product).at("price").get<float>(), row.price) << Cell(row, row.price);
    }
}

TEST_F(Content, ListedShopRowsMakeCardsThatPay) {
    for (const auto& row : Tables().GetShopList()) {
        // Either value will do; the cell only has to be readable as a bool.
        EXPECT_NO_THROW(Cell(row, row.hideInMore).Bool());
        if (row.rewardInfo != "0") ExpectReward(Cell(row, row.rewardInfo));
        // A paid spin is the one kind of row that may give neither gold nor a reward.
        EXPECT_TRUE(row.gold > 0 || row.rewardInfo != "0" || GoodsType{row.goodsType} == GoodsType::PaidSpin)
            << Cell(row, row.gold);
        EXPECT_TRUE(row.price > 0 || GoodsType{row.goodsType} == GoodsType::VideoCard) << Cell(row, row.price);
        // Despite its name, true lists the row.
        if (!Cell(row, row.hideInShop).Bool()) continue;
        EXPECT_THAT(GoodsType{row.goodsType}, AnyOf(GoodsType::BigCard, GoodsType::SmallCard, GoodsType::VideoCard))
            << Cell(row, row.goodsType);
        ExpectSprite(Cell(row, row.goodsIcon), "");
    }
}

TEST_F(Content, WheelPercentsSumTo100) {
    ExpectNumbered(Tables().GetLuckyRollList(), kIslandCount);
    for (const auto& row : Tables().GetLuckyRollList()) {
        // The two wheels of a row are summed apart, so 60 in one and 140 in the other fails twice.
        for (const Cell& wheel : {Cell(row, row.rollData), Cell(row, row.costRollData)}) {
            ExpectReward(wheel);
            int percent = 0;
            // The third field of a segment is its percent: "1,50,20" adds 20.
            for (const Cell& segment : wheel.Split('|', kWheelSegments)) percent += segment.Split(',', 3)[2].Int();
            EXPECT_EQ(percent, 100) << wheel;
        }
    }
}

}  // namespace
