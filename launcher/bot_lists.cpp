/*
 * Reads the bot lines on offer and moves a selected line between the two lists of BotLists.
 * LoadBotLines fills a list from bots.cfg or the built-in table and selects its first line. Adding
 * and removing then share one helper that takes the line out of one list, appends it to the other
 * and repairs the selection that the move has upset.
 */
#include "launcher/bot_lists.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace launcher {
namespace {

constexpr const char* BUILT_IN_BOTS[] = {
    "Mossback ulk2/green red", "Splinter ulk3/base red",   "Tunneller ulk1/base blue", "Cobalt ulk2/blue blue",
    "Cinder ulk2/red red",     "Brasshat male/major blue", "Chalk ulk2/white blue",    "Mudlark ulk3/brown blue",
    "Lockpick ulk1/base red",  "Rusty ulk3/brown red",     "Woodsman ulk3/base blue",  "Twitch male/psycho red",
};

std::vector<std::string> ReadBotLines(std::istream& file) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // The file is opened in binary mode, so a Windows line ending leaves its '\r' at the end
        // of the line.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (!line.empty() && !line.starts_with(' ') && !line.starts_with('/')) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Needs a valid selection in `from` and two different lists, since the line is erased from `from`
// after its text has been moved out.
void MoveSelected(LineList& from, LineList& to) {
    const auto line = from.lines.begin() + from.selected;
    to.lines.push_back(std::move(*line));
    from.lines.erase(line);
    from.SelectFirst();
}

}  // namespace

void BotLists::AddSelected() {
    if (!available.HasSelection()) {
        return;
    }
    const std::string& line = available.lines[available.selected];
    // A line that is already chosen stays on offer, so no bot is added twice by the same text.
    if (!line.empty() && std::find(chosen.lines.begin(), chosen.lines.end(), line) == chosen.lines.end()) {
        MoveSelected(available, chosen);
    }
}

void BotLists::RemoveSelected() {
    if (!chosen.HasSelection()) {
        return;
    }
    MoveSelected(chosen, available);
    // One line now means that the list was empty before the move and had no selection. A longer
    // list keeps the selection it had, as the new line goes to the end.
    if (available.lines.size() == 1) {
        available.SelectFirst();
    }
}

LineList LoadBotLines() {
    LineList list;
    // A bots.cfg that opens but holds no usable line gives an empty list without a selection, not
    // the built-in bots.
    if (std::ifstream file("bots.cfg", std::ios::binary); file) {
        list.lines = ReadBotLines(file);
    } else {
        list.lines.assign(std::begin(BUILT_IN_BOTS), std::end(BUILT_IN_BOTS));
    }
    list.SelectFirst();
    return list;
}

}  // namespace launcher
