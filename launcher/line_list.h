#pragma once

#include <iterator>
#include <string>
#include <vector>

namespace launcher {

// What a list box or a combo box shows.
struct LineList {
    static constexpr int NO_SELECTION = -1;

    std::vector<std::string> lines;
    int selected = NO_SELECTION;

    bool HasSelection() const { return selected >= 0 && selected < std::ssize(lines); }
    void SelectFirst() { selected = lines.empty() ? NO_SELECTION : 0; }
    bool operator==(const LineList&) const = default;
};

}  // namespace launcher
