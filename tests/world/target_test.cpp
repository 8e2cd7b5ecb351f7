/*
 * These tests build a small room of map entities, start a game on it and fire the targets, either
 * through Use or by standing a player in a trigger. The results are read from recorded sounds and
 * temporary entities, config strings, player health and the level's state. Whatever has a delay or
 * a think shows only after Frames has run, so the order of joining, using and running frames
 * matters. A second Start in a test begins a new game, so players and entities are looked up again
 * after it.
 */
#include "core/g_cvars.h"
#include "tests/world/world_test.h"

namespace {

// The box reaches 64 units from the centre, so a player at {0, 0, 24} fires the exit by standing
// there, while one at {500, 0, 24} leaves it to the test to fire.
Room RoomWithExit(const std::string& map = "next") {
    return Room()
        .Add(Entity("trigger_multiple").Box({-64, -64, 0}, {64, 64, 64}).Key("target", "exit"))
        .Add(Entity("target_changelevel").Key("targetname", "exit").Key("map", map));
}

Entity Light(int style) {
    return Entity("light").Key("targetname", "lamp").Key("style", style);
}

class Targets : public WorldTest {
protected:
    // Light styles are consecutive config strings, so the style number is an offset from the
    // first.
    std::string Brightness(int style) const { return Configstring(CONFIGSTR_LIGHTSTYLES + style); }
};

TEST_F(Targets, ASpeakerPlaysOnceOrTogglesItsLoop) {
    Start(SinglePlayer(), Room()
                              .Add(Bell().At({1, 2, 3}).Key("attenuation", -1).Key("volume", 0.5).Key("spawnflags", 4))
                              .Add(Bell("hum.wav").Key("spawnflags", 1)));
    Use(Named("bell"));
    // Asserted, because the next line reads the first sound and an empty list has none.
    ASSERT_THAT(SoundNames(), ElementsAre("bell.wav"));
    const host::Sound sound = Sounds()[0];
    EXPECT_EQ(sound.origin, (vec3_t{1, 2, 3}));
    EXPECT_EQ(sound.channel, SNDCHAN_VOICE | SNDCHAN_RELIABLE);
    EXPECT_EQ(sound.volume, 0.5f);
    EXPECT_EQ(sound.attenuation, 0);

    // Its name doubles as its noise, so one string finds the speaker and names its loop. The check
    // comes before the use: the loop starts on, goes off, then comes back.
    for (const char* loop : {"hum.wav", "", "hum.wav"}) {
        EXPECT_EQ(SoundName(Named("hum.wav")->s.sound), loop);
        Use(Named("hum.wav"));
    }
}

TEST_F(Targets, GoalsCountOnceAndTheLastOneEndsTheMusic) {
    Start(SinglePlayer(), Room()
                              .Key("sounds", 5)
                              .Add(Entity("target_goal").Key("targetname", "first").Key("target", "back"))
                              .Add(Entity("trigger_relay").Key("targetname", "back").Key("target", "first"))
                              .Add(Entity("target_goal").Key("targetname", "last")));
    // The relay targets this goal again, so a count of 1 shows that the loop neither counts it
    // twice nor recurses for ever.
    Use(Named("first"));
    EXPECT_EQ(level.found_goals, 1);
    // One of the two goals is still to be found, so the room's own track plays on.
    EXPECT_EQ(Configstring(CONFIGSTR_CD_TRACK), "5");
    Use(Named("last"));
    EXPECT_EQ(Configstring(CONFIGSTR_CD_TRACK), "0");
    EXPECT_EQ(Count("target_goal"), 0);
}

TEST_F(Targets, AnExplosionServesItsDelayOnce) {
    Start(SinglePlayer(),
          Room()
              .Add(Entity("target_explosion").At({60, 0, 28}).Key("delay", 2).Key("dmg", 50).Key("target", "bell"))
              .Add(Bell()));
    const edict_t* player = StandAt({0, 0, 24});
    Use(The("target_explosion"));
    // Two seconds at ten frames a second.
    EXPECT_EQ(FramesUntil([&] { return Heard("weapons/zvrockex.wav"); }), 20);
    // The bell rings in the frame of the blast, not two seconds later: the delay isn't applied
    // again to the targets, yet the key still reads 2 afterwards.
    EXPECT_EQ(Rings(), 1);
    // Radius damage falls by half a point per unit: 50 - 60 / 2 = 20, taken from 100.
    EXPECT_NEAR(player->health, 80, 1);
    EXPECT_EQ(The("target_explosion")->delay, 2);
}

TEST_F(Targets, ASplashHasTheColourOfItsSoundsKeyAndHurts) {
    Start(SinglePlayer(), Room().Add(Entity("target_splash").At({60, 0, 28}).Key("sounds", 5).Key("dmg", 50)));
    const edict_t* player = StandAt({0, 0, 24});
    Use(The("target_splash"));
    const auto splashes = TempEntities(TE_SPLASH);
    ASSERT_EQ(splashes.size(), 1u);
    // The entity has no count key, so this is the default count.
    EXPECT_EQ(splashes[0].fields[2].number, 32);
    EXPECT_EQ(splashes[0].fields[5].number, 5);
    EXPECT_NEAR(player->health, 80, 1);
}

TEST_F(Targets, TwoMapsGetTheKeysThatTheyLack) {
    const Room room = RoomWithExit("FACT3").Add(Entity("target_secret").At({280, -2048, -624}));
    // Both maps use the same room, so each change is seen on its own map and seen to be absent on
    // the other. EXPECT_STREQ accepts the null message expected on fact1.
    for (const std::string map : {"fact1", "mine3"}) {
        AddMap(map, room);
        StartMap(SinglePlayer(), map);
        EXPECT_STREQ(Named("exit")->map, map == "fact1" ? "fact3$secret1" : "FACT3");
        EXPECT_STREQ(The("target_secret")->message, map == "mine3" ? "You have found a secret area." : nullptr);
    }
}

TEST_F(Targets, AnExitKillsInDeathmatchUnlessLeavingIsAllowed) {
    Start(Deathmatch(), RoomWithExit());
    const edict_t* player = StandAt({0, 0, 24});
    // The player is killed and no intermission begins, so the exit did not end the level.
    EXPECT_LT(player->health, 0);
    EXPECT_EQ(level.intermissiontime, 0);

    Start(Deathmatch().With("dmflags", DMFLAG_ALLOW_EXIT), RoomWithExit());
    player = StandAt({0, 0, 24});
    EXPECT_THAT(TextTo(player), HasSubstr("Player1 exited the level.\n"));
    EXPECT_GT(level.intermissiontime, 0);
}

TEST_F(Targets, AnExitWaitsForTheDeadInSinglePlayer) {
    Start(SinglePlayer(), RoomWithExit());
    // Outside the trigger's box, so that the exit isn't fired before he is dead.
    edict_t* player = JoinAt({500, 0, 24});
    Frames();
    T_Damage(player, World(), World(), {}, player->s.origin, {}, 200, 0, DMGFLAG_NONE, DEATH_UNSPECIFIED);
    Use(Named("exit"), player);
    EXPECT_EQ(level.intermissiontime, 0);
}

TEST_F(Targets, CrossLevelBitsLastUntilANewUnit) {
    const auto watcher = [](int bits, const std::string& bell) {
        return Entity("target_crosslevel_target").Key("spawnflags", bits).Key("target", bell);
    };
    // The trigger sets 13, binary 1101. The watcher for 5 (0101) finds both its bits set and
    // rings; the one for 3 (0011) lacks the second bit and stays silent.
    AddMap("next", Room().Add(watcher(5, "set")).Add(watcher(3, "unset")).Add(Bell("set")).Add(Bell("unset")));
    // The asterisk marks a new unit. It isn't part of the map's name, but it clears the bits, so
    // there even the first watcher stays silent.
    for (const std::string map : {"next", "*next"}) {
        Start(SinglePlayer(), RoomWithExit(map).Add(Entity("target_crosslevel_trigger").Key("spawnflags", 13)));
        Use(The("target_crosslevel_trigger"));
        Use(Named("exit"), Join());
        // Ends the intermission without a player's button press; the frames that follow change the
        // map and give its watchers time to fire.
        level.exitintermission = 1;
        Frames(30);
        ASSERT_EQ(MapName(), "next");
        EXPECT_EQ(Rings("set"), map == "next");
        EXPECT_EQ(Rings("unset"), 0);
    }
}

TEST_F(Targets, ASpawnerThrowsWhatItMakesAndLeavesNothingOfAFailure) {
    const auto entities_made = [&](const std::string& classname) {
        Start(SinglePlayer(),
              Room().Add(Entity("target_spawner").At({0, 0, 99}).Key("target", classname).Key("speed", 50)));
        const int slots = globals.num_edicts;
        Use(The("target_spawner"));
        // Looks one slot past the old count, where a new entity may have been put. A slot that
        // isn't in use must not still be linked into the world.
        for (const edict_t& ent : std::span(g_edicts, g_edicts + slots + 1)) {
            EXPECT_TRUE(ent.inuse || !ent.area.prev);
        }
        return Count(classname);
    };
    // Two ways to fail: the first has no spawn function, the second frees itself as it spawns.
    EXPECT_EQ(entities_made("no_such_thing"), 0);
    EXPECT_EQ(entities_made("info_null"), 0);
    ASSERT_EQ(entities_made("misc_gib_head"), 1);
    EXPECT_EQ(The("misc_gib_head")->velocity, (vec3_t{50, 0, 0}));
}

TEST_F(Targets, ALaserBurnsThroughPlayersAndSparksOnceAtTheWall) {
    Start(Coop(), Room().Add(Entity("target_laser").At({-200, 0, 30}).Key("spawnflags", 4 | 64)));
    const edict_t* players[] = {JoinAt({0, 0, 24}), JoinAt({100, 0, 24})};
    // The laser sets itself up a second after the map spawns, so it needs these frames before it
    // can be used.
    Frames(10);
    edict_t* laser = The("target_laser");
    Use(laser);
    Frames(4);
    EXPECT_TRUE(Near(laser->s.old_origin, {1024, 0, 30}));
    Use(laser);
    Frames(4);

    // One point is taken in Use itself and one in each of the next 4 frames, 5 in all. The frames
    // after the second use must add nothing, and equal losses show that the first player doesn't
    // stop the beam.
    for (const edict_t* player : players) {
        EXPECT_EQ(player->health, 95);
    }
    EXPECT_EQ(laser->s.frame, 16);
    const auto sparks = TempEntities(TE_LASER_SPARKS);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0].fields[2].number, 8);
    EXPECT_EQ(sparks[0].fields[5].number, 0xd3);
}

