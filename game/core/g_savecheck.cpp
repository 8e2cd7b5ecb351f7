/*
 * Judges records from a save file before the game runs on them. Each check of one record pairs
 * names with conditions and hands them to FirstFault, which returns the first name whose condition
 * is false, or null. Saved pointers must be real ones by then, because some conditions follow
 * them. FaultOfLinks walks from entity to entity instead, so it has to wait until all of them have
 * been read.
 */
#include "core/g_savecheck.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/g_cvars.h"
#include "core/g_saveneeds.h"
#include "core/g_utils.h"
#include "player/g_itemlist.h"

namespace {

struct check_t {
    const char* name;
    bool holds;
};

// The whole list is evaluated before the call, so each condition runs even when one above it is
// false. A condition therefore can't rely on an earlier one having held, and must itself cope with
// bad values.
const char* FirstFault(std::initializer_list<check_t> checks) {
    for (const check_t& check : checks) {
        if (!check.holds) {
            return check.name;
        }
    }
    return nullptr;
}

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

template <class... Values>
bool AreNumbers(const Values&... values) {
    // Turns away NaN and infinity only; a huge but finite value passes here, unlike in AreModest.
    return (std::isfinite(values) && ...);
}

// For what is multiplied and squared on its way to a trace, and must still be finite there.
bool IsModest(float value) {
    // A comparison with NaN is false, so NaN fails here just as infinity does. At the limit a
    // square is 1e24, and the sum of three is still far below the largest float, about 3.4e38.
    return std::fabs(value) <= 1e12f;
}
bool IsModest(const vec3_t& value) {
    return IsModest(value.x) && IsModest(value.y) && IsModest(value.z);
}

template <class... Values>
bool AreModest(const Values&... values) {
    return (IsModest(values) && ...);
}

// Reads the item's flags, so the saved row number must already have been turned into a pointer or
// null.
bool IsWeaponOrNull(const gitem_t* item) {
    return !item || (item->flags & ITEMFLAG_WEAPON);
}

bool IsClass(player_class_t player_class) {
    // A class numbered past CLASS_ZV is refused until this range is widened.
    return IsWithin(player_class, CLASS_UNSET, CLASS_ZV);
}

bool IsSound(const client_persistant_t& pers) {
    // Inventory slots past the last item must be zero, since a count there would belong to no
    // item.
    const auto is_held = [](int count) { return count != 0; };
    return IsWithin(pers.selected_item, -1, ITEM_COUNT - 1) &&
           std::none_of(pers.inventory + ITEM_COUNT, std::end(pers.inventory), is_held);
}

bool AreNumbersOf(const moveinfo_t& move) {
    return AreModest(move.start_origin, move.start_angles, move.end_origin, move.end_angles, move.distance, move.dir,
                     move.remaining_distance) &&
           AreNumbers(move.accel, move.speed, move.decel, move.wait, move.current_speed, move.move_speed,
                      move.next_speed, move.decel_distance);
}

bool AreNumbersOf(const monsterinfo_t& monster) {
    return AreModest(monster.scale, monster.pausetime, monster.attack_finished, monster.saved_goal, monster.search_time,
                     monster.trail_time, monster.last_sighting, monster.idle_time);
}

// No chain is longer than there are entities.
bool ChainEnds(const edict_t* ent, edict_t* edict_t::*link) {
    // With three entities, a chain through all of them reaches null on the third step and passes.
    // One that loops back still holds an entity when the steps run out, so it is reported instead
    // of being followed forever.
    for (int steps = 0; ent && steps < globals.num_edicts; steps++) {
        ent = ent->*link;
    }
    return !ent;
}

}  // namespace

const char* FaultOfGame(const game_locals_t& saved_game) {
    return FirstFault({
        // The engine has sized its own clients by the console variable.
        {"maxclients", saved_game.maxclients == IntOf(maxclients)},
        {"num_items", saved_game.num_items == ITEM_COUNT},
    });
}

