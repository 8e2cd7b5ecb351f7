// The broad phase: finds the few boxes near a moving box without looking at the rest.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "host/geometry.h"

namespace host {

// Loose grids over the ground plan, from fine to coarse. A box lives in one cell only, the one under its centre in the
// finest grid whose cells are as large as it is, and a search reaches out by the largest box of each grid. Moving a
// box therefore costs the same whatever its size, and nothing is found twice.
class Grid {
public:
    // Empties the grid and makes room for the ids 0 to capacity - 1. Nothing else allocates.
    void Reset(int capacity);
    void Insert(int id, const Bounds& bounds);
    void Remove(int id);

    // Visits every box that a box of the given half size may touch on its way from start to end.
    template <class Visit>
    void Along(const vec3_t& start, const vec3_t& end, const vec3_t& extent, Visit visit) const {
        Bounds path = Bounds::Of(start);
        path.Add(end);
        const Bounds swept = path.Grown(extent);
        for (const Layer& layer : layers_) {
            if (layer.count == 0) {
                continue;
            }
            const Span rows = layer.Cover(swept.mins.y, swept.maxs.y, layer.used_rows);
            for (int row = rows.first; row <= rows.last; ++row) {
                // A long diagonal crosses few of the cells of its bounds.
                const Span columns = rows.last - rows.first > FEW_ROWS
                                         ? layer.Crossed(row, start, end, extent)
                                         : layer.Cover(swept.mins.x, swept.maxs.x, layer.used_columns);
                for (int column = columns.first; column <= columns.last; ++column) {
                    for (int id = heads_[layer.Cell(row, column)]; id != NONE; id = nodes_[id].next) {
                        if (nodes_[id].bounds.Touches(swept)) {
                            visit(id);
                        }
                    }
                }
            }
        }
    }

private:
    static constexpr int NONE = -1;
    static constexpr int FEW_ROWS = 2;
    // The outermost cells also take whatever lies beyond.
    static constexpr float HALF_WIDTH = 4096;

    struct Span {
        int first, last;
    };

    struct Layer {
        int side;  // in cells
        float cell_size;
        int first_cell;
        int count;
        float reach;  // half the size of the largest box so far
        Span used_rows, used_columns;

        int Cell(int row, int column) const { return first_cell + row * side + column; }
        int Index(float coordinate) const {
            const float index = (coordinate + HALF_WIDTH) / cell_size;
            return index > 0 ? static_cast<int>(std::min(index, static_cast<float>(side - 1))) : 0;
        }
        Span Cover(float low, float high, Span used) const {
            return {std::max(Index(low - reach), used.first), std::min(Index(high + reach), used.last)};
        }
        Span Crossed(int row, const vec3_t& start, const vec3_t& end, const vec3_t& extent) const;
    };

    struct Node {
        Bounds bounds{};
        int next = NONE, previous = NONE;
        int cell = NONE;
        int layer = 0;
    };

    std::array<Layer, 4> layers_{};
    std::vector<int> heads_;
    std::vector<Node> nodes_;
};

}  // namespace host
