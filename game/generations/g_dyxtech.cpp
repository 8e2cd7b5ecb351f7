/*
 * Spawns the four techs, moves them about the map and applies their effects to the player who
 * carries one. A carried tech is recorded twice: a bit in the player's flags drives the effects
 * and the icon, while the inventory count tells which item to drop, so pickup and drop must change
 * both. A tech lying in the map runs TechThink, which replaces it with a new one at another spot
 * after MOVE_DELAY. CTFSetupTechSpawn starts all this once, for as long as techspawn stays set.
 */
#include "generations/g_dyxtech.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/g_itemspawn.h"
#include "player/p_timers.h"

namespace {

struct tech_t {
    item_id_t item;
    entflags_t bit;
    const char* icon;
};

constexpr tech_t TECHS[] = {
    {.item = ITEM_TECH_RESISTANCE, .bit = ENTFLAG_TECH_RESISTANCE, .icon = "tech1"},
    {.item = ITEM_TECH_STRENGTH, .bit = ENTFLAG_TECH_STRENGTH, .icon = "tech2"},
    {.item = ITEM_TECH_HASTE, .bit = ENTFLAG_TECH_HASTE, .icon = "tech3"},
    {.item = ITEM_TECH_REGENERATION, .bit = ENTFLAG_TECH_REGENERATION, .icon = "tech4"},
};

constexpr float FIRST_SPAWN_DELAY = 2;
constexpr float MOVE_DELAY = 60;
constexpr float REMINDER_INTERVAL = 4;

constexpr int REGENERATION_STEP = 5;
constexpr int REGENERATION_CAP = 150;
constexpr float REGENERATION_INTERVAL = 0.5f;

// Null and entities without a client count as having no tech, so the effect functions can be asked
// about any entity.
bool HasTechBit(const edict_t* ent, entflags_t bits) {
    return ent && ent->client && (ent->flags & bits);
}

void PlayTechSound(edict_t* player, const char* sound) {
    PlaySound(player, SNDCHAN_VOICE, sound, SNDATTN_NORMAL, CTFSoundVolume(player));
}

// Strength, haste and regeneration share this one timer, so a sound from one also holds back the
// others for a second. Resistance does not use it.
void PlayOncePerSecond(edict_t* player, const char* sound) {
    if (player->client->ctf_techsndtime < level.time) {
        player->client->ctf_techsndtime = level.time + 1;
        PlayTechSound(player, sound);
    }
}

// Null in a map without deathmatch spots.
edict_t* RandomSpot() {
    constexpr int MOST_STEPS = 16;
    const auto next = [](edict_t* from) { return G_Find(from, &edict_t::classname, "info_player_deathmatch"); };

    edict_t* spot = nullptr;
    // G_Find gives null after the last spot and starts again from null, so the walk wraps round.
    // With 4 spots, 7 steps go through spots 1 to 4, null, spot 1 and end on spot 2. A walk that
    // ends on null takes the first spot.
    for (int steps = RandomBelow(MOST_STEPS); steps > 0; steps--) {
        spot = next(spot);
    }
    return spot ? spot : next(nullptr);
}

void TechThink(edict_t* tech);

void SpawnTech(const gitem_t* item, const edict_t* spot) {
    edict_t* tech = SpawnLooseItem(item);
    tech->owner = tech;
    tech->s.origin = spot->s.origin + vec3_t{0, 0, 16};
    // The yaw is random and the pitch level, so the tech leaves the spot sideways at 100 while it
    // is tossed up at 300.
    tech->velocity = AngleVectors({0, static_cast<float>(RandomBelow(360)), 0}).forward * 100;
    tech->velocity.z = 300;
    SetThink(tech, saved<TechThink>, MOVE_DELAY);
    gi.linkentity(tech);
}

bool SpawnAtRandomSpot(const gitem_t* item) {
    const edict_t* spot = RandomSpot();
    if (!spot || !item || !(item->flags & ITEMFLAG_TECH)) {
        return false;
    }
    SpawnTech(item, spot);
    return true;
}

// A tech that nobody takes may lie where nobody can.
void TechThink(edict_t* tech) {
    // The old tech is freed only once its replacement exists. Without a spot it stays where it is
    // and tries again after another MOVE_DELAY.
    if (SpawnAtRandomSpot(tech->item)) {
        G_FreeEdict(tech);
    } else {
        tech->nextthink = level.time + MOVE_DELAY;
    }
}

void SpawnTechs(edict_t* spawner) {
    for (const tech_t& tech : TECHS) {
        SpawnAtRandomSpot(&itemlist[tech.item]);
    }
    G_FreeEdict(spawner);
}

void CTFHasTech(edict_t* player) {
    // Touches can repeat while the player stands on the tech, so the message waits until more than
    // REMINDER_INTERVAL has passed since the last one.
    if (level.time - player->client->ctf_lasttechmsg > REMINDER_INTERVAL) {
        safe_centerprintf(player, "You already have a TECH powerup.");
        PlaySound(player, SNDCHAN_AUTO, "misc/talk1.wav");
        player->client->ctf_lasttechmsg = level.time;
    }
}

edict_t* ThrowTech(edict_t* player, const gitem_t* item) {
    edict_t* tech = Drop_Item(player, item);
    // This comes after Drop_Item so that TechThink is the think function that remains.
    SetThink(tech, saved<TechThink>, MOVE_DELAY);
    Inventory(player, item) = 0;
    return tech;
}

// True when the value was below the cap. Each value that grows puts the next step off.
bool Regenerate(gclient_t* client, int& value) {
    if (value >= REGENERATION_CAP) {
        return false;
    }
    // The cap cuts the last step short: 148 grows to 150, not to 153.
    value = std::min(value + REGENERATION_STEP, REGENERATION_CAP);
    client->ctf_regentime += REGENERATION_INTERVAL;
    return true;
}

}  // namespace

