/*
 * Each step draws one weighted action, carries it out on the running game, and lets the game run
 * on for a random while. Aimed taps go through Aim, which prefers the kinds of button that this
 * run has touched least. Frame length, outages and the full disk outlast the step that set them,
 * so later actions meet them in any mixture. The dice are shared with the caller, so each extra
 * draw shifts everything that follows it.
 */
#include "monkey/lib/monkey.h"

#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "cardplay/card/card.h"
#include "cardplay/model/game_card_manager.h"
#include "core/managers.h"
#include "driver/lib/level_player.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "monkey/lib/checks.h"
#include "monkey/lib/targets.h"
#include "platform/sandbox/outages.h"

using namespace engine;
using platform::Call;
using platform::Outages;

namespace {

// Relies on PurchaseReport being the last Call and on the values running from 0; a Call added
// behind it would not be drawn.
constexpr int kCallCount = static_cast<int>(Call::PurchaseReport) + 1;
constexpr double kHour = 3600, kDay = 24 * kHour;

/// Level markers, cards and list rows each count as one button.
std::string KindOf(std::string path) {
    // "Map/Level12" and "Map/Level7" both become "Map/Level". The parameter is unsigned because
    // isdigit is undefined for negative values.
    std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
    return path;
}

}  // namespace

Monkey::Monkey(Driver& game, Dice& dice, Tally& tally, Trace trace)
    : game_(game), dice_(dice), tally_(tally), trace_(std::move(trace)) {
    ChangeMood();
}

void Monkey::Step() {
    struct Action {
        int weight;
        void (Monkey::*take)();
    };
    const bool isInLevel = ShowsOnlyLevel(game_);
    // Weights are shares of their sum, and an entry of 0 cannot be drawn. Once the disk is full,
    // the weight of freeing it rises from 1 to 12, so that the game is not left without saves for
    // long.
    const Action actions[] = {{isInLevel ? 70 : 300, &Monkey::TapButton},
                              {isInLevel ? 250 : 0, &Monkey::PlayCard},
                              {isInLevel ? 20 : 0, &Monkey::PlayWell},
                              {InputField::Focused() ? 600 : 0, &Monkey::TypeText},
                              {25, &Monkey::TapAnywhere},
                              {30, &Monkey::TapBurst},
                              {30, &Monkey::Drag},
                              {8, &Monkey::HoldButton},
                              {6, &Monkey::Idle},
                              {6, &Monkey::Stutter},
                              {6, &Monkey::LeaveApp},
                              {4, &Monkey::JumpClock},
                              {6, &Monkey::DisturbService},
                              {3, &Monkey::HealServices},
                              {fullDisk_ ? 12 : 1, &Monkey::FillOrFreeDisk},
                              {isInLevel ? 2 : 8, &Monkey::GoHome},
                              {15, &Monkey::ChangeMood}};
    for (const std::string& page : game_.Pages()) ++tally_.pages[page];

    int total = 0;
    for (const Action& action : actions) total += action.weight;
    const Action* action = actions;
    // Walks down the table, taking off each weight it passes. In a level, a roll of 100 leaves 30
    // after the first 70, which is below 250, so a card is played. A roll below the total cannot
    // run past the end.
    for (int roll = dice_.Range(0, total); roll >= action->weight; ++action) roll -= action->weight;
    (this->*action->take)();
    game_.Run(dice_.Between(0, longestWait_));
}

void Monkey::ChangeMood() {
    // Kept in a member as well as set on the game, since Stutter changes the game's value and has
    // to put this one back.
    frameSeconds_ = dice_.OneOf({1.f / 60, 1.f / 30, 1.f / 20});
    longestWait_ = dice_.OneOf({0.05f, 0.3f, 0.6f, 1.2f});
    game_.SetFrameSeconds(frameSeconds_);
}

void Monkey::Note(const std::string& action) const {
    if (trace_) trace_(fmt::format("{:8.2f} {} on {}", Time::UnscaledNow(), action, fmt::join(game_.Pages(), ", ")));
}

std::optional<Vec2> Monkey::Aim() {
    // A kind not yet touched weighs 1, after one touch 1/2, after nine 1/10, so familiar buttons
    // grow rare but stay possible.
    const auto novelty = [this](const std::string& path) { return 1 / (1.0 + taps_[KindOf(path)]); };
    const std::optional<Target> target = PickTarget(dice_, novelty);
    if (!target) return std::nullopt;
    // Says "touch" because the caller decides whether this becomes a tap, a hold or the start of a
    // drag.
    Note("touch " + target->path);
    // Two counts: the run's own steers novelty, while the shared tally only reports.
    ++taps_[KindOf(target->path)];
    ++tally_.taps[KindOf(target->path)];
    return target->pixel;
}

void Monkey::TapButton() {
    if (const auto pixel = Aim()) game_.TapAt(*pixel);
}

void Monkey::TapAnywhere() {
    const Vec2 pixel = AnyPixel(dice_);
    Note(fmt::format("tap at {:.0f},{:.0f}", pixel.x, pixel.y));
    game_.TapAt(pixel);
}

/// Faster than any page opens: the same place again, or the next button.
void Monkey::TapBurst() {
    std::optional<Vec2> pixel;
    for (int taps = dice_.Range(2, 6); taps > 0; --taps) {
        // The first round has to aim; later ones keep the old place half of the time. If Aim finds
        // nothing, the pixel is cleared and the next round tries again.
        if (!pixel || dice_.Percent(50)) pixel = Aim();
        if (pixel) game_.TapAt(*pixel);
    }
}

