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
    void Data(int count, Fill fill);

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

/// The same list, keeping the items that it shows.
class VerticalScrollMove : public UILoopList {
public:
    /// Calls `show(cell, item)` whenever a cell comes to show another item.
    template <class T, class ShowItem>
    void InitListData(std::vector<T> items, ShowItem show) {
        const int count = static_cast<int>(items.size());
        Data(count, [items = std::move(items), show](engine::Node& cell, int index) { show(cell, items[index]); });
    }
};