TEST_F(Targets, OnlyALightOfASwitchableStyleSwitches) {
    Start(SinglePlayer(), Room().Add(Light(40).Key("spawnflags", 1)));
    for (const char* brightness : {"a", "m", "a"}) {
        EXPECT_EQ(Brightness(40), brightness);
        Use(Named("lamp"));
    }

    // Styles below 32 are fixed patterns, so using this lamp must leave its string as it was.
    Start(SinglePlayer(), Room().Add(Light(5)));
    const std::string pattern = Brightness(5);
    Use(Named("lamp"));
    EXPECT_EQ(Brightness(5), pattern);
}

TEST_F(Targets, ALightRampStepsThroughItsLettersAndBack) {
    const struct {
        double speed;
        const char *up, *down;
    } cases[] = {
        {2.5, "abcdefghijklmnopqrstuvwxyz", "zyxwvutsrqponmlkjihgfedcba"},
        {0.25, "akuz", "zpfa"},  // the last frame would overshoot
    };
    // The ramp covers 25 letters in its speed in seconds. At 0.25 that is 10 a frame: a, k, u,
    // then 30 is held at z; on the way back z, p, f, then a.
    for (const auto& c : cases) {
        Entity ramp = Entity("target_lightramp").Key("message", "az").Key("target", "lamp").Key("spawnflags", 1);
        Start(SinglePlayer(), Room().Add(Light(40)).Add(ramp.Key("speed", c.speed)));
        for (const char* expected : {c.up, c.down}) {
            Use(The("target_lightramp"));
            // Use sets the first letter at once. The loop adds one letter a frame until the ramp
            // no longer schedules a think.
            std::string letters = Brightness(40);
            while (The("target_lightramp")->nextthink > 0) {
                Frames();
                letters += Brightness(40);
            }
            EXPECT_EQ(letters, expected);
        }
    }
}

TEST_F(Targets, AnEarthquakeTossesPlayersForItsCount) {
    Start(SinglePlayer(), Room().Add(Entity("target_earthquake").Key("targetname", "tremor").Key("count", 2)));
    // The quake tosses only players who are on the ground, so he must have found the floor first.
    const edict_t* player = StandAt({0, 0, 24});
    Use(Named("tremor"));
    Frames();
    EXPECT_EQ(player->velocity.z, 100);
    Frames(50);
    // A sound every half second for 2 seconds makes 4, though 5 seconds have passed.
    EXPECT_EQ(TimesHeard("world/quake.wav"), 4);
}

}  // namespace
