/*
 * Turns the world entity's keys into the state of a new level. SP_worldspawn fills in the world
 * entity, copies keys from it and from `st` into `level`, sends the engine its config strings and
 * registers sounds, models and pictures that any level may need. The order matters: level.mapname
 * must be set beforehand, and level.game before the sky is chosen. `st` holds this map's keys only
 * while the map is being parsed.
 */
#include "core/g_worldspawn.h"

#include <cstdlib>
#include <span>

#include "core/g_cvars.h"
#include "core/g_spawn.h"
#include "core/g_statusbar.h"
#include "core/q_math.h"
#include "core/q_text.h"
#include "generations/p_dyxmusic.h"
#include "player/g_itemlist.h"
#include "player/p_corpse.h"
#include "world/g_gibs.h"

namespace {

struct light_style_t {
    int style;
    const char* pattern;  // a letter a frame, from 'a' (dark) over 'm' (normal) to 'z'
};

// The style is an offset from CONFIGSTR_LIGHTSTYLES, so the gap between 11 and 63 is simply not
// set here. Style 9 shows eight dark frames, then eight bright ones.
constexpr light_style_t LIGHT_STYLES[] = {
    {0, "m"},
    {1, "mmnmmommommnonmmonqnmmo"},
    {2, "abcdefghijklmnopqrstuvwxyzyxwvutsrqponmlkjihgfedcba"},
    {3, "mmmmmaaaaammmmmaaaaaabcdefgabcdefg"},
    {4, "mamamamamama"},
    {5, "jklmnopqrstuvwxyzyxwvutsrqponmlkj"},
    {6, "nmonqnmomnmomomno"},
    {7, "mmmaaaabcdefgmmmmaaaammmaamm"},
    {8, "mmmaaammmaaammmabcdefaaaammmmabcdefmmmaaaa"},
    {9, "aaaaaaaazzzzzzzz"},
    {10, "mmamammmmammamamaaamammma"},
    {11, "abcdefghijklmnopqrrqponmlkjihgfedcba"},
    {63, "a"},
};

// A leading star names a sound of the player's own model.
constexpr const char* FIRST_SOUNDS[] = {
    "player/lava1.wav", "player/lava2.wav", "misc/pc_up.wav", "misc/talk1.wav", "misc/udeath.wav", "items/respawn1.wav",
    "*death1.wav",      "*death2.wav",      "*death3.wav",    "*death4.wav",    "*fall1.wav",      "*fall2.wav",
    "*gurp1.wav",       "*gurp2.wav",       "*jump1.wav",     "*pain25_1.wav",  "*pain25_2.wav",   "*pain50_1.wav",
    "*pain50_2.wav",    "*pain75_1.wav",    "*pain75_2.wav",  "*pain100_1.wav", "*pain100_2.wav",
};

// A leading hash names a model in the player's own folder. The order is that of gitem_t::weapmodel.
constexpr const char* HELD_WEAPON_MODELS[] = {
    "#w_blaster.md2",      "#w_shotgun.md2",  "#w_sshotgun.md2",  "#w_machinegun.md2",
    "#w_chaingun.md2",     "#a_grenades.md2", "#w_glauncher.md2", "#w_rlauncher.md2",
    "#w_hyperblaster.md2", "#w_railgun.md2",  "#w_bfg.md2",       "#w_grapple.md2",
};

constexpr const char* LATER_SOUNDS[] = {
    "player/gasp1.wav",   "player/gasp2.wav",     "player/watr_in.wav",    "player/watr_out.wav",
    "player/watr_un.wav", "player/u_breath1.wav", "player/u_breath2.wav",  "items/pkup.wav",
    "world/land.wav",     "misc/h2ohit1.wav",     "items/damage.wav",      "items/protect.wav",
    "items/protect4.wav", "weapons/noammo.wav",   "infantry/inflies1.wav", "ulk3/gib.wav",
    "ulk2/push.wav",      "ulk2/gib.wav",         "ulk1/push.wav",         "ulk1/gib.wav",
};

constexpr const char* REMAINS_MODELS[] = {
    GIB_ARM,
    GIB_LEG,
    GIB_BONE,
    GIB_BONE2,
    GIB_CHEST,
    "models/objects/ulk1head/tris.md2",
    "models/objects/ulk3head/tris.md2",
    "models/items/ulk3powerups/invis/eyes/tris.md2",
    "models/objects/ulk2gibs/tris.md2",
    "models/objects/ulk2head/tris.md2",
    "sprites/Dtele.sp2",
};

struct forced_sky_t {
    const char* usual;
    const char* rare;
};

// The skies that a forced class brings to a map of another generation; null where the map keeps its own.
const forced_sky_t* ForcedSky() {
    static constexpr forced_sky_t AXE = {"dold_", "swamp2"};
    static constexpr forced_sky_t ZODIZ = {"lava", "hellish"};
    static constexpr forced_sky_t DIVAR = {"gaswks", "snow"};

    // On a ULK3 map this test fails and the later flags still get their turn: with the Axe and
    // Divar flags both set, such a map gets the Divar sky.
    if (HasDyxFlag(DYXFLAG_FORCE_AXE) && level.game != GENERATION_ULK3) {
        return &AXE;
    }
    // Unlike the Axe test, this one settles the matter. On a ULK2 map the result is null even if
    // the Divar flag is set.
    if (HasDyxFlag(DYXFLAG_FORCE_ZODIZ)) {
        return level.game != GENERATION_ULK2 ? &ZODIZ : nullptr;
    }
    return HasDyxFlag(DYXFLAG_FORCE_DIVAR) && level.game != GENERATION_ULK1 ? &DIVAR : nullptr;
}

void SetSky() {
    if (const forced_sky_t* sky = ForcedSky()) {
        // A roll of 0.7 takes the usual sky; 0.4 or less takes the rare one. The map's own
        // rotation and axis are not sent with a forced sky.
        gi.configstring(CONFIGSTR_SKY, frandom() > 0.4f ? sky->usual : sky->rare);
        return;
    }
    // A map that names no sky gets "unit1_".
    gi.configstring(CONFIGSTR_SKY, TextOf(st.sky).empty() ? "unit1_" : st.sky);
    gi.configstring(CONFIGSTR_SKY_ROTATE, va("%f", st.skyrotate).c_str());
    gi.configstring(CONFIGSTR_SKY_AXIS, va("%f %f %f", st.skyaxis.x, st.skyaxis.y, st.skyaxis.z).c_str());
}

void SetLevelName(const char* message) {
    // Without a message the map's name stands in, and the level-name config string is not set
    // here.
    if (TextOf(message).empty()) {
        CopyText(level.level_name, level.mapname);
        return;
    }
    gi.configstring(CONFIGSTR_LEVEL_NAME, message);
    CopyText(level.level_name, message);
}

// The key is a text, so its number has not been checked with the others.
void SetGravity(const char* text) {
    const char* cursor = text;
    const float gravity = ED_ParseNumber("gravity", &cursor);
    // The two readings differ when ED_ParseNumber has replaced a value that is not finite. "800"
    // reads as 800 both ways and is passed on as written; "nan" reads as 0 and as NaN, which
    // equals nothing, so "0" is set instead.
    const bool is_sound = gravity == std::strtof(text, nullptr);
    // The string made by va lives until the end of this statement, long enough for the call but
    // not for a pointer kept afterwards.
    gi.cvar_set("sv_gravity", is_sound ? text : va("%.0f", gravity).c_str());
}

// Takes the engine's index function as a parameter, so one loop serves sounds and models. The
// indices are dropped; asking for them is what registers the names.
void Precache(int (*index)(const char*), std::span<const char* const> names) {
    for (const char* name : names) {
        index(name);
    }
}

void PrecacheForEveryLevel() {
    gi.imageindex("i_help");
    // This index is kept in `level` for later use, while the pictures around it are only
    // registered.
    level.pic_health = gi.imageindex("i_health");
    gi.imageindex("help");
    gi.imageindex("field_3");

    snd_fry = gi.soundindex("player/fry.wav");
    PrecacheItem(&itemlist[ITEM_BLASTER]);
    Precache(gi.soundindex, FIRST_SOUNDS);
    Precache(gi.modelindex, HELD_WEAPON_MODELS);
    Precache(gi.soundindex, LATER_SOUNDS);
    sm_meat_index = gi.modelindex(GIB_MEAT);
    Precache(gi.modelindex, REMAINS_MODELS);
}

}  // namespace