void CTFSetupTechSpawn() {
    if (!techspawn && !HasDmFlag(DMFLAG_NO_TECHS)) {
        SetThink(G_Spawn(), saved<SpawnTechs>, FIRST_SPAWN_DELAY);
        techspawn = true;
    }
}

void CTFRespawnTech(edict_t* ent) {
    SpawnAtRandomSpot(ent->item);
    G_FreeEdict(ent);
}

bool CTFPickup_Tech(edict_t* ent, edict_t* other) {
    // Any tech bit blocks a second tech, which keeps a player to one at a time.
    if (other->flags & ENTFLAG_TECH_ANY) {
        CTFHasTech(other);
        return false;
    }
    for (const tech_t& tech : TECHS) {
        if (IsItem(ent->item, tech.item)) {
            other->flags |= tech.bit;
        }
    }
    Inventory(other, ent->item)++;
    // Regeneration is due only once level.time has passed this value, so the first step comes in a
    // later frame.
    other->client->ctf_regentime = level.time;
    return true;
}

void CTFDrop_Tech(edict_t* ent, const gitem_t* item) {
    ThrowTech(ent, item);
    ent->flags &= ~ENTFLAG_TECH_ANY;
}

void CTFDeadDropTech(edict_t* ent) {
    constexpr int SCATTER = 300;
    // ThrowTech sets the inventory count to 0, and that is what ends this loop.
    while (const gitem_t* item = CTFWhat_Tech(ent)) {
        edict_t* tech = ThrowTech(ent, item);
        tech->velocity.x = static_cast<float>(RandomBelow(2 * SCATTER) - SCATTER);
        tech->velocity.y = static_cast<float>(RandomBelow(2 * SCATTER) - SCATTER);
        tech->owner = nullptr;
    }
    ent->flags &= ~ENTFLAG_TECH_ANY;
}

const gitem_t* CTFWhat_Tech(const edict_t* ent) {
    for (const tech_t& tech : TECHS) {
        if (Inventory(ent, tech.item) != 0) {
            return &itemlist[tech.item];
        }
    }
    return nullptr;
}

const char* CTFTechIcon(const edict_t* ent) {
    for (const tech_t& tech : TECHS) {
        if (ent->flags & tech.bit) {
            return tech.icon;
        }
    }
    return nullptr;
}

int CTFApplyResistance(edict_t* ent, int damage) {
    if (damage == 0 || !HasTechBit(ent, ENTFLAG_TECH_RESISTANCE)) {
        return damage;
    }
    PlayTechSound(ent, "ctf/tech1.wav");
    // Whole-number division rounds down: 5 becomes 2, and 1 becomes 0.
    return damage / 2;
}

int CTFApplyStrength(const edict_t* ent, int damage) {
    return HasTechBit(ent, ENTFLAG_TECH_STRENGTH) ? Truncate(damage * 2.0) : damage;
}

// The result says whether the player has the tech, not whether a sound was played, since the timer
// may have held it back.
bool CTFApplyStrengthSound(edict_t* ent) {
    if (!HasTechBit(ent, ENTFLAG_TECH_STRENGTH)) {
        return false;
    }
    PlayOncePerSecond(ent, IsRunning(ent->client->quad_framenum) ? "ctf/tech2x.wav" : "ctf/tech2.wav");
    return true;
}

bool CTFApplyHaste(const edict_t* ent) {
    return HasTechBit(ent, ENTFLAG_TECH_HASTE);
}

void CTFApplyHasteSound(edict_t* ent) {
    if (CTFApplyHaste(ent)) {
        PlayOncePerSecond(ent, "ctf/tech3.wav");
    }
}

void CTFApplyRegeneration(edict_t* ent) {
    if (!CTFHasRegeneration(ent) || ent->client->ctf_regentime >= level.time) {
        return;
    }
    // Starting from now keeps missed time from piling up. Each value that grows then adds half a
    // second: if health and armor both grow at time 10, the next step is due after 11. If neither
    // grows, the check runs again in the next frame.
    ent->client->ctf_regentime = level.time;
    const item_id_t armor = ArmorIndex(ent);
    const bool healed = Regenerate(ent->client, ent->health);
    // Both results are stored before they are combined, since a direct || would skip the armor
    // whenever health had grown. The test for ITEM_NONE must come before the inventory is indexed.
    const bool repaired = armor != ITEM_NONE && Regenerate(ent->client, Inventory(ent, armor));
    if (healed || repaired) {
        PlayOncePerSecond(ent, "ctf/tech4.wav");
    }
}

bool CTFHasRegeneration(const edict_t* ent) {
    return HasTechBit(ent, ENTFLAG_TECH_REGENERATION);
}
