// A map is outside input: whatever is wrong with it, the server goes on.
#include "core/g_spawntable.h"
#include "tests/world/world_test.h"

namespace {

// Picks the rows to try by the start of their names. The short prefixes take in much: "p" matches
// every name that begins with that letter. Rows that match nothing here are left out, apart from
// the one named in full.
bool IsWorldClass(std::string_view name) {
    for (const char* prefix : {"func_", "trigger_", "target_", "misc_", "light", "p", "info_n", "viewthing"}) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return name == "monster_commander_body";
}

// Builds rooms around a faulty entity and handles everything in them. Most tests pass if the game
// neither crashes nor stalls; the last one also looks for the notice on the console.
class Mistakes : public WorldTest {
protected:
    // Uses, touches and damages all that the room holds, with a player and without.
    void Meddle(const Mode& mode, const Room& room) {
        Start(mode, room);
        edict_t* player = JoinAt({0, 0, 24});
        // He has to outlive whatever the entities do to him.
        player->flags |= ENTFLAG_GODMODE;
        // Three rounds: the first without an activator, the second with the player, and the third
        // again with him, on entities that have been used before.
        for (edict_t* activator : {static_cast<edict_t*>(nullptr), player, player}) {
            // The list is made anew each round, so what an earlier round spawned is meddled with
            // too.
            for (edict_t* ent : Everything()) {
                Use(ent, activator);
                if (ent->touch) {
                    ent->touch(ent, player, NO_PLANE, NO_SURFACE);
                }
                // Damage needs an attacker, so the first round deals none.
                if (activator) {
                    Hurt(ent, 150, activator);
                }
            }
            Frames(12);
        }
        // The three rounds take 36 frames and two have passed before them. Another number would
        // mean that the level had begun again or stood still.
        EXPECT_EQ(level.framenum, 38);
    }

    static std::vector<edict_t*> Everything() {
        std::vector<edict_t*> entities;
        for (edict_t* ent : EntitiesInUse()) {
            // Leaves out the world in slot 0, the clients and the bodies kept for them, which are
            // not what the map placed.
            if (SlotOf(ent) > game.maxclients + BODY_QUEUE_SIZE) {
                entities.push_back(ent);
            }
        }
        return entities;
    }

    // Calls room_with once for each class, so every class gets a level to itself and cannot hide
    // the fault of another.
    void MeddleWithEveryClass(const Mode& mode, const std::function<Room(Entity)>& room_with) {
        for (const spawn_t& row : SpawnTable()) {
            if (IsWorldClass(row.name)) {
                SCOPED_TRACE(row.name);
                Meddle(mode, room_with(Entity(row.name)));
            }
        }
    }
};

TEST_F(Mistakes, EveryClassSurvivesHavingNoKeys) {
    for (const Mode& mode : {SinglePlayer(), Deathmatch()}) {
        MeddleWithEveryClass(mode, [](const Entity& entity) { return Room().Add(entity); });
    }
    // Once more with a box, as classes that need a model give up early without one.
    MeddleWithEveryClass(SinglePlayer(), [](Entity entity) { return Room().Add(entity.Box({}, {64, 64, 64})); });
}

TEST_F(Mistakes, EveryClassSurvivesAbsurdNumbers) {
    // Near both ends of a float's range, below its smallest normal value, and the two limits of a
    // 32-bit integer.
    for (const char* number : {"3e38", "-3e38", "1e-44", "2147483647", "-2147483648"}) {
        SCOPED_TRACE(number);
        MeddleWithEveryClass(SinglePlayer(), [&](Entity entity) {
            for (const char* key : {"speed", "accel", "wait", "random", "style", "count", "health", "sounds", "dmg",
                                    "mass", "lip", "distance", "height", "gravity", "angle", "origin"}) {
                // The origin gets one number as well, where three are expected.
                entity.Key(key, number);
            }
            entity.Box({}, {64, 64, 64}).Key("target", "bell").Key("targetname", "it").Key("message", "az");
            // The second copy has the two lowest spawnflags set, to reach the code behind them.
            return Room().Add(entity).Add(Entity(entity).Key("spawnflags", 3)).Add(Bell());
        });
    }
}

TEST_F(Mistakes, EveryClassSurvivesUsingAndRemovingItsOwnKind) {
    for (const char* link : {"target", "pathtarget", "killtarget"}) {
        SCOPED_TRACE(link);
        MeddleWithEveryClass(SinglePlayer(), [&](Entity entity) {
            // Both copies bear the name that they aim at, so each one's links lead to itself and
            // to its twin. With killtarget the entity is removed while it is still being used.
            entity.Box({}, {64, 64, 64}).Key("targetname", "it").Key("target", "it").Key(link, "it").Key("team", "t");
            return Room().Add(entity).Add(entity);
        });
    }
}

TEST_F(Mistakes, AreToldToTheMapsMaker) {
    // The texts are parts of the notices, with the place given where the notice has it. Style 256
    // is one past the last light style, and "aa" is a ramp between two equal letters.
    const struct {
        Entity entity;
        const char* notice;
    } cases[] = {
        {Entity("func_door"), "func_door with no model at (0 0 0)\n"},
        {Entity("func_door").Box({}, {64, 64, 64}).Key("speed", -5),
         "func_door at (0 0 0) has no speed to move with\n"},
        {Entity("func_door_rotating").Box({}, {64, 64, 64}), "func_door_rotating at (0 0 0) with no distance set\n"},
        {Entity("light").Key("targetname", "it").Key("style", 256), "has a style that is not a light style\n"},
        {Entity("target_lightramp").Key("message", "az").Key("target", "it"), "target_lightramp with no speed at"},
        {Entity("target_lightramp").Key("message", "aa"), "target_lightramp has bad ramp (aa) at (0 0 0)\n"},
        {Entity("target_speaker").Key("noise", std::string(60, 'x')), "has too long a noise name\n"},
        {Entity("trigger_key").Key("item", "key_tin"), "item key_tin not found for trigger_key at (0 0 0)\n"},
        {Entity("trigger_key").Key("item", "key_ulk3_gold"), "trigger_key at (0 0 0) has no target\n"},
        {Entity("target_laser").Key("target", "nowhere"), "target_laser at (0 0 0): nowhere is a bad target\n"},
        {Entity("misc_viper_bomb"), "has no misc_viper to drop it\n"},
        {Entity("func_clock").Key("target", "mark"), "has a target that cannot show the time\n"},
        {Entity("target_ulk3_lavaball").Key("speed", 0.5), "has a speed below 1\n"},
    };
    for (const auto& c : cases) {
        // The mark is there for the func_clock, which needs a target that exists but is of the
        // wrong kind.
        Meddle(SinglePlayer(), Room().Add(c.entity).Add(Entity("info_notnull").Key("targetname", "mark")));
        EXPECT_THAT(ConsoleText(), HasSubstr(c.notice));
    }
}

}  // namespace