void SP_worldspawn(edict_t* ent) {
    ent->movetype = MOVETYPE_PUSH;
    ent->solid = SOLID_BSP;
    // G_Spawn never hands out slot 0, so its G_InitEdict does not mark the world as in use.
    ent->inuse = true;
    ent->s.modelindex = MODELINDEX_WORLD;

    InitBodyQue();
    SetItemNames();

    CopyText(level.nextmap, TextOf(st.nextmap));
    SetLevelName(ent->message);
    // A style of 0, which is also what a map without the key has, means ULK4. ForcedSky compares
    // this field, so it must be set before SetSky runs.
    level.game = ent->style != 0 ? ent->style : GENERATION_ULK4;
    SetSky();

    // On the world entity the `sounds` key is the number of the CD track.
    gi.configstring(CONFIGSTR_CD_TRACK, va("%i", ent->sounds).c_str());
    gi.configstring(CONFIGSTR_MAXCLIENTS, va("%i", game.maxclients).c_str());
    gi.configstring(CONFIGSTR_STATUSBAR, ModeStatusBar());
    // Set on every map, with 800 as the default, so that the gravity of the previous map does not
    // carry over.
    SetGravity(st.gravity ? st.gravity : "800");

    PrecacheForEveryLevel();
    for (const light_style_t& light : LIGHT_STYLES) {
        gi.configstring(CONFIGSTR_LIGHTSTYLES + light.style, light.pattern);
    }
    music_play_song();
}
