#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

/// One cell of a recycling list, and the item that it shows at present.
struct ItemCell {
    engine::Handle<engine::Node> node;
    int index = -1;
};

/// A long vertical list or grid made of just the cells that are in view. It lies on a scroll view's content, whose
/// pivot is at its top; that node's first child is the cell to copy.
class UILoopList : public engine::Component {
public:
    using Fill = std::function<void(engine::Node& cell, int index)>;

    void Load(engine::Attributes& attributes) override;
    /// `fill` is called whenever a cell comes to show another item.
    void InitListData(int count, Fill fill);

    int columns = 1;

private:
    void LateUpdate() override;
    engine::Node& Prototype() const { return GetNode().Child(0); }
    void Show(ItemCell& cell, int index);

    int count_ = 0;
    Fill fill_;
    /// Item n is shown by cell n modulo their number.
    std::vector<ItemCell> ring_;
};
