#include "engine/render/foresight.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "engine/layout/attributes.h"
#include "engine/render/glyphs.h"
#include "engine/render/sprite.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

struct ForeseenPages {
    Handle<const Node> owner;
    std::vector<ForeseenPage> pages;
    int generation = 0;
};

/// The lists read so far, by file.
using ReadLists = std::map<std::string, std::vector<ForeseenPage>, std::less<>>;

std::vector<float> NumbersOf(std::string_view text, std::size_t count, std::string_view line) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        if (const auto number = Parse<float>(word)) numbers.push_back(*number);
    }
    if (numbers.size() != count) throw AssetError(fmt::format("A list of pages foreseen cannot read: {}", line));
    return numbers;
}

/// The shortest text that reads back as the very number: a part's edge rounded a hair past a pixel's would take in
/// one pixel more, and so be decoded as a picture that no frame draws.
std::string ExactText(float number) {
    return fmt::format("{}", number);
}

std::string NumbersText(std::initializer_list<float> numbers) {
    std::string text;
    for (const float number : numbers) text += (text.empty() ? "" : " ") + ExactText(number);
    return text;
}

/// How far apart two shapes are, alike for wider and taller.
float ShapesApart(Vec2 one, Vec2 other) {
    return std::abs(std::log((one.x / one.y) / (other.x / other.y)));
}

}  // namespace

std::vector<ForeseenPage> ReadForeseenPages(std::string_view text) {
    const std::vector<std::string_view> columns = Split(kForeseenColumns, '\n');
    std::vector<ForeseenPage> pages;
    for (const std::string_view line : Split(text, '\n')) {
        if (Trim(line).empty() || std::ranges::find(columns, line) != columns.end()) continue;
        const std::vector<std::string_view> cells = Split(line, '\t');
        const bool letters = cells.size() == 6;
        if (!letters && cells.size() != 7)
            throw AssetError(fmt::format("A list of pages foreseen cannot read: {}", line));
        const std::vector<float> screen = NumbersOf(cells[2], 2, line);
        ForeseenPage page{
            .page = std::string(cells[0]), .button = std::string(cells[1]), .screen = {screen[0], screen[1]}};
        if (pages.empty() || pages.back().page != page.page || pages.back().button != page.button ||
            pages.back().screen != page.screen) {
            pages.push_back(std::move(page));
        }
        if (letters) {
            pages.back().letters.push_back(
                {NumbersOf(cells[3], 1, line)[0], NumbersOf(cells[4], 1, line)[0], DecodeUtf8(cells[5])});
            continue;
        }
        const std::vector<float> part = NumbersOf(cells[5], 4, line);
        const std::vector<float> rest = NumbersOf(cells[6], 2, line);
        const float scale = NumbersOf(cells[4], 1, line)[0];
        const Sprite* sprite = Sprite::Load(cells[3]);
        if (!sprite) continue;
        pages.back().pictures.push_back({sprite, scale, {{part[0], part[1]}, {part[2], part[3]}}, {rest[0], rest[1]}});
    }
    return pages;
}

std::string WriteForeseenPages(const std::vector<ForeseenPage>& pages) {
    std::string text;
    for (const ForeseenPage& page : pages) {
        const std::string named =
            fmt::format("{}\t{}\t{}", page.page, page.button, NumbersText({page.screen.x, page.screen.y}));
        for (const PictureAsked& picture : page.pictures) {
            const Rect& part = picture.part;
            text += fmt::format("{}\t{}\t{}\t{}\t{}\n", named, picture.sprite->path, ExactText(picture.scale),
                                NumbersText({part.min.x, part.min.y, part.max.x, part.max.y}),
                                NumbersText({picture.restSize.x, picture.restSize.y}));
        }
        for (const LettersAsked& letters : page.letters) {
            text += fmt::format("{}\t{}\t{}\t{}\n", named, ExactText(letters.em), ExactText(letters.outlineInEm),
                                EncodeUtf8(letters.codes));
        }
    }
    return text;
}

