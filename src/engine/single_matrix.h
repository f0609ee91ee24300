#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

// A two-dimensional table of Single figures whose rows and columns run from 0
// to their upper bounds, both included, like the shared totals and points
// tables of the standings. Resizing clears every element to 0. Reading or
// writing outside the bounds throws std::out_of_range, so that a caller that
// forgot to size the table fails inside its own handler.
class SingleMatrix {
public:
    SingleMatrix() = default;
    SingleMatrix(int64_t upperRow, int64_t upperColumn) { Resize(upperRow, upperColumn); }

    void Resize(int64_t upperRow, int64_t upperColumn)
    {
        if (upperRow < 0 || upperColumn < 0)
            throw std::out_of_range("negative bound");
        rows_ = upperRow + 1;
        columns_ = upperColumn + 1;
        cells_.assign(size_t(rows_ * columns_), 0.0f);
    }

    int64_t UpperRow() const { return rows_ - 1; }
    int64_t UpperColumn() const { return columns_ - 1; }

    float &At(int64_t row, int64_t column) { return cells_[Offset(row, column)]; }
    float At(int64_t row, int64_t column) const { return cells_[Offset(row, column)]; }

private:
    size_t Offset(int64_t row, int64_t column) const
    {
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
            throw std::out_of_range("outside the table");
        return size_t(row * columns_ + column);
    }

    int64_t rows_ = 0;
    int64_t columns_ = 0;
    std::vector<float> cells_;
};
