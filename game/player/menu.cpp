/*
 * Keeps a stack of menus for each client and draws the newest one as status bar text. Menus and
 * their lines are both doubly linked lists behind a head node, built in level memory.
 * CreateGenMenu and AddMenuItem build a menu, and FinishMenu puts it at the end of the client's
 * menulist, where ShowTopMenu finds it. Cursor moves and choices change client->selected and end
 * in DisplayMenu, which lays out one page and hands it to SendStatusBar. The client's menu field
 * holds the last text sent, which serves to skip repeats and to tell whether a menu is on screen.
 */
#include "player/menu.h"

#include <string_view>

#include "core/g_print.h"
#include "core/g_statusbar.h"
#include "core/q_text.h"

namespace {

constexpr int LINES_PER_PAGE = 18;
constexpr int PAGE_TOP = 32;
constexpr int LINE_HEIGHT = 8;
constexpr char CURSOR = 13;
constexpr float REDRAW_INTERVAL = 0.3f;
constexpr std::string_view MENU_BACKGROUND = "xv 32 yv 8 picn inventory ";

template <class T>
T* NewInLevel(const T& value) {
    T* block = static_cast<T*>(gi.TagMalloc(sizeof(T), MEMTAG_LEVEL));
    *block = value;
    return block;
}

// The head itself when the list is empty.
arena_link_t* LastOf(arena_link_t* list) {
    while (list->next) {
        list = list->next;
    }
    return list;
}

// The list argument is its head node, so even the first real node gets a prev to point at.
void add_to_queue(arena_link_t* node, arena_link_t* list) {
    node->prev = LastOf(list);
    node->prev->next = node;
    node->next = nullptr;
}

// The node need not be in the list: a spawn drops a client's menus without unlinking them.
void remove_from_queue(const arena_link_t* node, arena_link_t* list) {
    while (list && list->next != node) {
        list = list->next;
    }
    if (!list) {
        return;
    }
    list->next = node->next;
    if (list->next) {
        list->next->prev = list;
    }
}

// Counts the nodes after the given one: called on a head it gives the number of lines, called on a
// line the lines below it.
int count_queue(const arena_link_t* node) {
    int count = 0;
    while ((node = node->next)) {
        count++;
    }
    return count;
}

// The head holds the title, and the lines follow it.
arena_link_t* HeadOf(const arena_link_t* menu) {
    return static_cast<arena_link_t*>(menu->it);
}

void AppendMore(layout_t& layout, int row) {
    layout.TryAppend(va("xv 50 yv %d string2 \"(More)\" ", PAGE_TOP + row * LINE_HEIGHT));
}

void AppendLine(layout_t& layout, int row, const menu_item_t& item, bool selected) {
    text_t<256> text;
    text.Appendf("%c%s", selected ? CURSOR : ' ', item.itemtext);
    text.Append(TextOf(item.valuetext));
    // A negative value, such as MENU_NO_VALUE, prints no number; zero is printed.
    if (item.itemvalue >= 0) {
        text.Appendf("%d", item.itemvalue);
    }
    layout.TryAppend(va("xv 50 yv %d string2 \"%s\" ", PAGE_TOP + row * LINE_HEIGHT, text.c_str()));
}

// A line that does not fit the layout is left out.
layout_t DisplayFancyMenu(const arena_link_t* head, const arena_link_t* selected) {
    layout_t layout(MENU_BACKGROUND);
    layout.Appendf("xv 202 yv 12 string2 \"%s\" ", "Menu");
    layout.Appendf("xv 0 yv 24 cstring2 \"%s\" ", static_cast<const char*>(head->it));

    // With 40 lines and the cursor on the 21st, 39 - 19 gives 20 lines above. That is a full page
    // of 18 or more, so "(More)" goes on row 0, and 20 % 18 = 2 steps back make the 19th line the
    // top of the page.
    const int lines_above = count_queue(head->next) - count_queue(selected);
    if (lines_above >= LINES_PER_PAGE) {
        AppendMore(layout, 0);
    }
    const arena_link_t* line = selected;
    for (int i = 0; i < lines_above % LINES_PER_PAGE; i++) {
        line = line->prev;
    }
    for (int row = 1; line && row <= LINES_PER_PAGE; row++, line = line->next) {
        AppendLine(layout, row, MenuItemOf(line), line == selected);
    }
    // A line left over after the loop means that there is another page below.
    if (line) {
        AppendMore(layout, LINES_PER_PAGE + 1);
    }
    return layout;
}

void DisplayMenu(edict_t* ent) {
    gclient_t* client = ent->client;
    if (!client->showmenu) {
        SendStatusBar(ent, ModeStatusBar());
        return;
    }
    // Moves a cursor that rests on plain text down to the first line that can be chosen. If there
    // is none below, it stops on the last line, so selected never becomes null here.
    while (!MenuItemOf(client->selected).ItemSelect && client->selected->next) {
        client->selected = client->selected->next;
    }
    SendStatusBar(ent, DisplayFancyMenu(HeadOf(client->curmenulink), client->selected).c_str());
}

// The newest menu is the last in the list. Its cursor starts again at the first line, even when
// the menu was covered by another and is now uncovered.
void ShowTopMenu(gclient_t* client) {
    client->showmenu = client->menulist.next != nullptr;
    client->curmenulink = client->showmenu ? LastOf(&client->menulist) : nullptr;
    client->selected = client->showmenu ? HeadOf(client->curmenulink)->next : nullptr;
}

arena_link_t* LineBelow(arena_link_t* head, const arena_link_t* line) {
    return line->next ? line->next : head->next;
}

// The first line's prev is the head, which carries the title and no menu_item_t, so the cursor
// wraps to the last line instead of landing there.
arena_link_t* LineAbove(arena_link_t* head, const arena_link_t* line) {
    return line->prev != head ? line->prev : LastOf(head);
}

void MoveCursor(edict_t* ent, arena_link_t* (*step)(arena_link_t* head, const arena_link_t* line)) {
    gclient_t* client = ent->client;
    const arena_link_t* start = client->selected;
    // Coming back to the start ends the loop, so a menu with one selectable line, or none, cannot
    // hang it.
    do {
        client->selected = step(HeadOf(client->curmenulink), client->selected);
    } while (client->selected != start && !MenuItemOf(client->selected).ItemSelect);
    DisplayMenu(ent);
}

}  // namespace