void ForeseePages(const Node& owner, std::vector<ForeseenPage> pages) {
    ForeseenPages& foreseen = Global<ForeseenPages>();
    foreseen = {.owner = &owner, .pages = std::move(pages), .generation = foreseen.generation + 1};
}

std::vector<ForeseenPage> PagesFor(const Node& owner, const std::vector<ForeseenPage>& listed, Vec2 screen) {
    if (listed.empty()) return {};
    const auto nearest = std::ranges::min_element(
        listed, {}, [&](const ForeseenPage& page) { return ShapesApart(page.screen, screen); });
    std::vector<ForeseenPage> pages;
    for (const ForeseenPage& page : listed) {
        const Node* button = owner.Find(page.button);
        if (page.screen == nearest->screen && button && button->IsActive()) pages.push_back(page);
    }
    return pages;
}

void ForeseeListedPages(const Node& owner, std::string_view file) {
    ReadLists& lists = Global<ReadLists>();
    auto list = lists.find(file);
    if (list == lists.end()) {
        const std::optional<std::string> text = ReadAsset(file);
        if (!text) ReportMissingAsset(file);
        list = lists.emplace(std::string(file), text ? ReadForeseenPages(*text) : std::vector<ForeseenPage>{}).first;
    }
    ForeseePages(owner, PagesFor(owner, list->second, Screen::Size()));
}

bool PagesMayOpen() {
    const ForeseenPages& foreseen = Global<ForeseenPages>();
    return foreseen.owner && foreseen.owner->IsActive() && !foreseen.pages.empty();
}

void Foresight::Update(Textures& textures, Glyphs& glyphs, bool quiet) {
    const ForeseenPages& foreseen = Global<ForeseenPages>();
    const bool current = foreseen.owner && foreseen.owner->IsActive();
    const bool renewed = generation_ != foreseen.generation;
    if (renewed || !current) {
        // Pages foreseen no more give up their pictures at once, for what comes next, with what was kept for a page
        // that opened in their owner's place, such as the island before this one. Once the owner has gone, they are
        // kept only briefly, for a page that has just opened in its place.
        if (renewed) textures.ForgetForeseen(PictureDecoder::Drop::Now);
        if (std::exchange(holds_, false) && !renewed) textures.ForgetForeseen(PictureDecoder::Drop::Soon);
        generation_ = foreseen.generation;
        StartOver();
    }
    // A page may draw again what it drew and gave up since, as a page that shows the same ribbon as one seen before;
    // and once the atlas is emptied, its letters are gone too.
    const int givenUp = textures.GivenUp();
    if (std::exchange(givenUp_, givenUp) != givenUp) StartOver();
    if (!current || !quiet) return;
    MakeLetters(glyphs, foreseen.pages);
    if (next_ >= foreseen.pages.size()) {
        // Over again once in a while, for what did not fit the budget before.
        if (textures.Clock().Since(roundEnded_) < kSecondsBetweenRounds || foreseen.pages.empty()) return;
        next_ = 0;
    }
    holds_ = true;
    for (const PictureAsked& picture : foreseen.pages[next_++].pictures) textures.Foresee(picture);
    if (next_ == foreseen.pages.size()) roundEnded_ = textures.Clock().Now();
}

void Foresight::StartOver() {
    next_ = 0;
    lettersPage_ = 0;
    lettersSize_ = 0;
}

void Foresight::MakeLetters(Glyphs& glyphs, const std::vector<ForeseenPage>& pages) {
    int most = kLettersAFrame;
    while (most > 0 && lettersPage_ < pages.size()) {
        const std::vector<LettersAsked>& sizes = pages[lettersPage_].letters;
        if (lettersSize_ == sizes.size()) {
            ++lettersPage_;
            lettersSize_ = 0;
            continue;
        }
        most -= glyphs.Foresee(sizes[lettersSize_], most);
        // Made to the end, else the next frame goes on with it.
        if (most > 0) ++lettersSize_;
    }
}

}  // namespace engine
