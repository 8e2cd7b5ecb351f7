// Every monster at once against one player, who cannot be hurt. Worth the most under the sanitizers.
#include <tuple>

#include "core/g_cvars.h"
#include "core/g_spawntable.h"
#include "core/g_utils.h"
#include "tests/support/game_test.h"

namespace {

bool IsCreature(std::string_view classname) {
    return classname.starts_with("monster_") || classname == "misc_ulk0_zink" || classname.ends_with("_actor") ||
           classname == "misc_insane";
}

// In rows of eight, which leave the middle of the room free.
Room RoomOfEveryMonster() {
    Room room;
    int placed = 0;
    for (const spawn_t& row : SpawnTable()) {
        if (IsCreature(row.name)) {
            // The first monster goes to (-875, -750) and the ninth, with placed at 8, starts the
            // next row at (-875, -500). Columns fall at x -125 and 125 but none at 0, where the
            // player joins.
            const int column = placed % 8, line = placed / 8;
            room.Add(Entity(row.name).At({float(column * 250 - 875), float(line * 250 - 750), 64}));
            placed++;
        }
    }
    return room;
}

// The parameters are the skill level and the dyxflags value to play with.
class Crowd : public GameTest, public testing::WithParamInterface<std::tuple<int, dyxflags_t>> {};

TEST_P(Crowd, FightsForFiveMinutes) {
    const auto [skill_level, forced_class] = GetParam();
    Start(SinglePlayer().Set("skill", skill_level).With("dyxflags", forced_class), RoomOfEveryMonster());
    edict_t* player = JoinAt({0, 0, 24});
    player->flags |= ENTFLAG_GODMODE;
    EXPECT_GE(level.total_monsters, 45);

    for (int second = 0; second < 300; second++) {
        Forget();
        // The player turns by 50 degrees every second, so he runs in a rough circle, and he
        // attacks during one second in four.
        Input(player, {.forward = 200, .yaw = float(second * 50), .attack = second % 4 == 0});
        Frames(10);
    }

    // Counts the living afresh from the entities to check the level's own counters. A death
    // counted twice or missed would make the two disagree. Friendly monsters and misc_ulk0_zink
    // are left out of the tally.
    int living = 0;
    for (const edict_t* ent : EntitiesInUse()) {
        living += IsMonster(ent) && ent->health > 0 && !(ent->monsterinfo.aiflags & AIFLAG_FRIENDLY) &&
                  !HasClassname(ent, "misc_ulk0_zink");
    }
    EXPECT_GT(level.killed_monsters, 0);
    EXPECT_EQ(level.total_monsters - level.killed_monsters, living);
    EXPECT_GT(player->health, 0);
    // Five minutes of missiles and remains must give their slots back, or the number of entities
    // would creep towards the maximum.
    EXPECT_LT(globals.num_edicts, game.maxentities / 2);
}

// Two skills with four flags make eight fights.
INSTANTIATE_TEST_SUITE_P(Monsters, Crowd,
                         testing::Combine(testing::Values(0, 3),
                                          testing::Values(DYXFLAG_NONE, DYXFLAG_FORCE_DIVAR, DYXFLAG_FORCE_ZODIZ,
                                                          DYXFLAG_FORCE_AXE)));

}  // namespace