arena_link_t* CreateGenMenu(const char* title) {
    arena_link_t* head = NewInLevel(arena_link_t{.it = const_cast<char*>(title)});
    // The outer node is what gets linked into a client's menulist, and its item is the head of the
    // lines.
    return NewInLevel(arena_link_t{.it = head});
}

void AddMenuItem(arena_link_t* menu, const char* itemtext, const char* valuetext, int value, menu_select_fn* select,
                 int color) {
    menu_item_t* item = NewInLevel(menu_item_t{itemtext, valuetext, value, 0, select, color});
    add_to_queue(NewInLevel(arena_link_t{.it = item}), HeadOf(menu));
}

void FinishMenu(edict_t* ent, arena_link_t* menu) {
    add_to_queue(menu, &ent->client->menulist);
    ShowTopMenu(ent->client);
    DisplayMenu(ent);
}

void MenuNext(edict_t* ent) {
    MoveCursor(ent, LineBelow);
}

void MenuPrev(edict_t* ent) {
    MoveCursor(ent, LineAbove);
}

void UseMenu(edict_t* ent, menukey_t key) {
    gclient_t* client = ent->client;
    // Remembered before the callback runs, because that may open another menu and change
    // curmenulink. The menu that was used is then the one removed, not the new one on top.
    arena_link_t* menu = client->curmenulink;
    menu_select_fn* select = MenuItemOf(client->selected).ItemSelect;
    if (select && select(ent, menu, client->selected, key) == MENU_CLOSE) {
        remove_from_queue(menu, &client->menulist);
        ShowTopMenu(client);
    }
    DisplayMenu(ent);
}

void CloseCurMoMenu(edict_t* ent) {
    // Only hides the menu. It stays in menulist, so the next ShowTopMenu brings it back.
    ent->client->showmenu = false;
    DisplayMenu(ent);
}

void SendStatusBar(edict_t* ent, const char* text) {
    gclient_t* client = ent->client;
    // A text dropped by the time limit is not queued. It is not stored in client->menu either, so
    // a later call with the same text can still send it.
    if (!HasConnection(ent) || TextOf(client->menu) == text || client->lastmenuframe >= level.time) {
        return;
    }
    client->lastmenuframe = level.time + REDRAW_INTERVAL;
    CopyText(client->menu, text);

    gi.WriteByte(SVCMSG_CONFIGSTRING);
    gi.WriteShort(CONFIGSTR_STATUSBAR);
    gi.WriteString(client->menu);
    gi.unicast(ent, false);
}

bool IsMenuOnScreen(const gclient_t* client) {
    // DisplayFancyMenu begins its layouts with this background, which makes the prefix the mark of
    // a menu.
    return TextOf(client->menu).starts_with(MENU_BACKGROUND);
}
