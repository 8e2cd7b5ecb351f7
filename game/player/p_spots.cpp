#include "player/p_spots.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "world/g_teleporter.h"

namespace {

constexpr char START_SPOT[] = "info_player_start";
constexpr char COOP_SPOT[] = "info_player_coop";
constexpr char DEATHMATCH_SPOT[] = "info_player_deathmatch";

constexpr float SPAWN_HEIGHT = 9;

// On these maps the cooperative spots lack the name of the start that they belong to, or have a wrong one.
constexpr const char* MAPS_WITH_MISNAMED_SPOTS[] = {"jail2", "jail4", "mine1",  "mine2", "mine3",   "mine4",  "lab",
                                                    "boss1", "fact3", "biggun", "space", "command", "power2", "strike"};

void SP_FixCoopSpots(edict_t* self) {
    for (const edict_t* start : EntitiesOfClass(START_SPOT)) {
        if (start->targetname && Distance(self->s.origin, start->s.origin) < 384) {
            self->targetname = start->targetname;
            return;
        }
    }
}

// One entrance of "security" has no cooperative spots at all.
void SP_CreateCoopSpots(edict_t*) {
    for (const float x : {124.0f, 252.0f, 316.0f}) {
        edict_t* spot = G_Spawn();
        spot->classname = COOP_SPOT;
        spot->targetname = "jail3";
        spot->s.origin = {x, -164, 80};
        spot->s.angles[YAW] = 90;
    }
}

float PlayersRangeFromSpot(const edict_t* spot) {
    float nearest = 9999999;
    for (const edict_t* player : ClientsInUse()) {
        if (player->health > 0) {
            nearest = std::min(nearest, Distance(spot->s.origin, player->s.origin));
        }
    }
    return nearest;
}

// Where there is a choice, two spots that are close to players are avoided. Null when the map has none of the kind.
edict_t* SelectRandomSpot(const char* classname) {
    struct {
        const edict_t* spot = nullptr;
        float range = 99999;
    } first, second;

    int count = 0;
    for (const edict_t* spot : EntitiesOfClass(classname)) {
        count++;
        const float range = PlayersRangeFromSpot(spot);
        if (range < first.range) {
            first = {spot, range};
        } else if (range < second.range) {
            second = {spot, range};
        }
    }
    if (count == 0) {
        return nullptr;
    }

    const bool avoid = count > 2;
    int selection = RandomBelow(avoid ? count - 2 : count);
    for (edict_t* spot : EntitiesOfClass(classname)) {
        const bool avoided = avoid && (spot == first.spot || spot == second.spot);
        if (!avoided && selection-- == 0) {
            return spot;
        }
    }
    return nullptr;
}

edict_t* SelectRandomDeathmatchSpawnPoint() {
    return SelectRandomSpot(DEATHMATCH_SPOT);
}

edict_t* SelectFarthestDeathmatchSpawnPoint() {
    edict_t* best = nullptr;
    float best_range = -1;
    for (edict_t* spot : EntitiesOfClass(DEATHMATCH_SPOT)) {
        if (const float range = PlayersRangeFromSpot(spot); range > best_range) {
            best = spot;
            best_range = range;
        }
    }
    return best;
}

edict_t* SelectDeathmatchSpawnPoint() {
    return HasDmFlag(DMFLAG_SPAWN_FARTHEST) ? SelectFarthestDeathmatchSpawnPoint() : SelectRandomDeathmatchSpawnPoint();
}

// A player starts in his team's base when he has just joined it, and after that anywhere.
edict_t* SelectGenSpawnPoint(const client_respawn_t& resp) {
    if (resp.state == PLAYING_GEN && !HasDyxFlag(DYXFLAG_CTF_BASE_RESPAWN)) {
        return SelectDeathmatchSpawnPoint();
    }
    edict_t* in_base = resp.team == CTF_TEAM1   ? SelectRandomSpot("info_player_team1")
                       : resp.team == CTF_TEAM2 ? SelectRandomSpot("info_player_team2")
                                                : nullptr;
    return in_base ? in_base : SelectRandomDeathmatchSpawnPoint();
}

// The map may have several entrances, and the last level has named the one to use.
bool IsAtEntrance(const edict_t* spot) {
    return EqualsNoCase(TextOf(spot->targetname), game.spawnpoint);
}

// The first player has none: he takes the ordinary start.
edict_t* SelectCoopSpawnPoint(const edict_t* ent) {
    int number = 0;
    for (edict_t* spot : EntitiesOfClass(COOP_SPOT)) {
        if (IsAtEntrance(spot) && ++number == PlayerNumberOf(ent)) {
            return spot;
        }
    }
    return nullptr;
}

edict_t* SelectStartSpot() {
    for (edict_t* spot : EntitiesOfClass(START_SPOT)) {
        if (IsAtEntrance(spot)) {
            return spot;
        }
    }
    edict_t* any = G_Find(nullptr, &edict_t::classname, START_SPOT);
    if (!any || game.spawnpoint[0]) {
        gi.error("Couldn't find spawn point %s\n", game.spawnpoint);
    }
    return any;
}

}  // namespace

void SP_info_player_start(edict_t* self) {
    if (IsCoop() && EqualsNoCase(level.mapname, "security")) {
        SetThink(self, saved<SP_CreateCoopSpots>, FRAMETIME);
    }
}

void SP_info_player_deathmatch(edict_t* self) {
    if (IsDeathmatch()) {
        SP_misc_teleporter_dest(self);
    } else {
        G_FreeEdict(self);
    }
}

void SP_info_player_coop(edict_t* self) {
    if (!IsCoop()) {
        G_FreeEdict(self);
        return;
    }
    for (const char* map : MAPS_WITH_MISNAMED_SPOTS) {
        if (EqualsNoCase(level.mapname, map)) {
            SetThink(self, saved<SP_FixCoopSpots>, FRAMETIME);
        }
    }
}

// These are only ever looked for by their class names.
void SP_info_player_intermission(edict_t*) {}
void SP_info_player_team1(edict_t*) {}
void SP_info_player_team2(edict_t*) {}

void SelectSpawnPoint(edict_t* ent, vec3_t& origin, vec3_t& angles) {
    const edict_t* spot = nullptr;
    if (IsCtf()) {
        spot = SelectGenSpawnPoint(ent->client->resp);
    } else if (IsDeathmatch()) {
        spot = SelectDeathmatchSpawnPoint();
    } else if (IsCoop()) {
        spot = SelectCoopSpawnPoint(ent);
    }
    if (!spot) {
        spot = SelectStartSpot();
    }
    ent->client->resp.state = PLAYING_GEN;
    origin = spot->s.origin + vec3_t{0, 0, SPAWN_HEIGHT};
    angles = spot->s.angles;
}
