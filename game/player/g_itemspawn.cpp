/*
 * Turns a map's entities into items and brings them back after they are taken. SpawnItem settles
 * which item the entity becomes, frees it if the server's settings rule it out, and leaves the
 * rest to droptofloor two frames later, which makes it touchable, lowers it and links it. Members
 * of a team are hidden there, and the master's next think shows one of them through DoRespawn, the
 * function that SetRespawn's timer also runs. Hiding sets two things, not sent and not solid, and
 * whatever shows an item again must undo both and relink it.
 */
#include "player/g_itemspawn.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxctf.h"
#include "generations/g_dyxitems.h"
#include "player/g_armor.h"
#include "player/g_health.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/g_powerups.h"

namespace {

// What a fully loaded player already carries.
constexpr item_id_t LOADED_WEAPONS[] = {
    ITEM_SHOTGUN,        ITEM_SUPERSHOTGUN,  ITEM_MACHINEGUN,    ITEM_CHAINGUN,     ITEM_GRENADELAUNCHER,
    ITEM_ROCKETLAUNCHER, ITEM_HYPERBLASTER,  ITEM_RAILGUN,       ITEM_GRENADES,     ITEM_ULK3_DBSHOTG,
    ITEM_ULK3_NAILG,     ITEM_ULK3_HNAILG,   ITEM_ULK3_GRENL,    ITEM_ULK3_ROCKETL, ITEM_ULK3_DISCHARGER,
    ITEM_ULK2_SHOTG,     ITEM_ULK2_DSHOTG,   ITEM_ULK2_CHAING,   ITEM_ULK2_ROCKETL, ITEM_ULK2_PLASMAG,
    ITEM_ULK2_GDBG,      ITEM_ULK1_MACHINEG, ITEM_ULK1_GATLINGG, ITEM_ULK1_BAZOOKA, ITEM_ULK1_FLAMET,
    ITEM_ULK1_DGATLINGG, ITEM_RAYGUN,
};

// An item's kind is read from its pickup callback, and the first group that matches decides. A
// fully loaded game leaves out every group below, while a weapon outside them goes only if it is
// in LOADED_WEAPONS. The BFG is grouped with the ammunition, so infinite ammo removes it too.
bool IsLeftOutOfDeathmatch(const gitem_t* item) {
    const bool loaded = HasDyxFlag(DYXFLAG_FULLY_LOADED);
    const auto pickup = item->pickup;
    if (pickup == Pickup_Armor || pickup == Pickup_PowerArmor) {
        return loaded || HasDmFlag(DMFLAG_NO_ARMOR);
    }
    if (pickup == Pickup_Powerup) {
        return loaded || HasDmFlag(DMFLAG_NO_ITEMS);
    }
    if (pickup == Pickup_Health || pickup == Pickup_Adrenaline || pickup == Pickup_AncientHead) {
        return loaded || HasDmFlag(DMFLAG_NO_HEALTH);
    }
    if ((item->flags & ITEMFLAG_AMMO) || IsItem(item, ITEM_BFG)) {
        return loaded || HasDmFlag(DMFLAG_INFINITE_AMMO);
    }
    return loaded && std::ranges::count(LOADED_WEAPONS, ItemIndex(item)) > 0;
}

// The tag is compared only when the armor flag is set, so an equal tag on another kind of item
// does not make it a shard.
bool HasNoPlaceInGeneration3(const gitem_t* item) {
    const bool is_shard = (item->flags & ITEMFLAG_ARMOR) && item->tag == ARMORKIND_SHARD;
    return is_shard || IsItem(item, ITEM_SHOTGUN) || IsItem(item, ITEM_GRENADES);
}

// Runs when no forced generation changes the item, which includes a forced one that the map or the
// item already belongs to.
void PrecacheCounterparts(const gitem_t* item) {
    for (const player_class_t player_class : {CLASS_ZV, CLASS_ZW, CLASS_HASK, CLASS_BRIK}) {
        if (player_class != ClassOfItem(item)) {
            PrecacheItem(GiveNewItem(item, player_class));
        }
    }
}

// The item that the entity becomes, or null for none. A map of the forced generation stays as its author made it.
const gitem_t* ApplyForcedClass(edict_t* ent, const gitem_t* item) {
    // The first flag that is set and would change something decides; later rows of the table are
    // not looked at.
    for (const auto& [flag, forced] : FORCED_GENERATIONS) {
        if (!HasDyxFlag(flag) || level.game == forced || ClassOfItem(item) == forced) {
            continue;
        }
        // Null makes SpawnItem free the entity, so these items vanish instead of being replaced.
        if (forced == CLASS_ZW && HasNoPlaceInGeneration3(item)) {
            return nullptr;
        }
        // An item without a counterpart in the forced class stays as it is. Otherwise the
        // classname follows the new item, so that the notices that print it name what is really
        // there.
        const gitem_t* substitute = GiveNewItem(item, forced);
        if (substitute) {
            ent->classname = substitute->classname;
        }
        return substitute ? substitute : item;
    }
    PrecacheCounterparts(item);
    return item;
}

// Called for each flag that spawns, so it returns at once when the mode is already on. Ordinary
// team play is switched off, so that the two modes do not run side by side.
void SwitchToCaptureTheFlag() {
    if (IsCtf()) {
        return;
    }
    gi.cvar_forceset("dyx_ctf", "1");
    gi.dprintf("==== Init DYX-CTF ====\n");
    if (IsTeamPlay()) {
        gi.cvar_forceset("dyx_team", "0");
    }
}

void SetItemLooks(edict_t* ent, const gitem_t* item) {
    ent->item = item;
    ent->s.effects = item->world_model_flags;
    ent->s.renderfx = RENDERFX_PULSE;
}

// The item must be set first, since its world model is used when the map gives the entity no model
// of its own. Nothing is linked here; that is left to the callers, once the position is final.
void MakeTouchable(edict_t* ent) {
    ent->mins = {-15, -15, -15};
    ent->maxs = {15, 15, 15};
    if (const char* model = ent->model ? ent->model : ent->item->world_model) {
        gi.setmodel(ent, model);
    }
    ent->solid = SOLID_TRIGGER;
    ent->movetype = MOVETYPE_TOSS;
    ent->touch = saved<Touch_Item>;
}

// The entity must be linked afterwards for the change of solidity to reach the server's lists of
// what can be touched.
void Hide(edict_t* ent) {
    ent->svflags |= SVFLAG_NOT_SENT;
    ent->solid = SOLID_NOT;
}

// The one of a team of items that shows next.
edict_t* PickTeamMember(edict_t* ent) {
    // The walk follows `chain`, which droptofloor fills from `teamchain`.
    edict_t* master = ent->teammaster;

    // A member that has been removed ends the chain.
    const auto is_member = [&](const edict_t* e) { return e && e->item && e->teammaster == master; };
    int count = 0;
    for (const edict_t* member = master; is_member(member); member = member->chain) {
        count++;
    }
    // The master itself is gone or has no item, so the entity whose turn it was comes back alone.
    if (count == 0) {
        return ent;
    }
    // With weapons that stay, a team led by a weapon does not rotate: its master is the one shown.
    if (IsCtf() && HasDmFlag(DMFLAG_WEAPONS_STAY) && (master->item->flags & ITEMFLAG_WEAPON)) {
        return master;
    }

    // The skips stay below the count, so the walk cannot run off the chain. With three members, a
    // roll of 0 keeps the master and a roll of 2 takes the third.
    edict_t* chosen = master;
    for (int skip = RandomBelow(count); skip > 0; skip--) {
        chosen = chosen->chain;
    }
    return chosen;
}

// For a team, the entity whose timer ran out may stay hidden while another member appears in its
// place.
void DoRespawn(edict_t* ent) {
    if (ent->team) {
        ent = PickTeamMember(ent);
    }
    ent->svflags &= ~SVFLAG_NOT_SENT;
    ent->solid = SOLID_TRIGGER;
    gi.linkentity(ent);

    if (level.game == GENERATION_ULK1 || level.game == GENERATION_ULK2) {
        PlaySound(ent, SNDCHAN_AUTO, "ulk2items/itemrespawn.wav");
    } else if (level.game == GENERATION_ULK3) {
        PlaySound(ent, SNDCHAN_AUTO, "ulk3world/teleport.wav");
    } else {
        // The other generations play a sound of their own; here the event leaves the sound and the
        // sparkle to the client.
        ent->s.event = EV_ITEM_RESPAWN;
    }
}

// Shows an item that waited for its trigger. Clearing `use` makes this happen once only.
void Use_Item(edict_t* ent, edict_t*, edict_t*) {
    ent->svflags &= ~SVFLAG_NOT_SENT;
    ent->use = nullptr;
    ent->solid = ent->spawnflags & ITEMSPAWN_NO_TOUCH ? SOLID_BBOX : SOLID_TRIGGER;
    gi.linkentity(ent);
}

// SettleItem has already freed the entity when it gives false, so nothing may touch it after that.
void droptofloor(edict_t* ent) {
    if (!SettleItem(ent, "droptofloor")) {
        return;
    }

    // Items of a team take turns; they must not move together as a team of brushes does.
    if (ent->team) {
        ent->flags &= ~ENTFLAG_TEAM_SLAVE;
        ent->chain = ent->teamchain;
        ent->teamchain = nullptr;
        Hide(ent);
        if (ent == ent->teammaster) {
            // A frame later, members that were set down together with the master have moved their
            // links to `chain` as well, and the pick can see the whole team.
            SetThink(ent, saved<DoRespawn>, FRAMETIME);
        }
    }
    if (ent->spawnflags & ITEMSPAWN_NO_TOUCH) {
        ent->solid = SOLID_BBOX;
        ent->touch = nullptr;
        ent->s.effects &= ~EFFECT_ROTATE;
        ent->s.renderfx &= ~RENDERFX_PULSE;
    }
    // SpawnItem clears the spawn flags of everything but power cubes, so only a cube can wait for
    // a trigger or refuse touches.
    if (ent->spawnflags & ITEMSPAWN_TRIGGER_SPAWN) {
        Hide(ent);
        ent->use = saved<Use_Item>;
    }
    gi.linkentity(ent);
}

}  // namespace

