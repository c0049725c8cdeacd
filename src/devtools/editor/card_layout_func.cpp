/*
 * Runs an editor in which cards are placed by hand on stacked layers and then exported. Start
 * connects the tools and adds a first layer, because a new card goes into the last entry of the
 * layer list. Each card carries a component with its number and one that reports presses, and
 * turning and deleting act on the one card selected that way. The export reads positions, angles
 * and overlaps from the nodes at the moment of the click, so moving a card needs no bookkeeping.
 */
#include "devtools/editor/card_layout_func.h"

#include <fstream>

#include <fmt/format.h>

#include "core/resources/asset_path.h"
#include "devtools/editor/layout_export.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "engine/files/settings.h"
#include "engine/layout/layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "ui/pages/tip_mgr.h"
#include "ui/widgets/quadel_extensions.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDesk = "GameCardArea/DeskCardArea";
constexpr std::string_view kTools = "GameCardArea/HandCardArea/HandCard";

int NumberOf(const Node& card) {
    return card.Get<CardLayoutData>().CurCardIndex;
}

// Gives the numbers in the order of the layer's children, and an empty list when nothing overlaps.
// The children must be cards, since the number is read from their CardLayoutData.
std::vector<int> Overlapping(const Node& card, const Node& layer) {
    std::vector<int> numbers;
    for (const Node* other : layer.Children()) {
        if (QuadelExtensions::Overlaps(card, *other)) numbers.push_back(NumberOf(*other));
    }
    return numbers;
}

/// Without the empty layers, so that the ones around such a gap count as neighbours.
std::vector<std::vector<ExportedCard>> Survey(std::vector<Handle<Node>> layers) {
    // The list is taken by value, so the editor keeps its empty layers. With layers of 2, 0 and 4
    // cards, the last moves to index 1 and its cards are tested against those of the first.
    std::erase_if(layers, [](const Handle<Node>& layer) { return layer->ChildCount() == 0; });
    std::vector<std::vector<ExportedCard>> surveyed(layers.size());
    for (std::size_t n = 0; n < layers.size(); ++n) {
        for (const Node* node : layers[n]->Children()) {
            // This reference holds only until the next emplace_back, which may move the cards.
            ExportedCard& card = surveyed[n].emplace_back(
                ExportedCard{.number = NumberOf(*node), .position = node->Position(), .angle = node->Angle()});
            // The highest layer keeps an empty topCards, and the lowest an empty bottomCards.
            if (n + 1 < layers.size()) card.topCards = Overlapping(*node, *layers[n + 1]);
            if (n > 0) card.bottomCards = Overlapping(*node, *layers[n - 1]);
        }
    }
    return surveyed;
}

bool WriteFile(const fs::path& file, const std::string& text) {
    // A failure here needs no handling of its own: without the folder the stream does not open,
    // and the result is false.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    // The flush comes before the state is tested, so that an error in writing out buffered text
    // counts too.
    return static_cast<bool>(stream << text << std::flush);
}

}  // namespace

void CardLayoutFunc::Start() {
    const Node& tools = GetNode().At(kTools);
    tools.Get<Button>("BtnAddLayer").onClick.Add(*this, [this] { OnClickAddLayout(); });
    tools.Get<Button>("BtnAddCard").onClick.Add(*this, [this] { OnClickAddCard(); });
    tools.Get<Button>("BtnDelCard").onClick.Add(*this, [this] { OnClickDelCard(); });
    tools.Get<Button>("BtnCreate").onClick.Add(*this, [this] { OnClickCreate(); });
    tools.Get<InputField>("InputRotate").onEndEdit.Add(*this, [this](const std::string& text) { onclickEnd(text); });
    OnClickAddLayout();
}

void CardLayoutFunc::OnClickAddLayout() {
    Node& desk = GetNode().At(kDesk);
    Node& layer = *layers_.emplace_back(desk.At("layerEle").CopyTo(desk));
    // The list has already grown, so the first layer is named layer1.
    layer.SetName(fmt::format("layer{}", layers_.size()));
    layer.SetActive(true);
    GetNode().Get<Text>("layerNow/number").SetNumber(std::ssize(layers_));
    LogInfo(fmt::format("添加层 ={}", layers_.size()));
}

void CardLayoutFunc::OnClickAddCard() {
    // A new number passes through the queue as well, so both cases take the front. After cards 1
    // to 3 and the deletion of 2, the next card is 2 again and the one after it 4.
    if (useIndex.empty()) useIndex.push_back(++cardIndex);
    const int number = useIndex.front();
    useIndex.pop_front();
    LogInfo("添加牌");

    Node& card = Instantiate(AssetPath::UIPattro("HeldraCard"), *layers_.back());
    card.At("cardColor").SetActive(false);
    card.SetName(fmt::format("card{}", number));
    card.At("Text").SetActive(true);
    card.Get<Text>("Text").SetNumber(number);
    card.Add<CardLayoutMove>(*this);
    SetCurSelectCard(card.Add<CardLayoutData>(number));
}

void CardLayoutFunc::SetCurSelectCard(CardLayoutData& card) {
    // White goes on before red, so pressing the selected card again leaves it red. The handle is
    // empty before the first selection.
    if (curCardLayoutData) curCardLayoutData->GetNode().Get<Image>("cardBack").color = kWhite;
    curCardLayoutData = card;
    card.GetNode().Get<Image>("cardBack").color = kRed;
}

void CardLayoutFunc::onclickEnd(const std::string& text) {
    const auto degrees = Parse<int>(text);
    // Text that is not a whole number leaves the angle alone. The remainder keeps its sign: 450
    // becomes 90, while -90 stays until the export brings it into the range from 0.
    if (degrees && curCardLayoutData) curCardLayoutData->GetNode().SetAngle(static_cast<float>(*degrees % 360));
}

void CardLayoutFunc::OnClickDelCard() {
    if (!curCardLayoutData) return;
    // The number belongs to a component of the card, so it is saved before the node is destroyed.
    useIndex.push_back(curCardLayoutData->CurCardIndex);
    curCardLayoutData->GetNode().Destroy();
}

void CardLayoutFunc::OnClickCreate() {
    const auto layers = Survey(layers_);
    LogInfo(fmt::format("{} layers", layers.size()));
    const std::string folder = Setting("layoutExportFolder");
    const fs::path file = (folder.empty() ? DataFolder() / "Export" : fs::path(folder)) / "sLevel.csv";
    const bool written = WriteFile(file, LayoutCsv(layers));
    const std::string report = (written ? "导出配置成功 " : "Cannot write ") + file.string();
    Log(written ? LogLevel::Info : LogLevel::Error, report);
    TipMgr::GetInstance().ShowTips(report);
}

void CardLayoutMove::OnPointerDown(const PointerEvent&) {
    layoutFunc->SetCurSelectCard(GetNode().Get<CardLayoutData>());
}
