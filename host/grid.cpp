/*
 * Files boxes by id in layers of square cells over x and y, each layer coarser than the one
 * before, so that a search need visit few cells. A box hangs in the linked list of the one cell
 * that its centre falls in, on the finest layer whose cells are as wide as the box. As it may
 * stick out of that cell, each layer remembers its greatest reach, by which Crossed widens the
 * search. Reset sizes the arrays and has to come before Insert and Remove.
 */
#include "host/grid.h"

namespace host {

void Grid::Reset(int capacity) {
    int cells = 0;
    int side = 64;
    for (Layer& layer : layers_) {
        // The used ranges start reversed, so the first box inserted sets both ends.
        layer = {.side = side,
                 .cell_size = 2 * HALF_WIDTH / static_cast<float>(side),
                 .first_cell = cells,
                 .used_rows = {side, 0},
                 .used_columns = {side, 0}};
        // All layers share heads_: the first takes cells 0 to 4095, and the second starts at 4096.
        cells += side * side;
        side /= 4;
    }
    heads_.assign(cells, NONE);
    nodes_.assign(capacity, {});
}

void Grid::Insert(int id, const Bounds& bounds) {
    // Lets an id that is already filed be inserted again to move it.
    Remove(id);
    const vec3_t half = bounds.maxs * 0.5f - bounds.mins * 0.5f;
    const float reach = std::max(std::abs(half.x), std::abs(half.y));
    size_t level = 0;
    // The last layer takes whatever is too wide for the others.
    while (level + 1 < layers_.size() && 2 * reach > layers_[level].cell_size) {
        ++level;
    }

    Layer& layer = layers_[level];
    const int row = layer.Index(bounds.mins.y + half.y);
    const int column = layer.Index(bounds.mins.x + half.x);
    ++layer.count;
    layer.reach = std::max(layer.reach, reach + 1);  // the spare unit absorbs rounding
    layer.used_rows = {std::min(layer.used_rows.first, row), std::max(layer.used_rows.last, row)};
    layer.used_columns = {std::min(layer.used_columns.first, column), std::max(layer.used_columns.last, column)};

    const int cell = layer.Cell(row, column);
    nodes_[id] = {.bounds = bounds, .next = heads_[cell], .cell = cell, .layer = static_cast<int>(level)};
    if (heads_[cell] != NONE) {
        nodes_[heads_[cell]].previous = id;
    }
    heads_[cell] = id;
}

void Grid::Remove(int id) {
    Node& node = nodes_[id];
    if (node.cell == NONE) {
        return;
    }
    (node.previous == NONE ? heads_[node.cell] : nodes_[node.previous].next) = node.next;
    if (node.next != NONE) {
        nodes_[node.next].previous = node.previous;
    }
    // The layer's reach and used ranges are not shrunk, so they may be wider than needed until
    // Reset.
    --layers_[node.layer].count;
    node.cell = NONE;
}

Grid::Span Grid::Layer::Crossed(int row, const vec3_t& start, const vec3_t& end, const vec3_t& extent) const {
    const vec3_t move = end - start;
    float from = start.x;
    float to = end.x;
    // For an inner row, only the part of the move that can touch its boxes counts; otherwise the
    // whole move does.
    if (move.y != 0 && row > 0 && row < side - 1) {
        const auto x_at = [&](float y) { return start.x + move.x * std::clamp((y - start.y) / move.y, 0.0f, 1.0f); };
        const float edge = static_cast<float>(row) * cell_size - HALF_WIDTH;
        from = x_at(edge - reach - extent.y);
        to = x_at(edge + cell_size + reach + extent.y);
    }
    return Cover(std::min(from, to) - extent.x, std::max(from, to) + extent.x, used_columns);
}

}  // namespace host