// Every path that frees the entity returns at once. On the others the entity is not yet solid or
// linked by this function; that waits for its think.
void SpawnItem(edict_t* ent, const gitem_t* item) {
    item = ApplyForcedClass(ent, item);
    if (!item) {
        G_FreeEdict(ent);
        return;
    }
    PrecacheItem(item);

    const bool is_power_cube = IsItem(item, ITEM_KEY_POWER_CUBE);
    if (ent->spawnflags && !is_power_cube) {
        ent->spawnflags = 0;
        gi.dprintf("%s at %s has invalid spawnflags set\n", ent->classname, vtos(ent->s.origin).c_str());
    }
    if (IsDeathmatch() && IsLeftOutOfDeathmatch(item)) {
        G_FreeEdict(ent);
        return;
    }
    if (IsCoop() && is_power_cube) {
        // The first cube gets bit 8 (0x100) and the eighth bit 15 (0x8000), just below
        // ITEMSPAWN_DROPPED. A ninth wraps around and shares the first one's bit.
        ent->spawnflags |= 1 << (FIRST_POWER_CUBE_BIT + level.power_cubes % POWER_CUBE_BITS);
        level.power_cubes++;
    }

    SetItemLooks(ent, item);
    if (ent->model) {
        gi.modelindex(ent->model);
    }

    // Items settle once the brushes that they rest on have spawned.
    SetThink(ent, saved<droptofloor>, 2 * FRAMETIME);
    if (IsItem(item, ITEM_FLAG_TEAM1) || IsItem(item, ITEM_FLAG_TEAM2)) {
        SwitchToCaptureTheFlag();
        // Replaces only the function and keeps the delay, so it has to follow SetThink.
        ent->think = saved<CTFFlagSetup>;
    }
}