const char* FaultOfClient(const gclient_t& client) {
    const client_respawn_t& resp = client.resp;
    // flood_whenhead is an index into flood_when, so its highest value is one below the array's
    // size. Both the current inventory and the one kept for a coop respawn have to be sound.
    return FirstFault({
        {"inventory", IsSound(client.pers) && IsSound(resp.coop_respawn)},
        {"weapon", IsWeaponOrNull(client.pers.weapon) && IsWeaponOrNull(client.pers.lastweapon) &&
                       IsWeaponOrNull(client.newweapon)},
        {"ammo_index", IsWithin(client.ammo_index, ITEM_NONE, ITEM_COUNT - 1)},
        {"player_class", IsClass(resp.player_class) && IsClass(resp.player_next_class)},
        {"team", IsWithin(resp.team, TEAM_UNSET, CTF_TEAM2)},
        {"weaponstate", IsWithin(client.weaponstate, WEAPON_READY, WEAPON_FIRING)},
        {"gunframe", IsWithin(client.ps.gunframe, 0, UINT8_MAX)},
        {"flood_whenhead", IsWithin(client.flood_whenhead, 0, std::size(client.flood_when) - 1)},
        {"view", AreModest(client.ps.viewangles, client.ps.viewoffset, client.ps.fov, client.v_angle, resp.cmd_angles,
                           client.kick_angles, client.kick_origin, client.oldviewangles, client.oldvelocity,
                           client.damage_from, client.killer_yaw, client.bobtime, client.v_dmg_roll, client.v_dmg_pitch,
                           client.v_dmg_time, client.fall_time, client.fall_value)},
        {"timer", AreNumbers(client.quad_framenum, client.invincible_framenum, client.breather_framenum,
                             client.enviro_framenum, client.invis_framenum, client.grenade_time, client.respawn_time)},
    });
}

const char* FaultOfLevel(const level_locals_t& saved_level) {
    // The highest frame number accepted is 1073741823, half the range of an int, which leaves as
    // many frames again before the counter could overflow.
    return FirstFault({
        {"framenum", IsWithin(saved_level.framenum, 0, INT32_MAX / 2)},
        {"time", AreNumbers(saved_level.time, saved_level.intermissiontime)},
        {"intermission_origin", AreModest(saved_level.intermission_origin, saved_level.intermission_angle)},
        {"body_que", IsWithin(saved_level.body_que, 0, BODY_QUEUE_SIZE - 1)},
        {"power_cubes", saved_level.power_cubes >= 0},
    });
}

const char* FaultOfEntity(const edict_t& ent, int slot) {
    // The number stored in the record has to agree with the slot it is meant for. The two noise
    // pointers must be both set or both null: with just one of them, the negations differ and the
    // check fails.
    return FirstFault({
        {"entity number", ent.inuse && ent.s.number == slot},
        {"mynoise", !ent.mynoise == !ent.mynoise2},
        {"solid", IsWithin(ent.solid, SOLID_NOT, SOLID_BSP)},
        {"movetype", IsWithin(ent.movetype, MOVETYPE_NONE, MOVETYPE_BOUNCE)},
        {"waterlevel", IsWithin(ent.waterlevel, 0, 3)},
        {"position", AreModest(ent.s.origin, ent.s.angles, ent.s.old_origin, ent.mins, ent.maxs, ent.pos1, ent.pos2,
                               ent.move_origin, ent.move_angles)},
        {"motion", AreModest(ent.velocity, ent.avelocity, ent.movedir, ent.move_vector, ent.speed, ent.accel, ent.decel,
                             ent.gravity, ent.yaw_speed, ent.ideal_yaw, ent.dmg_radius)},
        {"timer", AreNumbers(ent.nextthink, ent.timestamp, ent.wait, ent.delay, ent.random, ent.air_finished)},
        {"moveinfo", AreNumbersOf(ent.moveinfo) && IsWithin(ent.moveinfo.state, MOVESTATE_TOP, MOVESTATE_DOWN)},
        {"monsterinfo", AreNumbersOf(ent.monsterinfo)},
    });
}

const char* FaultOfLinks() {
    for (const edict_t* ent : EntitiesInUse()) {
        if (!ChainEnds(ent, &edict_t::teamchain) || !ChainEnds(ent, &edict_t::chain)) {
            return "chain";
        }
        // A callback may be valid in itself and still use a member that the save left unset; the
        // name of that member is then the fault.
        if (const char* member = UnmetNeedOf(ent)) {
            return member;
        }
    }
    return nullptr;
}