void Monkey::Drag() {
    // The argument of value_or is evaluated in either case, so AnyPixel uses the dice even when
    // Aim has found a button.
    const Vec2 from = (dice_.Percent(50) ? Aim() : std::nullopt).value_or(AnyPixel(dice_));
    const Vec2 to = AnyPixel(dice_);
    Note(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    game_.Press(from);
    const int moves = dice_.Range(1, 12);
    // The last move has the fraction 1 and so ends exactly at the target: four moves go to 0.25,
    // 0.5, 0.75 and 1.
    for (int move = 1; move <= moves; ++move) game_.Move(glm::mix(from, to, static_cast<float>(move) / moves));
    if (dice_.Percent(10)) Input::Scroll(dice_.Between(-20, 20));
    // The finger is still down here, so the wait or the pause falls in the middle of the drag.
    if (dice_.Percent(10)) dice_.Percent(50) ? Idle() : LeaveApp();
    game_.Release();
}

void Monkey::HoldButton() {
    const auto pixel = Aim();
    if (!pixel) return;
    game_.Press(*pixel);
    game_.Run(dice_.Between(0.2f, 4));
    game_.Release();
}

/// Whether or not it is the player's turn.
void Monkey::PlayCard() {
    const auto playable = CardMgr().showHandList.empty() ? std::vector<RoundCard>{} : LevelPlayer::PlayableCards();
    // The stock is what gets tapped when no card can be played, or when the chosen one has no
    // widget.
    const Node* node = game_.Find(LevelPlayer::kStock);
    if (!playable.empty()) {
        const RoundCard& card = playable[dice_.Range(0, static_cast<int>(playable.size()))];
        if (card.widget) node = &card.widget->GetNode();
    }
    if (!node) return;
    Note("play " + node->Path());
    game_.Tap(*node);
}

void Monkey::PlayWell() {
    Note("play well");
    // Two times in five the round is played to its end; otherwise it stops with one or three cards
    // on the desk, for other actions to meet a nearly finished level.
    PlayRound(game_, dice_.OneOf({0, 0, 1, 1, 3}));
}

void Monkey::TypeText() {
    // Covers empty and blank text, numbers beyond an int, format and markup signs, control
    // characters, a character of four bytes, invalid UTF-8 and great length.
    const auto text = dice_.OneOf<std::string>({"", " ", "Ann", "0", "-1", "7", "300", "99999999999", "{} %s <b>\"'\\",
                                                "a\tb\n", "名字🂡", "\xff\xc3(", std::string(500, 'W')});
    // The debug format escapes line breaks and invalid bytes, so the trace stays readable even
    // where the cut at 20 bytes splits a character.
    Note(fmt::format("type {:?}", text.substr(0, 20)));
    if (dice_.Percent(50)) return game_.Type(text);
    // Goes past the Driver's own typing, so that the text and perhaps a key are both waiting when
    // the single frame runs.
    Input::Type(text);
    if (dice_.Percent(50)) Input::PressKey(dice_.OneOf({Input::Key::Backspace, Input::Key::Enter}));
    game_.RunFrames(1);
}

void Monkey::Idle() {
    Note("wait");
    game_.Run(dice_.Between(2, 12));
}

void Monkey::Stutter() {
    Note("stutter");
    // Frames of a third of a second let the burst's taps fall into very few updates. The mood's
    // frame length has to come back at the end.
    game_.SetFrameSeconds(1.f / 3);
    TapBurst();
    game_.RunFrames(dice_.Range(0, 10));
    game_.SetFrameSeconds(frameSeconds_);
}

void Monkey::LeaveApp() {
    Note("pause");
    game_.Pause();
    // The clock may jump while the app is paused, as when a player returns hours or days later.
    if (dice_.Percent(60)) JumpClock();
    game_.Resume();
}

void Monkey::JumpClock() {
    // Negative values turn the clock back. A day is listed twice, which doubles its chance.
    const double seconds = dice_.OneOf({60., kHour, 9 * kHour, kDay, kDay, 8 * kDay, 400 * kDay, -kHour, -2 * kDay});
    Note(fmt::format("skip {} s", seconds));
    game_.Skip(seconds);
}

void Monkey::DisturbService() {
    const int number = dice_.Range(0, kCallCount);
    const Call call{number};
    // One roll in four fails the call, one stalls it, and the other two delay it.
    const int how = dice_.Range(0, 4);
    Note(fmt::format("{} call {}", how == 0 ? "fail" : how == 1 ? "stall" : "delay", number));
    if (how == 0) return Outages::Get().Fail(call, dice_.OneOf({1, 3, 1000}));
    if (how == 1) return Outages::Get().Stall(call);
    Outages::Get().Delay(call, dice_.Between(0.1f, 30));
}

void Monkey::HealServices() {
    Note("heal the services");
    for (int number = 0; number < kCallCount; ++number) Outages::Get().Heal(Call{number});
}

void Monkey::FillOrFreeDisk() {
    if (fullDisk_) {
        // The trace may itself write to a file, which fails while the disk is full. So the limit
        // is lifted before the note here, and set after the note below.
        fullDisk_.reset();
        Note("free the disk");
    } else {
        Note("fill the disk");
        fullDisk_.emplace();
    }
}

void Monkey::GoHome() {
    Note("look for the way home");
    // Throws when home is not reached, so the tally counts only the ways that were found.
    FindWayHome(game_, dice_);
    ++tally_.waysHome;
    if (dice_.Percent(60)) FindWayToLevel(game_);
}
