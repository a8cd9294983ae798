/*
 * Maps row and column pairs onto one contiguous vector whose size is fixed from the dimensions at
 * construction.
 */
#pragma once
// A rectangular grid of values indexed [row, column], stored row-major.
#include <cstddef>
#include <vector>

template <class T>
class Array2D {
public:
    Array2D() = default;
    // Negative dimensions become 0, giving an empty grid.
    Array2D(int rows, int columns, const T& fill = T{})
        : rows_(rows < 0 ? 0 : rows),
          columns_(columns < 0 ? 0 : columns),
          data_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), fill) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    T& operator()(int r, int c) { return data_[Index(r, c)]; }
    const T& operator()(int r, int c) const { return data_[Index(r, c)]; }
    // Elements in row-major order.
    std::vector<T>& Data() { return data_; }
    const std::vector<T>& Data() const { return data_; }

private:
    // With 4 columns, (2, 1) gives 2 * 4 + 1 = 9. Nothing is range-checked, so callers must keep
    // both indexes inside the grid.
    size_t Index(int r, int c) const {
        return static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c);
    }
    // Both counts must stay declared before data_, whose initializer reads them.
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> data_;
};
