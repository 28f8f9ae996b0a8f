/*
 * Measures and places a grid in passes that build on one another. The horizontal calculation turns
 * the child count into column counts and widths; the vertical one turns columns into rows, reading
 * the rectangle's width when the constraint is flexible, so that width must be settled first. The
 * horizontal set pass then only sizes the children, and the vertical set pass positions them on
 * both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/FieldVisitor.h"

namespace engine {
namespace {

// Integer division rounded up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
int CeilDiv(int count, int per) { return per > 0 ? (count + per - 1) / per : count; }

// n cells need only n - 1 gaps, so one gap is added to the space before dividing: 320 wide with
// cells of 100 and gaps of 10 gives 330 / 110 = 3. The small tolerance keeps an exact fit from
// being floored to 2 by float rounding. At least one cell is reported, even when none fits.
int CellsThatFit(float space, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Aims for a roughly square grid: 7 children prefer 3 columns, though one column is
        // accepted as the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // A gap is counted for each column and the last one taken off again.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Must use the same width and fitting rule as SetCellsAlongAxis, or the height asked for
        // would not match the rows placed.
        float width = rectTransform()->rect().width - static_cast<float>(padding().horizontal());
        minRows = CeilDiv(count, CellsThatFit(width, cellSize_.x, spacing_.x));
    }
    float space = static_cast<float>(padding().vertical()) +
                  (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions of both axes are set in the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // With no more children than columns the single row set above stands.
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(r.width - static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(r.height - static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y);
    }
    // Relies on the order of Corner: bit 0 means right and bit 1 means lower, so UpperRight (1)
    // gives 1 and 0.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Only occupied cells count towards the block that gets aligned: 2 children with room for
        // 4 columns make a block 2 wide and 1 high.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    Vector2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the occupied cells: with 3 columns from the right, child 0 moves from
        // column 0 to column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("cellSize", cellSize_);
    v.Field("spacing", spacing_);
    v.Enum("startCorner", startCorner_, CornerNames);
    v.Enum("startAxis", startAxis_, AxisNames);
    v.Enum("constraint", constraint_, ConstraintNames);
    v.Field("constraintCount", constraintCount_);
    // The placement loop divides by this count when it fills along the fixed side, so an authored
    // value below 1 must not survive reading.
    if (v.reading() && constraintCount_ < 1) constraintCount_ = 1;
}

}  // namespace engine
