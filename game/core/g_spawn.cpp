/*
 * Turns the entity text of a map into live entities. SpawnEntities readies the level, then
 * SpawnBlocks takes one brace block at a time: ED_ParseEdict fills an entity from its keys,
 * IsInhibited may drop it for the current skill or mode, and ED_CallSpawn starts it as an item or
 * through the spawn table. Keys marked as spawn-only go into the shared st, which holds one
 * block's values at a time. Teams, the player trail, team modes and bots follow once the blocks
 * are done.
 */
#include "core/g_spawn.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "bots/bot_roster.h"
#include "core/g_arrays.h"
#include "core/g_cvars.h"
#include "core/g_fields.h"
#include "core/g_spawntable.h"
#include "core/g_statusbar.h"
#include "core/g_utils.h"
#include "generations/g_dyx.h"
#include "generations/g_dyxcvar.h"
#include "generations/g_dyxtech.h"
#include "player/g_itemlist.h"
#include "player/g_itemspawn.h"
#include "player/p_spawn.h"
#include "player/p_trail.h"

namespace {

constexpr int SPAWNFILTER_SKIP_EASY = 0x100;
constexpr int SPAWNFILTER_SKIP_MEDIUM = 0x200;
constexpr int SPAWNFILTER_SKIP_HARD = 0x400;
constexpr int SPAWNFILTER_SKIP_DEATHMATCH = 0x800;
// Covers the four filters above, which add up to 0xF00, and the bit 0x1000 as well.
constexpr int SPAWNFILTER_ALL = 0x1F00;

void ED_ParseField(const char* key, const char* value, edict_t* ent) {
    const field_t* field = FindMapKey(key);
    if (!field) {
        gi.dprintf("%s is not a field\n", key);
        return;
    }

    void* record = field->flags & FIELDFLAG_SPAWNTEMP ? static_cast<void*>(&st) : ent;
    const auto store = [&](auto member) {
        std::memcpy(static_cast<char*>(record) + field->ofs, &member, sizeof member);
    };
    const auto number = [&] { return ED_ParseNumber(key, &value); };
    switch (field->type) {
    case F_INT:
        store(ParseInt(value));
        break;
    case F_FLOAT:
        store(number());
        break;
    case F_LSTRING:
        store(ED_NewString(value));
        break;
    case F_VECTOR:
        // Braces fix the order of the three calls from left to right; as plain function arguments
        // they could run in another order and mix up the axes. Each call moves value past what it
        // read. A missing number becomes 0, so "1 2" gives 1, 2, 0.
        store(vec3_t{number(), number(), number()});
        break;
    case F_ANGLEHACK:
        store(vec3_t{0, number(), 0});
        break;
    // Fields that point to entities, items or code can't be set from map text: such a key is
    // dropped without a message.
    default:
        break;
    }
}

text_t<128> NextTokenOfBlock(const char** cursor) {
    const auto token = COM_Parse(cursor);
    if (!*cursor) {
        gi.error("ED_ParseEntity: EOF without closing brace");
    }
    return token;
}

// Reads one block, from after its opening brace, and returns the text that follows it.
const char* ED_ParseEdict(const char* text, edict_t* ent) {
    st = {};
    bool has_key = false;
    for (auto key = NextTokenOfBlock(&text); !key.view().starts_with('}'); key = NextTokenOfBlock(&text)) {
        const auto value = NextTokenOfBlock(&text);
        if (value.view().starts_with('}')) {
            gi.error("ED_ParseEntity: closing brace without data");
        }
        // An ignored editor key counts too, so a block with only such keys is not wiped below.
        has_key = true;
        if (!key.view().starts_with('_')) {  // the editor's own keys
            ED_ParseField(key.c_str(), value.c_str(), ent);
        }
    }
    // A block without keys resets the entity, so ED_CallSpawn then finds no classname and refuses
    // it.
    if (!has_key) {
        *ent = {};
    }
    return text;
}

void ClampSkill() {
    // 2.7 becomes 2, -1 becomes 0 and 5 becomes 3. The variable is set only if that changes it.
    const int clamped = std::clamp(Truncate(std::floor(skill->value)), 0, 3);
    if (skill->value != static_cast<float>(clamped)) {
        gi.cvar_forceset("skill", va("%f", static_cast<double>(clamped)).c_str());
    }
}

bool IsInhibited(const edict_t* ent) {
    if (IsDeathmatch()) {
        return ent->spawnflags & SPAWNFILTER_SKIP_DEATHMATCH;
    }
    // Skills 2 and 3 share the hard filter.
    const int filter = SkillLevel() == 0   ? SPAWNFILTER_SKIP_EASY
                       : SkillLevel() == 1 ? SPAWNFILTER_SKIP_MEDIUM
                                           : SPAWNFILTER_SKIP_HARD;
    return ent->spawnflags & filter;
}

// One shipped map filters out a trigger that it needs on the hard skills.
void MendShippedMap(edict_t* ent) {
    if (EqualsNoCase(level.mapname, "command") && EqualsNoCase(TextOf(ent->classname), "trigger_once") &&
        TextOf(ent->model) == "*27") {
        ent->spawnflags &= ~SPAWNFILTER_SKIP_HARD;
    }
}

// Returns how many entities the skill or the mode left out.
int SpawnBlocks(const char* text) {
    int inhibited = 0;
    for (bool first = true;; first = false) {
        const auto brace = COM_Parse(&text);
        if (!text) {
            return inhibited;
        }
        if (!brace.view().starts_with('{')) {
            gi.error("ED_LoadFromFile: found %s when expecting {", brace.c_str());
        }

        // The first block fills the world's own slot, which is not taken through G_Spawn and is
        // not filtered.
        edict_t* ent = first ? World() : G_Spawn();
        text = ED_ParseEdict(text, ent);
        // Has to come before IsInhibited reads the flag that this may clear.
        MendShippedMap(ent);
        if (!first) {
            if (IsInhibited(ent)) {
                G_FreeEdict(ent);
                inhibited++;
                continue;
            }
            // The filter bits have been used by now, and are cleared so that spawn functions don't
            // see them among the entity's own flags.
            ent->spawnflags &= ~SPAWNFILTER_ALL;
        }
        ED_CallSpawn(ent);
    }
}

bool HasTeamToJoin(const edict_t* ent) {
    return ent->inuse && ent->team && !(ent->flags & ENTFLAG_TEAM_SLAVE);
}

// Chains the entities that share a team name behind the first of them.
void G_FindTeams() {
    int teams = 0;
    int members = 0;
    const edict_t* end = g_edicts + globals.num_edicts;
    // With teams a, b, a in slots 1 to 3, slot 1 becomes a master, chains to 3 and marks it as a
    // slave, so this loop later skips 3. Slot 2 becomes a team of one, and the message counts 2
    // teams with 3 entities. Slot 0, the world, is left out.
    for (edict_t* master = g_edicts + 1; master < end; master++) {
        if (!HasTeamToJoin(master)) {
            continue;
        }
        master->teammaster = master;
        teams++;
        members++;

        edict_t* last = master;
        for (edict_t* ent = master + 1; ent < end; ent++) {
            if (HasTeamToJoin(ent) && std::strcmp(ent->team, master->team) == 0) {
                last->teamchain = ent;
                last = ent;
                ent->teammaster = master;
                ent->flags |= ENTFLAG_TEAM_SLAVE;
                members++;
            }
        }
    }
    gi.dprintf("%i teams with %i entities\n", teams, members);
}

void SetUpTeamModes() {
    if (IsTeamPlay() || IsCtf()) {
        for (const char* icon : {"ctfulk1", "ctfulk2", "ctfulk3", "ctfulk4"}) {
            gi.imageindex(icon);
        }
    }
    if (IsCtf()) {
        for (const char* icon :
             {"ctfsb1", "ctfsb2", "i_ctf1", "i_ctf2", "i_ctf1d", "i_ctf2d", "i_ctf1t", "i_ctf2t", "i_ctfj"}) {
            gi.imageindex(icon);
        }
        // A flag in the map may have switched the mode on after the world chose its status bar.
        gi.configstring(CONFIGSTR_STATUSBAR, ctf_statusbar);
        gengame.last_flag_capture = 0;  // a time on the last level's clock
        techspawn = false;
        CTFSetupTechSpawn();
    }
}

}  // namespace

