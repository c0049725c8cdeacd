/*
 * Takes gold labels from the pool, gives them back, and destroys those still under a parent.
 */
#include "cardplay/level_page/gold_label.h"

#include <stdexcept>

#include "core/resources/asset_path.h"
#include "core/resources/pool_helper.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

constexpr std::string_view kLabelName = "GameGold";

// Throws if the layout is absent, so Spawn and Recycle never pass a null layout to the pool.
const Layout& LabelLayout() {
    const Layout* layout = Layout::Load(AssetPath::AniPattro(kLabelName));
    if (!layout) throw std::runtime_error("There is no gold label");
    return *layout;
}

}  // namespace

Node& GoldLabel::Spawn(Node& parent, std::string text) {
    Node& label = PoolHelper::Spawn(LabelLayout());
    label.SetParent(parent);
    label.SetPosition({});
    // A pooled label may still have the scale and alpha of its last use.
    label.SetScale(1);
    label.Get<Group>().alpha = 1;
    label.Get<Text>("goldNum").SetText(std::move(text));
    return label;
}

void GoldLabel::Recycle(Node& label) {
    PoolHelper::Recycle(&LabelLayout(), label);
}

void GoldLabel::DropAll(const Node& parent) {
    for (Node* child : parent.Children()) {
        // Only direct children are found, and by name, so a label must not be renamed or nested
        // deeper.
        if (child->Name() == kLabelName) child->Destroy();
    }
}
