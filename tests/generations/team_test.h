// What the tests of team play share: a room with two bases, and the moves of a match.
#pragma once

#include <gmock/gmock.h>

#include "core/g_cvars.h"
#include "player/g_combat.h"
#include "player/g_itemlist.h"
#include "tests/support/game_test.h"

class TeamTest : public GameTest {
public:
    static constexpr vec3_t RED_BASE = {-900, 0, 24};
    static constexpr vec3_t BLUE_BASE = {900, 0, 24};

    static Mode WithoutTechs() { return CaptureTheFlag().With("dmflags", DMFLAG_NO_TECHS); }

    // A wall hides each base from the field between them.
    static Room Bases() {
        return Room()
            .Box({-616, -800, 0}, {-600, 1024, 512})
            .Box({600, -800, 0}, {616, 1024, 512})
            .Add(Entity("item_flag_team1").At(RED_BASE))
            .Add(Entity("item_flag_team2").At(BLUE_BASE));
    }

    edict_t* Red(const vec3_t& origin) { return JoinAt(origin, CLASS_ZV, CTF_TEAM1); }
    edict_t* Blue(const vec3_t& origin) { return JoinAt(origin, CLASS_ZV, CTF_TEAM2); }

    // The player spends one frame there, and is back where he was.
    void Visit(edict_t* player, vec3_t place) {
        const vec3_t origin = player->s.origin;
        Place(player, {place.x, place.y, 24.125f});
        Frames();
        Place(player, origin);
    }

    static void Hurt(edict_t* victim, edict_t* attacker, int damage) {
        T_Damage(victim, attacker, attacker, vec3_origin, victim->s.origin, vec3_origin, damage, 0, DMGFLAG_NONE,
                 DEATH_BLASTER);
    }
    static void Frag(edict_t* victim, edict_t* attacker) { Hurt(victim, attacker, victim->health); }

    void Respawn(edict_t* player) {
        Frames(11);
        Input(player, {.attack = true});
        FramesUntil([&] { return player->health > 0; });
        Input(player, {});
    }

    static int& Score(const edict_t* player) { return player->client->resp.score; }
    static int Stat(const edict_t* player, hudstat_t stat) { return player->client->ps.stats[stat]; }
    std::string Image(const edict_t* player, hudstat_t stat) const { return ImageName(Stat(player, stat)); }
};
