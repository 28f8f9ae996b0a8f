/*
 * Holds the settings that decide a grid's cell size, filling order and column or row count, and
 * hooks them into the layout passes. A setter stores its value and calls SetDirty, while Fields
 * hands the members to the visitor directly. Both set passes share SetCellsAlongAxis, told apart
 * by the axis number.
 */
#pragma once
#include <array>
#include <string_view>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size. Cells fill along the start axis from the start corner, as many
// per row (or column) as the constraint says: a fixed column or row count, or as many as fit.
class GridLayoutGroup : public LayoutGroup {
  public:
    // The order carries meaning: the placement code takes the value modulo 2 as right and divided
    // by 2 as lower, so LowerLeft (2) is left and lower. Reordering would flip grids.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    static constexpr std::array<std::string_view, 4> CornerNames{"UpperLeft", "UpperRight", "LowerLeft",
                                                                 "LowerRight"};
    enum class Axis { Horizontal, Vertical };
    static constexpr std::array<std::string_view, 2> AxisNames{"Horizontal", "Vertical"};
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    // Names follow the enumerators' order; change both together.
    static constexpr std::array<std::string_view, 3> ConstraintNames{"Flexible", "FixedColumnCount",
                                                                     "FixedRowCount"};

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) {
        cellSize_ = s;
        SetDirty();
    }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) {
        spacing_ = s;
        SetDirty();
    }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) {
        startCorner_ = c;
        SetDirty();
    }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) {
        startAxis_ = a;
        SetDirty();
    }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) {
        constraint_ = c;
        SetDirty();
    }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) {
        // Zero and negative counts become 1, since the count is used as a divisor.
        constraintCount_ = n < 1 ? 1 : n;
        SetDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Sizes the children only; the vertical pass below sets their positions on both axes, so it
    // must follow.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    void Fields(FieldVisitor& v) override;

  private:
    void SetCellsAlongAxis(int axis);
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Read only under a fixed column or row constraint; a flexible grid ignores it.
    int constraintCount_ = 2;
};

}  // namespace engine
