/*
 * Spawns the health items of four generations and applies them to the player who picks them up. A
 * spawn function names a generation and a size; SpawnHealth may redirect or remove the item for a
 * forced class, then copies a row of HEALTH_KINDS into the entity. Pickup_Health later works from
 * the entity's count and style, while the player's class decides limits and looks. A mega item
 * that decays stays behind as a hidden timer, and MegaHealth_think drains its holder before the
 * item respawns or is freed. Adrenaline and the ancient head raise the maximum health instead.
 */
#include "player/g_health.h"

#include <algorithm>
#include <array>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxcvar.h"
#include "generations/g_dyxtech.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/g_itemspawn.h"

namespace {

constexpr int HEALTHSTYLE_IGNORE_MAX = 0x1;
constexpr int HEALTHSTYLE_TIMED = 0x2;

constexpr int LARGE_POINTS = 25;
constexpr int MEGA_POINTS = 100;
// Binds only items worth more than LARGE_POINTS; small bonuses may carry a player past it.
constexpr int MEGA_HEALTH_LIMIT = 250;

// The order is that of the columns in HEALTH_LOOKS and HEALTH_KINDS, and HEALTH_SIZES, being last,
// is their count.
enum health_size_t { SMALL, MEDIUM, LARGE, MEGA, HEALTH_SIZES };

// What each class hears and sees, by class and size.
constexpr pickup_looks_t HEALTH_LOOKS[4][HEALTH_SIZES] = {
    {
        {"ulk1items/health/small.wav", "i_health"},
        {"ulk1items/health/medium.wav", "i_health"},
        {"ulk1items/health/large.wav", "i_health"},
        {"ulk1items/powerups/megah.wav", "ulk1/p_mega"},
    },
    {
        {"ulk2items/health/small.wav", "i_health"},
        {"ulk2items/health/medium.wav", "i_health"},
        {"ulk2items/health/medium.wav", "i_health"},
        {"ulk2items/powerups/megah.wav", "ulk2/p_mega"},
    },
    {
        {"ulk3items/health/small.wav", "i_health"},
        {"ulk3items/health/small.wav", "i_health"},
        {"ulk3items/health/medium.wav", "i_health"},
        {"ulk3items/health/large.wav", "ulk3/p_mega"},
    },
    {
        {"items/s_health.wav", "i_health"},
        {"items/n_health.wav", "i_health"},
        {"items/l_health.wav", "i_health"},
        {"items/m_health.wav", "i_health"},
    },
};

// Recovers the size from the points alone. A number not listed here falls through to MEGA, so a
// new point value in HEALTH_KINDS needs its place here too.
health_size_t SizeOfPoints(int points) {
    if (points == 1 || points == 2 || points == 5) {
        return SMALL;
    }
    if (points == 10 || points == 15) {
        return MEDIUM;
    }
    return points == LARGE_POINTS ? LARGE : MEGA;
}

void animmegasphere(edict_t* ent) {
    ent->s.frame = ent->s.frame == 0 ? 1 : 0;
}

// Where a forced class sends a health item: the generation and size whose spawn function takes it over, or nowhere.
struct health_redirect_t {
    dyxflags_t flag;
    int generation;  // 0: the item is removed
    health_size_t size;
};

constexpr health_redirect_t ToAxe(health_size_t size) {
    return {DYXFLAG_FORCE_AXE, GENERATION_ULK3, size};
}
constexpr health_redirect_t ToZodiz(health_size_t size) {
    return {DYXFLAG_FORCE_ZODIZ, GENERATION_ULK2, size};
}
constexpr health_redirect_t ToDivar(health_size_t size) {
    return {DYXFLAG_FORCE_DIVAR, GENERATION_ULK1, size};
}
// Generation 0 makes SpawnHealth free the entity before the size is used, so SMALL is only a
// filler.
constexpr health_redirect_t REMOVED_FOR_AXE = {DYXFLAG_FORCE_AXE, 0, SMALL};

// Tested in their order: the first whose class is forced takes the item.
using health_redirects_t = std::array<health_redirect_t, 3>;

// Rows of HEALTH_KINDS leave out what they don't need, and those fields are then zero or null: no
// style, no effects, no image to register, no prethink.
struct health_kind_t {
    health_redirects_t forced;
    const char* model;
    int points;
    int style;
    const char* sound;
    const char* image;
    effects_t effects;
    renderfx_t renderfx;
    saved_ptr<think_fn, ROLE_PRETHINK> prethink;
};

// What lies in a map, by generation and size.
// clang-format off
constexpr health_kind_t HEALTH_KINDS[4][HEALTH_SIZES] = {
    {
        {.forced = {ToZodiz(SMALL), ToAxe(MEDIUM)},
         .model = "models/items/ulk1health/small/tris.md2", .points = 5, .sound = "ulk1items/health/small.wav"},
        {.forced = {ToZodiz(MEDIUM), ToAxe(MEDIUM)},
         .model = "models/items/ulk1health/medium/tris.md2", .points = 10, .sound = "ulk1items/health/medium.wav"},
        {.forced = {ToZodiz(LARGE), ToAxe(LARGE)},
         .model = "models/items/ulk1health/large/tris.md2", .points = 25, .sound = "ulk1items/health/large.wav"},
        {.forced = {ToZodiz(MEGA), ToAxe(MEGA)},
         .model = "models/items/ulk1powerups/megahealth/tris.md2", .points = 100, .style = HEALTHSTYLE_IGNORE_MAX,
         .sound = "ulk1items/powerups/megah.wav", .image = "ulk1/p_mega", .effects = EFFECT_ROTATE,
         .renderfx = RENDERFX_UNSHADED},
    },
    {
        {.forced = {REMOVED_FOR_AXE, ToDivar(SMALL)},
         .model = "models/items/ulk2health/small/tris.md2", .points = 1, .style = HEALTHSTYLE_IGNORE_MAX,
         .sound = "ulk2items/health/small.wav", .effects = EFFECT_ROTATE, .renderfx = RENDERFX_UNSHADED},
        {.forced = {ToAxe(MEDIUM), ToDivar(MEDIUM)},
         .model = "models/items/ulk2health/medium/tris.md2", .points = 10, .sound = "ulk2items/health/medium.wav"},
        {.forced = {ToAxe(LARGE), ToDivar(LARGE)},
         .model = "models/items/ulk2health/large/tris.md2", .points = 25, .sound = "ulk2items/health/large.wav"},
        {.forced = {ToAxe(MEGA), ToDivar(MEGA)},
         .model = "models/items/ulk2powerups/megasphere/tris.md2", .points = 100, .style = HEALTHSTYLE_IGNORE_MAX,
         .sound = "ulk2items/powerups/megah.wav", .effects = EFFECT_ROTATE, .prethink = saved<animmegasphere>},
    },
    {
        {},  // generation 3 has no small health
        {.forced = {ToZodiz(MEDIUM), ToDivar(MEDIUM)},
         .model = "models/items/ulk3health/small/tris.md2", .points = 15, .sound = "ulk3items/health/small.wav"},
        {.forced = {ToZodiz(LARGE), ToDivar(LARGE)},
         .model = "models/items/ulk3health/large/tris.md2", .points = 25, .sound = "ulk3items/health/large.wav"},
        {.forced = {ToZodiz(MEGA), ToDivar(MEGA)},
         .model = "models/items/ulk3powerups/megahealth/tris.md2", .points = 100,
         .style = HEALTHSTYLE_IGNORE_MAX | HEALTHSTYLE_TIMED, .sound = "ulk3items/powerups/megah.wav"},
    },
    {
        {.forced = {REMOVED_FOR_AXE, ToZodiz(SMALL), ToDivar(SMALL)},
         .model = "models/items/healing/stimpack/tris.md2", .style = HEALTHSTYLE_IGNORE_MAX,
         .sound = "items/s_health.wav"},
        {.forced = {ToAxe(MEDIUM), ToZodiz(MEDIUM), ToDivar(MEDIUM)},
         .model = "models/items/healing/medium/tris.md2", .points = 15, .sound = "items/n_health.wav"},
        {.forced = {ToAxe(LARGE), ToZodiz(LARGE), ToDivar(LARGE)},
         .model = "models/items/healing/large/tris.md2", .points = 25, .sound = "items/l_health.wav"},
        {.forced = {ToAxe(MEGA), ToZodiz(MEGA), ToDivar(MEGA)},
         .model = "models/items/mega_h/tris.md2", .points = 100, .style = HEALTHSTYLE_IGNORE_MAX | HEALTHSTYLE_TIMED,
         .sound = "items/m_health.wav"},
    },
};
// clang-format on

// Where the item spawns: at the first redirection whose class is forced, else as placed. The spawn function taken
// over spawns its own item and sends it on no further, or two forced classes would hand it back and forth for ever.
health_redirect_t ForcedTarget(int generation, health_size_t size) {
    // Rows start at GENERATION_ULK1, hence the subtraction. The order matters when two classes are
    // forced: a small item of generation 2 is removed if the axe is forced, even if
    // DYXFLAG_FORCE_DIVAR is set as well.
    for (const health_redirect_t& redirect : HEALTH_KINDS[generation - GENERATION_ULK1][size].forced) {
        if (HasDyxFlag(redirect.flag)) {
            return redirect;
        }
    }
    return {DYXFLAG_NONE, generation, size};
}

// The small item of generation 4 has no points in its row, so its worth comes from
// health_bonus_value. That of generation 2 does the same only while old_guys_same_health_bonus is
// on, and is otherwise worth its 1 point.
bool IsTunableBonus(int generation, health_size_t size) {
    return size == SMALL &&
           (generation == GENERATION_ULK4 || (generation == GENERATION_ULK2 && IsOn(old_guys_same_health_bonus)));
}

void SpawnHealth(edict_t* self, int placed_generation, health_size_t placed_size) {
    const health_redirect_t spawned = ForcedTarget(placed_generation, placed_size);
    if (!spawned.generation || (IsDeathmatch() && HasDmFlag(DMFLAG_NO_HEALTH))) {
        G_FreeEdict(self);
        return;
    }

    // From here on the generation and size are those after redirection, so model, points, sound
    // and style all come from the same row.
    const health_kind_t& kind = HEALTH_KINDS[spawned.generation - GENERATION_ULK1][spawned.size];
    self->model = kind.model;
    self->count = IsTunableBonus(spawned.generation, spawned.size) ? IntOf(health_bonus_value) : kind.points;
    SpawnItem(self, &itemlist[ITEM_HEALTH]);
    // SpawnItem can free the entity, and the rest must not be written to a freed one.
    if (!self->inuse) {
        return;
    }
    gi.soundindex(kind.sound);
    if (kind.image) {
        gi.imageindex(kind.image);
    }
    // The style is replaced outright, since Pickup_Health reads it as flags, whereas effects and
    // renderfx are added to what the entity already has.
    self->style = kind.style;
    self->s.effects |= kind.effects;
    self->s.renderfx |= kind.renderfx;
    self->prethink = kind.prethink;
}

// Takes one point a second while the holder is above maximum. A holder who enters at 200 of 100
// and is otherwise unchanged drops to 199 after 5 seconds and to 100 after 104; the think at 105
// then starts the 20 second respawn. Losing the surplus in another way, or gaining regeneration,
// ends the drain at the next think.
void MegaHealth_think(edict_t* self) {
    edict_t* holder = self->owner;
    if (holder && holder->health > holder->max_health && !CTFHasRegeneration(holder)) {
        holder->health--;
        self->nextthink = level.time + 1;
    } else if (IsDeathmatch() && !WasDropped(self)) {
        SetRespawn(self, 20);
    } else {
        G_FreeEdict(self);
    }
}

// The picked-up item itself becomes the timer, so it can't be taken again while it drains its
// holder. The owner field is what MegaHealth_think uses to find that holder.
void BecomeDecayTimer(edict_t* ent, edict_t* holder) {
    ent->owner = holder;
    ent->flags |= ENTFLAG_RESPAWNING;
    ent->svflags |= SVFLAG_NOT_SENT;
    ent->solid = SOLID_NOT;
    SetThink(ent, saved<MegaHealth_think>, 5);
    gi.linkentity(ent);
}

// Only reads the player, so a refused item changes nothing. The tests run from general to
// class-specific: a full player is refused an ordinary item before the class is looked at. At 250
// health an item of 100 points is refused, but a 25 point item that may exceed the maximum passes
// this first test.
bool RefusesHealth(const edict_t* player, int points, bool may_exceed_max) {
    constexpr int LARGEST_BONUS = 9;
    const player_class_t player_class = RulesClassOf(player);
    const bool is_full = player->health >= player->max_health;
    if ((is_full && !may_exceed_max) || (player->health >= MEGA_HEALTH_LIMIT && points > LARGE_POINTS)) {
        return true;
    }
    if (player_class == CLASS_HASK) {
        // For this class the limit is ulk2_soul_health, whatever the item's points, and it applies
        // even to items that may exceed the maximum.
        return float(player->health) >= ulk2_soul_health->value;
    }
    return player_class == CLASS_ZW && is_full && points <= LARGEST_BONUS && !IsOn(ulk3_allow_health_bonus);
}

}  // namespace

