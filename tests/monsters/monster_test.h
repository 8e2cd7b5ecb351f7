// What the tests of monsters share.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "core/g_utils.h"
#include "monsters/m_spawn.h"
#include "player/g_combat.h"
#include "tests/support/game_test.h"

class MonsterTest : public GameTest {
public:
    static constexpr int STURDY = 100000;

    // Drops to the floor at the spot, facing along +x.
    static Entity Monster(const std::string& classname, float x = 0, float y = 0) {
        return Entity(classname).At({x, y, 50});
    }

    static Mode AtSkill(int difficulty) { return SinglePlayer().Set("skill", difficulty); }

    // Starts the room with the monster added, and returns it.
    edict_t* StartWith(Entity monster, Room room = Room(), const Mode& mode = SinglePlayer()) {
        Start(mode, room.Add(monster.Key("targetname", "subject")));
        return Named("subject");
    }

    // A player who outlasts any test and is not thrown about.
    edict_t* JoinVictim(const vec3_t& origin) {
        edict_t* player = JoinAt(origin);
        player->health = STURDY;
        player->mass = STURDY;
        return player;
    }

    // Exactly this much, from the world unless an attacker is given, with no armour, surprise bonus or knockback.
    static void Hurt(edict_t* target, int damage, edict_t* attacker = nullptr) {
        attacker = attacker ? attacker : World();
        T_Damage(target, attacker, attacker, vec3_origin, target->s.origin, vec3_origin, damage, 0,
                 DMGFLAG_NO_ARMOR | DMGFLAG_RADIUS, DEATH_UNSPECIFIED);
    }
    static void Kill(edict_t* target, edict_t* attacker = nullptr) { Hurt(target, target->health, attacker); }

    void KillAndLetFall(edict_t* monster, edict_t* attacker = nullptr) {
        Kill(monster, attacker);
        FramesUntil([&] { return IsCorpse(monster); });
    }

    static bool IsCorpse(const edict_t* ent) { return IsMonster(ent) && (ent->svflags & SVFLAG_CORPSE_CLIP); }
    static bool HasAiFlag(const edict_t* ent, aiflags_t flag) { return ent->monsterinfo.aiflags & flag; }

    // The first frame of the animation being played, which is as good as its name.
    static int AnimationOf(const edict_t* ent) { return ent->monsterinfo.currentmove->firstframe; }

    // Has the monster choose its ranged attack until it is the one that begins at that frame.
    static void BeginAttack(edict_t* monster, edict_t* enemy, int first_frame) {
        monster->enemy = enemy;
        for (int tries = 0; tries < 1000 && AnimationOf(monster) != first_frame; tries++) {
            monster->monsterinfo.attack(monster);
        }
        ASSERT_EQ(AnimationOf(monster), first_frame);
    }

    // Including a head.
    static int CountGibs() {
        int count = 0;
        for (const edict_t* ent : EntitiesInUse()) {
            count += (ent->s.effects & EFFECT_GIB) != 0;
        }
        return count;
    }
};