float ED_ParseNumber(const char* key, const char** cursor) {
    char* end = nullptr;
    const float number = std::strtof(*cursor, &end);
    *cursor = end;
    // strtof accepts words such as "inf" and "nan", and gives infinity on overflow, so 1e50 ends
    // up as 0. The cursor has already moved on, so the rest of a vector still reads correctly.
    if (!std::isfinite(number)) {
        gi.dprintf("%s is not a finite number\n", key);
        return 0;
    }
    // Both far beyond any map, and near enough that sums, squares and quotients stay finite.
    constexpr float SMALLEST = 1e-6f;
    constexpr float LARGEST = 1e9f;
    // 1e20 comes back as 1e9, and 1e-7 as 0.
    return std::fabs(number) < SMALLEST ? 0 : std::clamp(number, -LARGEST, LARGEST);
}

const char* ED_NewString(std::string_view text) {
    char* copy = static_cast<char*>(gi.TagMalloc(static_cast<int>(text.size()) + 1, MEMTAG_LEVEL));
    char* out = copy;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            *out++ = text[++i] == 'n' ? '\n' : '\\';
        } else {
            *out++ = text[i];
        }
    }
    return copy;
}

bool ED_CallSpawn(edict_t* ent) {
    if (!ent->classname) {
        gi.dprintf("ED_CallSpawn: NULL classname\n");
        return false;
    }
    if (IsOn(replace_megasphere) && HasClassname(ent, "item_ulk2_megahealth")) {
        ent->classname = "item_ulk2_soulsphere";
    }

    const gitem_t* item = FindItemByClassname(ent->classname);
    const spawn_t* row = FindSpawn(ent->classname);
    const bool is_item = item && HasClassname(ent, item->classname);
    if (!is_item && !row) {
        gi.dprintf("%s doesn't have a spawn function\n", ent->classname);
        return false;
    }
    // The two sides agree for the world with its proper class and for an ordinary entity
    // elsewhere. They differ when worldspawn turns up in a later block, or when the first block is
    // something else.
    if ((ent == World()) != HasClassname(ent, "worldspawn")) {
        gi.dprintf("%s is out of place: worldspawn is the first entity, and only the first\n", ent->classname);
        return false;
    }

    if (is_item) {
        SpawnItem(ent, item);
    } else {
        row->spawn(ent);
    }
    return true;
}

void SpawnEntities(const char* mapname, const char* entities, const char* spawnpoint) {
    ClampSkill();
    SaveClientData();
    ClearLevel();
    // Must be set before the blocks are read, because MendShippedMap compares it.
    CopyText(level.mapname, mapname);
    CopyText(game.spawnpoint, TextOf(spawnpoint));
    gi.cvar_forceset("gen_ctf", "0");

    const int inhibited = SpawnBlocks(entities);
    st = {};  // what spawns later must not inherit the last block's keys
    gi.dprintf("%i entities inhibited\n", inhibited);

    G_FindTeams();
    PlayerTrail_Init();
    SetUpTeamModes();
    BotSpawn_LevelStarted();
}