// The row follows the player's class, not the item's generation, so two players can hear and see
// the same item differently.
pickup_looks_t HealthLooks(const edict_t* player, int points) {
    return RowForClass(HEALTH_LOOKS, player)[SizeOfPoints(points)];
}

bool Pickup_Health(edict_t* ent, edict_t* other) {
    const int points = ent->count;
    const bool may_exceed_max = ent->style & HEALTHSTYLE_IGNORE_MAX;
    if (RefusesHealth(other, points, may_exceed_max)) {
        return false;
    }

    const bool is_hask = RulesClassOf(other) == CLASS_HASK;
    AddSaturating(other->health, points);
    if (is_hask && float(other->health) > ulk2_soul_health->value) {
        other->health = IntOf(ulk2_soul_health);
    } else if (points > LARGE_POINTS) {
        // 200 health and 100 points give 300, cut to 250. RefusesHealth has already turned away
        // players at 250 or more, so this cut never takes away health they had before.
        other->health = std::min(other->health, MEGA_HEALTH_LIMIT);
    }
    if (!may_exceed_max) {
        // An ordinary item stops at the maximum: 95 of 100 plus 25 gives 120, then 100. The player
        // was below the maximum on entry, so nothing is lost here either.
        other->health = std::min(other->health, other->max_health);
    }

    // The mega items of generations 1 and 2 lack HEALTHSTYLE_TIMED, and it is their 100 points
    // that make them decay.
    const bool decays = (ent->style & HEALTHSTYLE_TIMED) || points == MEGA_POINTS;
    if (decays && !is_hask && !CTFHasRegeneration(other)) {
        BecomeDecayTimer(ent, other);
    } else {
        // Also taken by a mega item whose holder is of CLASS_HASK or has regeneration: there is no
        // drain to wait for, so the item needs no timer.
        RespawnInDeathmatch(ent, 30);
    }
    return true;
}

