#pragma once

#include "Engine/Ui/Layout.h"

namespace Engine {

/// Places its active children, from left to right and from the top down.
class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    void Describe(Fields& fields) override;

    Insets padding;
    /// Where the children gather when there is room to spare, as fractions from the lower left.
    Vector2 alignment{0.5f};

protected:
    struct Item {
        RectTransform* rect;
        float weight;
    };

    /// Valid until the next call.
    std::span<const Item> CollectItems();
    /// The lower end of something of that length, aligned inside the padding.
    float AlignedStart(int axis, float length) const;
    float paddingAlong(int axis) const { return padding.low[axis] + padding.high[axis]; }
    static void Place(RectTransform& child, int axis, float start, float length);

private:
    std::vector<Item> _items;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    float PreferredLength(int axis) override;
    void Arrange(int axis) override;

    float spacing = 0;
    /// Along the line the children share the room; across it each fills it. Otherwise they keep their sizes.
    bool expandWidth = false;
    bool expandHeight = false;
    /// Gives a scaled child the room that it appears to take.
    bool useChildScale = false;
    bool reverse = false;

protected:
    explicit LinearLayoutGroup(int lineAxis) : _lineAxis(lineAxis) {}

private:
    float ScaleOf(const Item& item, int axis) const;
    float LengthOf(const Item& item, int axis) const;
    float LineLength(std::span<const Item> items) const;
    void ShareRoom(std::span<const Item> items, float room);

    int _lineAxis;
};

/// A row.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Rows of equal cells.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    float PreferredLength(int axis) override;
    void Arrange(int axis) override;

    Vector2 cellSize{100};
    Vector2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

private:
    glm::ivec2 CellCounts(int itemCount) const;
    float BlockLength(int axis, int cells) const;
};

} // namespace Engine
