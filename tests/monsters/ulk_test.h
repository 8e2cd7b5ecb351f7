// A duel with one monster of the earlier generations.
#pragma once

#include "core/g_cvars.h"
#include "tests/monsters/monster_test.h"

class UlkTest : public MonsterTest {
protected:
    // The player is not noticed until a test provokes the monster.
    void Begin(const Room& room, float player_x = 300, const Mode& mode = AtSkill(1)) {
        Start(mode, room);
        player = JoinVictim({player_x, 0, 24});
        player->flags |= ENTFLAG_NOTARGET;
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

    int DamageTaken() const { return STURDY - player->health; }
    std::string ModelOf(const edict_t* ent) const { return ModelName(ent->s.modelindex); }

    edict_t* player = nullptr;
};
