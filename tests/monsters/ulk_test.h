// A duel with one monster of the earlier generations.
#pragma once

#include <gmock/gmock.h>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "monsters/g_ai.h"
#include "player/g_combat.h"
#include "tests/support/game_test.h"

class UlkTest : public GameTest {
protected:
    static constexpr int TOUGH = 10000;

    // It stands at the middle of the room and faces along +x.
    static Entity Monster(const std::string& classname, const vec3_t& origin = {0, 0, 48}) {
        return Entity(classname).At(origin);
    }

    // The player has no armour, survives everything and is not noticed until a test provokes the monster.
    void Begin(const Room& room, float player_x = 300, const Mode& mode = SinglePlayer().Set("skill", 1)) {
        Start(mode, room);
        player = JoinAt({player_x, 0, 24});
        player->health = TOUGH;
        player->flags |= ENTFLAG_NOTARGET | ENTFLAG_NO_KNOCKBACK;
        Frames(2);
    }

    edict_t* Duel(const std::string& classname, float player_x = 300) {
        Begin(Room().Add(Monster(classname)), player_x);
        return The(classname);
    }

    // Starts the ranged attack. A monster may pass up its chance, so this insists.
    void Attack(edict_t* monster) {
        monster->enemy = player;
        const mmove_t* before = monster->monsterinfo.currentmove;
        for (int tries = 0; tries < 50 && monster->monsterinfo.currentmove == before; tries++) {
            monster->monsterinfo.attack(monster);
        }
    }

    // Keeps the monster from doing anything more.
    static void Freeze(edict_t* monster) { monster->nextthink = 0; }

    // The damage of a blast is never doubled for surprise.
    void Hurt(edict_t* monster, int damage) {
        T_Damage(monster, player, player, vec3_origin, monster->s.origin, vec3_origin, damage, 0, DMGFLAG_RADIUS,
                 DEATH_UNSPECIFIED);
    }
    void Kill(edict_t* monster) { Hurt(monster, monster->health); }

    int DamageTaken() const { return TOUGH - player->health; }
    std::string ModelOf(const edict_t* ent) const { return ModelName(ent->s.modelindex); }

    edict_t* player = nullptr;
};
