// Menus: lines of text with a cursor, which take the place of one client's status bar.
#pragma once

#include "core/g_local.h"

enum menukey_t { MENUKEY_BACK, MENUKEY_CHOOSE };
enum menuresult_t { MENU_CLOSE, MENU_KEEP };

// May open another menu, or make the player spawn.
using menu_select_fn = menuresult_t(edict_t* ent, arena_link_t* menu, arena_link_t* line, menukey_t key);

constexpr int MENU_NO_VALUE = -1;

// The texts are not copied, and must last as long as the level.
struct menu_item_t {
    const char* itemtext;
    const char* valuetext;  // may be null
    int itemvalue;
    float itemvalue2;            // the menus' own, which the drawing never reads
    menu_select_fn* ItemSelect;  // the cursor skips a line without one
    int color;
};

inline menu_item_t& MenuItemOf(const arena_link_t* line) {
    return *static_cast<menu_item_t*>(line->it);
}

// A menu lives in level memory. It needs at least one line before FinishMenu shows it, on top of any others.
arena_link_t* CreateGenMenu(const char* title);
void AddMenuItem(arena_link_t* menu, const char* itemtext, const char* valuetext, int value, menu_select_fn* select,
                 int color);
void FinishMenu(edict_t* ent, arena_link_t* menu);

// These are for a client whose menu is shown.
void MenuNext(edict_t* ent);
void MenuPrev(edict_t* ent);
void UseMenu(edict_t* ent, menukey_t key);
void CloseCurMoMenu(edict_t* ent);

// Dropped when the client has this text already, or got another a moment ago.
void SendStatusBar(edict_t* ent, const char* text);

// True when the last status bar that the client was sent is a menu.
bool IsMenuOnScreen(const gclient_t* client);
