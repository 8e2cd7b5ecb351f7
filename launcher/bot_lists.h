// The bots on offer and the bots chosen. A line is "name model/skin team", the arguments of "sv addbot".
#pragma once

#include "launcher/line_list.h"

namespace launcher {

struct BotLists {
    LineList available;
    LineList chosen;

    void AddSelected();
    void RemoveSelected();
};

// The lines of bots.cfg in the current folder, or the built-in ones without that file.
LineList LoadBotLines();

}  // namespace launcher
