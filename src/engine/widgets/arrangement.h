#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Places its node's active children, at the end of every frame.
class Arrangement : public Component {
public:
    void Load(Attributes& attributes) override;
    /// Does it now, for code that needs the places in this frame.
    virtual void Arrange() = 0;

    Vec2 spacing{};
    Insets padding;
    /// Along the run: 0 packs the children at its start, 0.5 in the middle, 1 at its end.
    float alignment = 0.5f;
    /// The node takes the length of its children.
    bool fit = false;
    /// With `fit`, a Row or Column whose run is longer than this is scaled down to take no more room. None at 0.
    float fitLimit = 0;

protected:
    std::vector<Node*> Members() const;
    /// The node's rectangle without the padding, after it has been fitted to `needed` on the given axes.
    Rect InnerRect(Vec2 needed, Vec2 axes);
    void ArrangeLine(int axis);

private:
    void LateUpdate() override { Arrange(); }
};

/// Left to right.
class Row : public Arrangement {
public:
    void Arrange() override { ArrangeLine(0); }
};

/// Top to bottom.
class Column : public Arrangement {
public:
    void Arrange() override { ArrangeLine(1); }
};

/// Rows of equal cells, from the top left. `alignment` places a last row that is not full.
class Grid : public Arrangement {
public:
    void Load(Attributes& attributes) override;
    void Arrange() override;

    int columns = 1;
    Vec2 cell{100, 100};
};

/// Keeps its node out of its parent's arrangement.
class Unplaced : public Component {};

}  // namespace engine
