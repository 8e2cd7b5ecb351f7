/*
 * Triggers are fired here in two ways: volumes by a player or monster inside their box, the rest
 * through Use. Most tests aim the trigger at a bell, so that its rings count the firings, and run
 * a table of keys with a new game for each row. Touches happen as frames run, so the number of
 * frames sets how often a volume can act, whereas Use acts at once.
 */
#include "player/g_itemlist.h"
#include "tests/world/world_test.h"

namespace {

// Around the room's centre.
Entity Volume(const std::string& classname) {
    return Entity(classname).Box({-64, -64, 0}, {64, 64, 64});
}

// Has no box, so it can't be touched and the tests fire it through Use.
Entity Lock(const std::string& key) {
    return Entity("trigger_key").Key("item", key).Key("target", "bell");
}

class Triggers : public WorldTest {};

TEST_F(Triggers, FireForThoseTheirFlagsAndAngleAdmit) {
    // Without a wait key a trigger rests 0.2 seconds, which gives 10 rings in 2 seconds; a wait of
    // 1 gives 2. An angle admits players who face within 90 degrees of it, so 80 lets one facing
    // east through and 100 doesn't.
    const struct {
        Entity trigger;
        int rings;  // in two seconds, for a player who faces east
    } cases[] = {
        {Volume("trigger_multiple"), 10},
        {Volume("trigger_multiple").Key("wait", 1), 2},
        {Volume("trigger_multiple").Key("spawnflags", 2), 0},
        {Volume("trigger_multiple").Key("angle", 80), 10},
        {Volume("trigger_multiple").Key("angle", 100), 0},
        {Volume("trigger_once"), 1},
    };
    for (auto c : cases) {
        Start(SinglePlayer(), Room().Add(c.trigger.Key("target", "bell")).Add(Bell()));
        JoinAt({0, 0, 24});
        Frames(20);
        EXPECT_EQ(Rings(), c.rings);
        // Matters for the last row, where the trigger must have removed itself after its one
        // firing.
        EXPECT_EQ(Count("trigger_once"), 0);
    }
}

TEST_F(Triggers, WithTheOldTriggeredFlagWaitToBeEnabled) {
    Start(SinglePlayer(), Room().Add(Volume("trigger_once").Key("spawnflags", 1).Key("target", "bell")).Add(Bell()));
    // The position is the middle of the box, halfway between 0 and 64 in height.
    EXPECT_THAT(ConsoleText(), HasSubstr("fixed TRIGGERED flag on trigger_once at (0 0 32)\n"));
    StandAt({0, 0, 24});
    // Use merely enables the trigger. The player already inside it sets it off when the next frame
    // touches it, hence no ring before Frames.
    Use(The("trigger_once"));
    EXPECT_EQ(Rings(), 0);
    Frames();
    EXPECT_EQ(Rings(), 1);
}

TEST_F(Triggers, ThatAlwaysFireWaitForTheMapToSpawn) {
    // The bell comes after the trigger in the map, so a trigger that fired while spawning would
    // find no target.
    Start(SinglePlayer(), Room().Add(Entity("trigger_always").Key("target", "bell")).Add(Bell()));
    EXPECT_EQ(Rings(), 1);
}

TEST_F(Triggers, CountDownInTheWordsOfTheirStyle) {
    const struct {
        int style, spawnflags;
        std::vector<std::string> texts;
    } cases[] = {
        {0, 0, {"4 more to go...", "3 more to go...", "2 more to go...", "1 more to go...", "Sequence completed!"}},
        {1,
         0,
         {"There are more to go...", "Only 3 more to go...", "Only 2 more to go...", "Only 1 more to go...",
          "Sequence completed!"}},
        {0, 1, {}},
    };
    for (const auto& c : cases) {
        Entity counter = Entity("trigger_counter").Key("count", 5).Key("target", "bell");
        Start(SinglePlayer(), Room().Add(counter.Key("style", c.style).Key("spawnflags", c.spawnflags)).Add(Bell()));
        edict_t* player = Join();
        Forget();
        // One use more than the count: the bell must ring on the fifth and stay at one ring on the
        // sixth, even in the row that shows no texts.
        for (int uses = 1; uses <= 6; uses++) {
            Use(The("trigger_counter"), player);
            EXPECT_EQ(Rings(), uses >= 5);
        }
        EXPECT_EQ(CenterTextsTo(player), c.texts);
        // One sound goes with each text, so the silent row expects none.
        EXPECT_EQ(TimesHeard(c.style ? "ulk3world/misc/talk.wav" : "misc/talk1.wav"), std::ssize(c.texts));
    }
}

TEST_F(Triggers, AskForTheirKeyAndTakeItOnce) {
    Start(SinglePlayer(), Room().Add(Lock("key_ulk2_card_red")).Add(Bell()));
    edict_t* player = Join();
    // A reference into the inventory: writing it sets what he holds, and reading it shows what the
    // trigger took.
    int& cards = Inventory(player, FindItem("Red Key Card"));
    Forget();
    // The first try without a card gives the text and sound, and the second, coming straight
    // after, repeats neither. With 2 cards one is taken and the bell rings; the last use finds the
    // trigger spent and leaves the 1 card alone.
    for (const int held : {0, 0, 2, 1}) {
        cards = held;
        Use(The("trigger_key"), player);
    }
    EXPECT_EQ(cards, 1);
    EXPECT_THAT(CenterTextsTo(player), ElementsAre("You need the Red Key Card"));
    EXPECT_THAT(SoundNames(), ElementsAre("ulk2items/trykey.wav", "ulk2items/usekey.wav", "bell.wav"));
}

TEST_F(Triggers, TakeOnePowerCubeFromAllWhoShareIt) {
    Start(Coop(), Room().Add(Lock("key_power_cube")).Add(Bell()));
    const struct {
        edict_t* player;
        int bits, cubes, bits_left, cubes_left;
    } holders[] = {{Join(), 0b110, 2, 0b100, 1}, {Join(), 0b011, 2, 0b001, 1}, {Join(), 0b100, 1, 0b100, 1}};
    for (const auto& h : holders) {
        h.player->client->pers.power_cubes = h.bits;
        Inventory(h.player, ITEM_KEY_POWER_CUBE) = h.cubes;
    }
    // The lowest cube bit of the player who uses it is chosen: for 110 that is 010. It is cleared
    // for whoever has it, at the cost of one cube, so the second player goes from 011 to 001 and
    // the third, with 100, loses nothing.
    Use(The("trigger_key"), holders[0].player);
    for (const auto& h : holders) {
        EXPECT_EQ(h.player->client->pers.power_cubes, h.bits_left);
        EXPECT_EQ(Inventory(h.player, ITEM_KEY_POWER_CUBE), h.cubes_left);
    }
}

TEST_F(Triggers, HurtAtTheirRateWhileTheyAreOn) {
    // Damage of 1 comes ten times a second, or once a second with flag 16. Flag 1 starts the
    // trigger off and flag 2 lets it be switched repeatedly; without 2 a second use doesn't turn
    // it off again, as {1, 2, 50} shows.
    const struct {
        int spawnflags, uses, damage;  // in five seconds
    } cases[] = {{0, 0, 50}, {16, 0, 5}, {0, 1, 50}, {1, 0, 0}, {1, 1, 50}, {1, 2, 50}, {2, 1, 0}, {3, 1, 50}};
    for (const auto& c : cases) {
        Start(SinglePlayer(), Room().Add(Volume("trigger_hurt").Key("dmg", 1).Key("spawnflags", c.spawnflags)));
        const edict_t* player = JoinAt({0, 0, 24});
        // Used before any of the counted frames, so the trigger stays in one state for all 50.
        for (int i = 0; i < c.uses; i++) {
            Use(The("trigger_hurt"));
        }
        Frames(50);
        EXPECT_EQ(100 - player->health, c.damage) << &c - cases;
    }
}

TEST_F(Triggers, PushAPlayerAndChangeHisGravity) {
    Start(SinglePlayer(), Room()
                              .Add(Volume("trigger_push").Key("angle", -1).Key("speed", 50).Key("spawnflags", 1))
                              .Add(Volume("trigger_gravity").Key("gravity", "2.9")));
    const edict_t* player = JoinAt({0, 0, 24});
    Frames();
    // The push is ten times the speed key, and angle -1 means straight up.
    EXPECT_EQ(player->velocity, (vec3_t{0, 0, 500}));
    // The gravity key is read as a whole number, so 2.9 becomes 2.
    EXPECT_EQ(player->gravity, 2);
    EXPECT_TRUE(Heard("misc/windfly.wav"));
    // Flag 1 makes the push work once, after which it is removed.
    EXPECT_EQ(Count("trigger_push"), 0);
}

TEST_F(Triggers, ThrowAWalkingMonster) {
    Start(SinglePlayer(),
          Room().Add(Volume("trigger_monsterjump").Key("height", 300)).Add(Entity("monster_berserk").At({200, 0, 24})));
    edict_t* monster = The("monster_berserk");
    // Spawned outside the volume and moved in by hand, so that it isn't thrown before the test is
    // ready.
    Place(monster, {0, 0, 24});
    // Without ground under it the monster would get the forward speed but not the upward throw.
    SetGround(monster, World());
    G_TouchTriggers(monster);
    EXPECT_TRUE(Near(monster->velocity, {200, 0, 300}));
}

}  // namespace