// The dropped flag is what makes RespawnInDeathmatch pass over this item. The looks come before
// MakeTouchable, which reads the item.
edict_t* SpawnLooseItem(const gitem_t* item) {
    edict_t* ent = G_Spawn();
    ent->classname = item->classname;
    ent->spawnflags = ITEMSPAWN_DROPPED;
    SetItemLooks(ent, item);
    MakeTouchable(ent);
    return ent;
}

// The box has to be set before the trace that sweeps it down. If there is no floor within 128
// units, the item ends up that much lower and its toss movement lets it fall on.
bool SettleItem(edict_t* ent, const char* caller) {
    MakeTouchable(ent);
    const trace_t trace = TraceEntity(ent, ent->s.origin, ent->s.origin - vec3_t{0, 0, 128}, TRACEMASK_SOLID);
    if (trace.startsolid) {
        gi.dprintf("%s: %s startsolid at %s\n", caller, ent->classname, vtos(ent->s.origin).c_str());
        G_FreeEdict(ent);
        return false;
    }
    ent->s.origin = trace.endpos;
    return true;
}

// The link comes after Hide, so that the item is no longer found by touches while it waits.
void SetRespawn(edict_t* ent, float delay) {
    ent->flags |= ENTFLAG_RESPAWNING;
    Hide(ent);
    SetThink(ent, saved<DoRespawn>, delay);
    gi.linkentity(ent);
}

void RespawnInDeathmatch(edict_t* ent, int seconds) {
    if (IsDeathmatch() && !WasDropped(ent)) {
        SetRespawn(ent, static_cast<float>(seconds));
    }
}
