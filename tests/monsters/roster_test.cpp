/*
 * Puts each row of the roster through the same life: it spawns, hunts, walks a path, loses its
 * enemy, dies, is gibbed and fights on after a load. The tests build their room with Arena() and
 * find the monster by the targetname "subject", then compare the game's state with the row. The
 * row's nature and end choose between expectations, so a new row brings its monster under the
 * whole set. Each start replaces the level, which is why the monster is looked up again after it.
 */
#include "tests/monsters/roster.h"

#include "tests/monsters/monster_test.h"

// GoogleTest finds this through the type's own namespace, so it has to stay outside the unnamed
// one. PrintToStringParamName() takes the test names from it; the default print of a struct is a
// byte dump, which is no valid name.
void PrintTo(const roster_row_t& row, std::ostream* out) {
    *out << row.classname;
}

namespace {

class EveryMonster : public MonsterTest, public testing::WithParamInterface<roster_row_t> {
protected:
    // GoogleTest keeps the parameter for as long as the test runs, so a reference is enough.
    const roster_row_t& row = GetParam();

    // An actor is not spawned without a target.
    Room Arena(const char* target = "nothing") const {
        Room room;
        room.Add(Entity("info_notnull").Key("targetname", "nothing"));
        room.Add(Monster(row.classname).Key("targetname", "subject").Key("target", target));
        return row.nature == FISH ? room.Box({-1024, -512, 0}, {1024, 512, 400}, "water") : room;
    }

    edict_t* Spawn(const Mode& mode = SinglePlayer()) {
        Start(mode, Arena());
        return Named("subject");
    }

    // He does not drown either, so all harm comes from the monster.
    edict_t* JoinVictimAhead(float distance) {
        edict_t* player = JoinVictim({distance, 0, 24});
        player->client->breather_framenum = STURDY;
        return player;
    }

