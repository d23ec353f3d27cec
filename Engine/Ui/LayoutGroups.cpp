/*
 * Measures and places the children of rows, columns and grids, one axis at a time. Each pass
 * collects the items afresh, works out the length of the whole block, aligns that block inside the
 * padding and steps through it. Sizes are set before positions are computed, since a position
 * depends on the final length. Grid rows depend on the width, so the width has to be settled
 * before heights are measured or arranged.
 */
#include "Engine/Ui/LayoutGroups.h"

#include "Engine/Reflection/Fields.h"

namespace Engine {

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("padding", padding);
    fields.Add("alignment", alignment);
}

std::span<const LayoutGroup::Item> LayoutGroup::CollectItems() {
    _items.clear();
    for (const auto& child : gameObject()->children()) {
        const Ref<RectTransform> rect = child->transform().As<RectTransform>();
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (rect && child->activeSelf() && !(element && element->ignoreLayout)) {
            // A child without a LayoutElement counts with a weight of 1.
            _items.push_back({rect.get(), element ? element->weight : 1});
        }
    }
    return _items;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    const Rect inner = padding.Shrink(rectTransform()->rect());
    // With 100 inside the padding, a length of 40 and an alignment of 0.5, the start is 30 from
    // the lower end. Content that is too long makes the spare room negative and sticks out
    // according to the same fraction.
    return inner.min()[axis] + (inner.size()[axis] - length) * alignment[axis];
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float length) {
    Vector3 position = child.localPosition();
    // The position is that of the pivot, not of the lower end: a start of 30, a length of 40 and a
    // pivot of 0.5 give 50.
    position[axis] = start + length * child.pivot()[axis];
    child.localPosition(position);
}

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("spacing", spacing);
    fields.Add("expandWidth", expandWidth);
    fields.Add("expandHeight", expandHeight);
    fields.Add("useChildScale", useChildScale);
    fields.Add("reverse", reverse);
}

float LinearLayoutGroup::ScaleOf(const Item& item, int axis) const {
    return useChildScale ? std::abs(item.rect->localScale()[axis]) : 1;
}

float LinearLayoutGroup::LengthOf(const Item& item, int axis) const {
    return item.rect->rect().size()[axis] * ScaleOf(item, axis);
}

float LinearLayoutGroup::LineLength(std::span<const Item> items) const {
    // The loop adds a spacing for each item, one more than there are gaps, and the negative start
    // cancels it. Three items of 10 with a spacing of 5 make 40.
    float length = items.empty() ? 0 : -spacing;
    for (const Item& item : items) {
        length += LengthOf(item, _lineAxis) + spacing;
    }
    return length;
}

float LinearLayoutGroup::PreferredLength(int axis) {
    const std::span<const Item> items = CollectItems();
    if (axis == _lineAxis) {
        return LineLength(items) + paddingAlong(axis);
    }
    float longest = 0;
    for (const Item& item : items) {
        longest = std::max(longest, LengthOf(item, axis));
    }
    return longest + paddingAlong(axis);
}

// Takes the gaps and the items of weight 0 out of the room, then divides the rest by weight. With
// a room of 100, a spacing of 10, one fixed item of 20 and two of weight 1, 60 is left and each
// gets 30.
void LinearLayoutGroup::ShareRoom(std::span<const Item> items, float room) {
    float shares = 0;
    room += spacing;
    for (const Item& item : items) {
        // Shares count the scale because SetSize takes the unscaled length. Items of scale 2 and 1
        // with equal weights and a room of 90 are both set to 30 and take up 60 and 30.
        shares += item.weight * ScaleOf(item, _lineAxis);
        room -= spacing + (item.weight > 0 ? 0 : LengthOf(item, _lineAxis));
    }
    for (const Item& item : items) {
        if (item.weight > 0 && shares > 0) {
            item.rect->SetSize(_lineAxis, std::max(room, 0.0f) * item.weight / shares);
        }
    }
}

void LinearLayoutGroup::Arrange(int axis) {
    const std::span<const Item> items = CollectItems();
    const bool expands = axis == 0 ? expandWidth : expandHeight;
    const float room = rectTransform()->rect().size()[axis] - paddingAlong(axis);
    if (axis != _lineAxis) {
        for (const Item& item : items) {
            if (expands) {
                item.rect->SetSize(axis, room);
            }
            Place(*item.rect, axis, AlignedStart(axis, LengthOf(item, axis)), LengthOf(item, axis));
        }
        return;
    }
    if (expands) {
        ShareRoom(items, room);
    }
    // Coordinates grow upwards, so a column is filled from its last child.
    const bool lastFirst = (axis == 1) != reverse;
    // Measured after ShareRoom, so that it sees the new sizes.
    float start = AlignedStart(axis, LineLength(items));
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[lastFirst ? items.size() - 1 - i : i];
        Place(*item.rect, axis, start, LengthOf(item, axis));
        start += LengthOf(item, axis) + spacing;
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("cellSize", cellSize);
    fields.Add("spacing", spacing);
    fields.Add("columns", columns).AtLeast(0);
}

void GridLayoutGroup::Validate() {
    LayoutGroup::Validate();
    if (cellSize.x <= 0 || cellSize.y <= 0) {
        throw Error("expected a \"cellSize\" above 0");
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int itemCount) const {
    constexpr float Rounding = 0.01f;
    const float room = rectTransform()->rect().width - paddingAlong(0) + Rounding;
    // One spacing is added to the room because the last cell needs none after it. A width of 320
    // holds three cells of 100 with gaps of 10, and the small allowance keeps rounding errors from
    // making that two.
    const int fitting = columns > 0 ? columns : FloorToInt((room + spacing.x) / (cellSize.x + spacing.x));
    // At least 1, so that the division below works without items and then gives 0 rows.
    const int across = std::max(std::min(fitting, itemCount), 1);
    // Rounds the rows up: 7 items, 3 across, take 3 rows.
    return {across, (itemCount + across - 1) / across};
}

float GridLayoutGroup::BlockLength(int axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

float GridLayoutGroup::PreferredLength(int axis) {
    // While `columns` is 0, the count comes from the rectangle's current width, even when the
    // width itself is asked for.
    return BlockLength(axis, CellCounts(static_cast<int>(CollectItems().size()))[axis]) + paddingAlong(axis);
}

void GridLayoutGroup::Arrange(int axis) {
    const std::span<const Item> items = CollectItems();
    const int count = static_cast<int>(items.size());
    const glm::ivec2 cells = CellCounts(count);
    const float start = AlignedStart(axis, BlockLength(axis, cells[axis]));
    for (int i = 0; i < count; ++i) {
        // Rows are numbered from the bottom, as coordinates grow upwards: of 7 items in 3 rows,
        // the first lands in row 2 and the last in row 0.
        const int cell = axis == 0 ? i % cells.x : cells.y - 1 - i / cells.x;
        items[i].rect->SetSize(axis, cellSize[axis]);
        Place(*items[i].rect, axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]),
              cellSize[axis]);
    }
}

} // namespace Engine
