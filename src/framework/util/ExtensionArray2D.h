#pragma once
// Small operations on grids (Array2D): bounds, indices, neighbours one step away, copies.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "framework/util/Array2D.h"
#include "framework/util/Direction2D.h"

class ExtensionArray2D {
public:
    template <class T>
    static int RowNumber(const Array2D<T>& grid) {
        return grid.Rows();
    }
    template <class T>
    static int ColumnNumber(const Array2D<T>& grid) {
        return grid.Columns();
    }
    template <class T>
    static bool InBound(const Array2D<T>& grid, int r, int c) {
        return r >= 0 && r < grid.Rows() && c >= 0 && c < grid.Columns();
    }
    template <class T>
    static int BoundTopIndex(const Array2D<T>& grid, int r) {
        return std::min(grid.Rows() - 1, r);
    }
    template <class T>
    static int BoundBottomIndex(const Array2D<T>& grid, int r) {
        return std::max(0, r);
    }
    template <class T>
    static int BoundLeftIndex(const Array2D<T>& grid, int c) {
        return std::max(0, c);
    }
    template <class T>
    static int BoundRightIndex(const Array2D<T>& grid, int c) {
        return std::min(grid.Columns() - 1, c);
    }
    template <class T>
    static int ConvertTo1DIndex(const Array2D<T>& grid, int r, int c) {
        return c + r * grid.Columns();
    }
    template <class T>
    static int ManhattanDistance(const Array2D<T>& grid, int r1, int c1, int r2, int c2) {
        return std::abs(r1 - r2) + std::abs(c1 - c2);
    }

    // The element one step from [r, c], the step held inside the grid (at an edge: [r, c] itself);
    // an undefined direction gives the empty element.
    template <class T>
    static T GetValueAtDirectionBound(const Array2D<T>& grid, Direction2D dir, int r, int c) {
        switch (dir) {
            case Direction2D::FORWARD:
                return grid(BoundTopIndex(grid, r + 1), c);
            case Direction2D::BACKWARD:
                return grid(BoundBottomIndex(grid, r - 1), c);
            case Direction2D::LEFT:
                return grid(r, BoundLeftIndex(grid, c - 1));
            case Direction2D::RIGHT:
                return grid(r, BoundRightIndex(grid, c + 1));
        }
        return T{};
    }

    // The element one step from [r, c], or the empty element when the step leaves the grid; an
    // undefined direction takes no step.
    template <class T>
    static T GetValueAtDirectionWithoutBound(const Array2D<T>& grid, Direction2D dir, int r, int c) {
        switch (dir) {
            case Direction2D::FORWARD:
                ++r;
                break;
            case Direction2D::BACKWARD:
                --r;
                break;
            case Direction2D::LEFT:
                --c;
                break;
            case Direction2D::RIGHT:
                ++c;
                break;
        }
        return InBound(grid, r, c) ? grid(r, c) : T{};
    }

    // Copies every element; grids of different size are an error and nothing is copied.
    template <class T>
    static void CopyData(Array2D<T>& grid, const Array2D<T>& from) {
        if (grid.Rows() != from.Rows() || grid.Columns() != from.Columns())
            throw std::invalid_argument("Two arrays have to be same size");
        grid.Data() = from.Data();
    }

    // Copies all of from with from[0, 0] landing on grid[bottom, left]; from must fit.
    template <class T>
    static void CopyData(Array2D<T>& grid, const Array2D<T>& from, int bottom, int left) {
        if (bottom < 0 || left < 0 || bottom + from.Rows() > grid.Rows() ||
            left + from.Columns() > grid.Columns())
            throw std::invalid_argument("The copied array does not fit at that place");
        for (int i = 0; i < from.Rows(); ++i)
            for (int k = 0; k < from.Columns(); ++k) grid(bottom + i, left + k) = from(i, k);
    }
};