    // Serves for the total as well as for the kills, since a friendly one enters neither.
    int Counted() const { return row.nature == FRIENDLY ? 0 : 1; }
};

TEST_P(EveryMonster, SpawnsWithItsModelBoxAndHealthButNotInDeathmatch) {
    const edict_t* monster = Spawn();
    const std::string model = row.model;
    EXPECT_EQ(ModelName(monster->s.modelindex),
              model.ends_with(".md2") ? model : "models/monsters/" + model + "/tris.md2");
    EXPECT_EQ(monster->mins, row.mins);
    EXPECT_EQ(monster->maxs, row.maxs);
    EXPECT_EQ(monster->health, row.health);
    EXPECT_EQ(monster->max_health, row.health);
    EXPECT_EQ(level.total_monsters, Counted());
    // The game's complaints about an entity name its class, so the name must not turn up in the
    // console at all.
    EXPECT_THAT(ConsoleText(), testing::Not(testing::HasSubstr(row.classname)));

    Start(Deathmatch(), Arena());
    EXPECT_EQ(Count(row.classname), 0);
}

TEST_P(EveryMonster, HuntsAndHurtsAPlayerUnlessFriendly) {
    for (const int skill : {0, 3}) {
        const edict_t* monster = Spawn(AtSkill(skill));
        const edict_t* player = JoinVictimAhead(400);
        if (row.nature == FRIENDLY) {
            Frames(100);
            EXPECT_EQ(monster->enemy, nullptr);
            EXPECT_EQ(player->health, STURDY);
        } else {
            EXPECT_LE(FramesUntil([&] { return monster->enemy == player; }), 3);
            FramesUntil([&] { return player->health < STURDY; });
        }
    }
}

TEST_P(EveryMonster, WalksItsPathAndWaitsWhereItIsToldTo) {
    if (row.classname == std::string_view("misc_ulk0_zink")) {
        return;  // he only stands and waves
    }
    Room room = Arena("there");
    room.Add(Entity("path_corner").At({150, 0, 0}).Key("targetname", "there").Key("target", "on").Key("wait", 2));
    room.Add(Entity("path_corner").At({300, 0, 0}).Key("targetname", "on"));
    Start(SinglePlayer(), room);
    const edict_t* monster = Named("subject");

    // The corners go to the height at which it walks, flies or swims.
    const float height = BoxCenter(monster).z;
    Place(Named("there"), {150, 0, height});
    Place(Named("on"), {300, 0, height});

    FramesUntil([&] { return monster->movetarget == Named("on"); }, 1000);
    const float waiting_at = monster->s.origin.x;
    Frames(15);
    // The corner's wait of 2 seconds is 20 frames, so 15 frames after reaching it the monster must
    // still be there.
    EXPECT_NEAR(monster->s.origin.x, waiting_at, 10);
    FramesUntil([&] { return !monster->movetarget; }, 1000);
    EXPECT_GT(monster->s.origin.x, waiting_at + 100);
}

// Each round cuts the fight off at another moment, far from the monster or close to it.
TEST_P(EveryMonster, CalmsDownWhenItsEnemyVanishes) {
    // The step of 3 goes through the four mixtures in turn: 10 is near with the enemy pointer left
    // alone, 13 far and cleared, 16 near and cleared, 19 far and left alone.
    for (int frames = 10; frames < 70; frames += 3) {
        edict_t* monster = Spawn(AtSkill(2));
        edict_t* player = JoinVictimAhead(row.maxs.x + (frames % 2 ? 300 : 40));
        Frames(frames);
        Disconnect(player);
        if (frames % 4 < 2) {
            monster->enemy = nullptr;
        }

        Frames(100);
        // What it still fires while calming down is allowed; only flashes in the 30 frames after
        // this count.
        Forget();
        Frames(30);
        EXPECT_FALSE(HasAiFlag(monster, AIFLAG_HOLD_FRAME)) << frames;
        EXPECT_THAT(MuzzleFlashes(monster), testing::IsEmpty()) << frames;
    }
}

TEST_P(EveryMonster, DiesOnceAndComesToItsEnd) {
    edict_t* monster = Spawn();
    Kill(monster);
    // Kill() leaves exactly 0 health, so this point lands on a dead monster and must not count it
    // a second time.
    Hurt(monster, 1);
    EXPECT_EQ(monster->deadflag, DEADSTATE_DEAD);
    EXPECT_EQ(level.killed_monsters, Counted());
    EXPECT_EQ(level.total_monsters, Counted());
    EXPECT_EQ(monster->takedamage, row.end == CORPSE || row.end == WRECK ? DAMAGE_YES : DAMAGE_NO);

    if (row.end == CORPSE || row.end == SOLID_CORPSE) {
        FramesUntil([&] { return IsCorpse(monster); });
        const int frame = monster->s.frame;
        Frames(20);
        EXPECT_EQ(monster->s.frame, frame);
        EXPECT_EQ(monster->movetype, MOVETYPE_TOSS);
    } else {
        FramesUntil([&] { return !IsMonster(monster); });
    }

    const bool boss = row.end == BOSS_EXPLOSION;
    EXPECT_EQ(TempEntities(TE_EXPLOSION1).size(), boss ? 8u : row.end == WRECK || row.end == EXPLOSION ? 1u : 0u);
    EXPECT_EQ(CountGibs(), boss ? row.gibs : 0);
    EXPECT_EQ(level.killed_monsters, Counted());
}

TEST_P(EveryMonster, GibsAtItsGibHealthIfItCan) {
    edict_t* monster = Spawn();
    // One point short of the limit. Where gib_health is 0 this does not even kill: the flyer keeps
    // 50 - 49 = 1 health and dies by the next point, and the kill must be counted all the same.
    Hurt(monster, row.health - row.gib_health - 1);
    EXPECT_EQ(CountGibs(), 0);
    Hurt(monster, 1);
    EXPECT_EQ(CountGibs(), row.end == CORPSE || row.end == WRECK ? row.gibs : 0);
    Frames(5);
    EXPECT_EQ(level.killed_monsters, Counted());
}

TEST_P(EveryMonster, FightsOnAfterASaveIsLoaded) {
    // The slot is kept rather than the pointer, because the entity is looked up by number after
    // the load.
    const int slot = SlotOf(Spawn());
    JoinVictimAhead(300);
    Frames(25);
    const int animation = AnimationOf(&g_edicts[slot]);
    Console("save fight");
    Console("load fight");
    EXPECT_EQ(AnimationOf(&g_edicts[slot]), animation);

    const edict_t* player = Connect(1);
    const int health = player->health;
    // A friendly one does no harm, so for it the condition holds from the start.
    FramesUntil([&] { return player->health < health || row.nature == FRIENDLY; });
}

INSTANTIATE_TEST_SUITE_P(Roster, EveryMonster, testing::ValuesIn(ROSTER), testing::PrintToStringParamName());

}  // namespace