bool Pickup_Adrenaline(edict_t* ent, edict_t* other) {
    if (!ClaimInCoop(other, ent->item)) {
        return false;
    }
    if (!IsDeathmatch()) {
        AddSaturating(other->max_health, 1);
    }
    // Comes after the maximum is raised, so outside deathmatch a player at 40 of 100 ends at 101
    // of 101. Health already above the maximum is kept.
    other->health = std::max(other->health, other->max_health);
    RespawnInDeathmatch(ent, ent->item->quantity);
    return true;
}

// Unlike adrenaline, this raises the maximum in deathmatch too and leaves the current health as it
// was.
bool Pickup_AncientHead(edict_t* ent, edict_t* other) {
    if (!ClaimInCoop(other, ent->item)) {
        return false;
    }
    AddSaturating(other->max_health, 2);
    RespawnInDeathmatch(ent, ent->item->quantity);
    return true;
}

// clang-format off
void SP_item_health_small(edict_t* self)    { SpawnHealth(self, GENERATION_ULK4, SMALL); }
void SP_item_health(edict_t* self)          { SpawnHealth(self, GENERATION_ULK4, MEDIUM); }
void SP_item_health_large(edict_t* self)    { SpawnHealth(self, GENERATION_ULK4, LARGE); }
void SP_item_health_mega(edict_t* self)     { SpawnHealth(self, GENERATION_ULK4, MEGA); }
// Generation 3 starts at MEDIUM, because its SMALL row is empty and has no model to spawn.
void SP_item_zw_health(edict_t* self)       { SpawnHealth(self, GENERATION_ULK3, MEDIUM); }
void SP_item_zw_health_large(edict_t* self) { SpawnHealth(self, GENERATION_ULK3, LARGE); }
void SP_item_zw_health_mega(edict_t* self)  { SpawnHealth(self, GENERATION_ULK3, MEGA); }
void SP_item_d_health_small(edict_t* self)  { SpawnHealth(self, GENERATION_ULK2, SMALL); }
void SP_item_d_health(edict_t* self)        { SpawnHealth(self, GENERATION_ULK2, MEDIUM); }
void SP_item_d_health_large(edict_t* self)  { SpawnHealth(self, GENERATION_ULK2, LARGE); }
void SP_item_d_health_mega(edict_t* self)   { SpawnHealth(self, GENERATION_ULK2, MEGA); }
// With the axe forced, this 5 point item becomes the 15 point MEDIUM one of generation 3, which
// has no small size.
void SP_item_ulk1_healthS(edict_t* self)    { SpawnHealth(self, GENERATION_ULK1, SMALL); }
void SP_item_ulk1_healthM(edict_t* self)    { SpawnHealth(self, GENERATION_ULK1, MEDIUM); }
void SP_item_ulk1_healthL(edict_t* self)    { SpawnHealth(self, GENERATION_ULK1, LARGE); }
void SP_item_ulk1_megahealth(edict_t* self) { SpawnHealth(self, GENERATION_ULK1, MEGA); }
// clang-format on
