/*
 * Records afresh what the island's pages draw and compares it with the list that is shipped,
 * naming the first line that differs.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "driver/lib/page_pictures.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "map/island/game_island_view.h"

namespace {

/// The first line where the two differ, in each, for a message.
std::string FirstDifference(std::string_view shipped, std::string_view drawn) {
    const std::vector<std::string_view> one = engine::Split(shipped, '\n');
    const std::vector<std::string_view> other = engine::Split(drawn, '\n');
    std::size_t line = 0;
    while (line < one.size() && line < other.size() && one[line] == other[line]) ++line;
    const auto at = [&](const std::vector<std::string_view>& lines) {
        // When one text is the beginning of the other, the shorter has no such line and shows its
        // end instead.
        return line < lines.size() ? std::string(lines[line]) : "(the end)";
    };
    return "line " + std::to_string(line + 1) + "\n  listed: " + at(one) + "\n  drawn:  " + at(other);
}

TEST(PagesForeseen, TheListShippedIsWhatTheIslandsPagesDrawAsTheyOpenAndRest) {
    const std::optional<std::string> shipped = engine::ReadFile(DefaultAssetFolder() / GameIsLandView::kForeseenPages);
    // Stops here if the file cannot be read, as the lines below dereference it.
    ASSERT_TRUE(shipped);
    const std::string drawn = RecordIslandPages();
    // Compared as a condition and not with EXPECT_EQ, which would print both texts whole.
    EXPECT_TRUE(*shipped == drawn) << "The list of what the island's pages draw is not what they draw any more; "
                                      "tools/record-pages writes it anew. The first difference is at "
                                   << FirstDifference(*shipped, drawn);
}

}  // namespace
