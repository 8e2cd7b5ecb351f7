// What the tests of the map's entities share.
#pragma once

#include <gmock/gmock.h>

#include "core/g_utils.h"
#include "player/g_combat.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WorldTest : public GameTest {
protected:
    // As a trigger would, between two frames.
    static void Use(edict_t* ent, edict_t* activator = nullptr) {
        level.current_entity = World();
        if (ent->use) {
            ent->use(ent, World(), activator);
        }
    }

    static void Hurt(edict_t* ent, int damage, edict_t* attacker = World()) {
        T_Damage(ent, attacker, attacker, {}, ent->s.origin, {}, damage, 0, DMGFLAG_NONE, DEATH_UNSPECIFIED);
    }

    // A speaker that is heard each time its name is fired.
    static Entity Bell(const std::string& name = "bell") {
        return Entity("target_speaker").Key("targetname", name).Key("noise", name);
    }
    int Rings(const std::string& name = "bell") const { return TimesHeard(name + ".wav"); }

    // Joins, and runs the frames that he needs to find the floor.
    edict_t* StandAt(const vec3_t& origin, player_class_t player_class = CLASS_ZV) {
        edict_t* player = JoinAt(origin, player_class);
        Frames(2);
        return player;
    }

    int FramesUntilState(const edict_t* mover, movestate_t state) {
        return FramesUntil([&] { return mover->moveinfo.state == state; });
    }

    int CountModel(std::string_view name) const {
        int count = 0;
        for (const edict_t* ent : EntitiesInUse()) {
            count += ModelName(ent->s.modelindex) == name;
        }
        return count;
    }
};
