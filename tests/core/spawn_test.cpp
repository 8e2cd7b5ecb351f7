/*
 * Starts small rooms built in code, or raw map text, and checks how entities are parsed, filtered,
 * spawned, teamed, used and freed. The first fixture looks at what a map start leaves in the
 * entity array, the configstrings, the cvars and the console text; the second works on the running
 * level through the utility functions. Many expectations rest on slots being filled in map order
 * and on a frame lasting a tenth of a second. Mistakes the game tolerates are read from the
 * console, and the others from the fatal error.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "host/engine.h"
#include "tests/support/game_test.h"

namespace {

using testing::AnyOf;
using testing::HasSubstr;

class Spawning : public GameTest {
protected:
    // Writes the text as a map of its own and starts it, so the parser sees it exactly as given.
    // An empty result means that the map started without a fatal error.
    std::string ErrorOfText(const std::string& text) {
        WriteFile("dyx/maps/text.map", text);
        return FatalErrorOf([&] { StartMap(SinglePlayer(), "text"); });
    }
};

TEST_F(Spawning, RefusesLimitsThatTheArraysCannotHold) {
    // The client counts lie just outside the range 1 to 256. The last row differs from the others:
    // 17 entities pass the check that refuses 16, but the slots run out while the map is being set
    // up.
    const struct {
        int clients, entities;
        const char* error;
    } cases[] = {
        {0, 1024, "maxclients is 0"},        {257, 1024, "maxclients is 257"},
        {8, 16, "maxentities is 16"},        {8, 2000000000, "maxentities is 2000000000"},
        {8, 17, "ED_Alloc: no free edicts"},
    };
    for (const auto& c : cases) {
        const Mode mode = Deathmatch().Set("maxclients", c.clients).Set("maxentities", std::to_string(c.entities));
        EXPECT_THAT(FatalErrorOf([&] { Start(mode); }), HasSubstr(c.error));
    }
}

TEST_F(Spawning, SizesTheArraysByTheWholePartOfTheLimits) {
    // Fractions are dropped, not rounded: 3.7 gives 3 clients and 100.9 gives 100 entities. The
    // engine must report the same number of clients as the game.
    Start(Deathmatch().Set("maxclients", "3.7").Set("maxentities", "100.9"));
    EXPECT_EQ(game.maxclients, 3);
    EXPECT_EQ(game.maxentities, 100);
    EXPECT_EQ(globals.max_edicts, 100);
    EXPECT_EQ(Engine().MaxClients(), 3);
    EXPECT_THAT(ConsoleText(), testing::StartsWith("==== InitDYX ====\n"));
}

TEST_F(Spawning, BrokenTextIsFatal) {
    EXPECT_EQ(ErrorOfText("{ classname worldspawn } oops"), "ED_LoadFromFile: found oops when expecting {");
    EXPECT_EQ(ErrorOfText("{ classname worldspawn"), "ED_ParseEntity: EOF without closing brace");
    // Text that ends after a lone key gives the same error as text that ends after a full pair,
    // while a closing brace in place of a value has an error of its own.
    EXPECT_EQ(ErrorOfText("{ classname"), "ED_ParseEntity: EOF without closing brace");
    EXPECT_EQ(ErrorOfText("{ classname }"), "ED_ParseEntity: closing brace without data");
}

TEST_F(Spawning, MistakesAreNoticesOnly) {
    // Each piece draws one notice, except _tint, whose leading underscore marks a key to be passed
    // over in silence. enemy is a member of the entity but cannot be set from a map. Light fails
    // because spawn names are matched with their case, and a second worldspawn is refused since
    // the world must come first.
    EXPECT_EQ(
        ErrorOfText("{ classname worldspawn _tint 1 foo 2 enemy 3 } { } { classname Light } { classname worldspawn }"),
        "");
    for (const char* notice : {"foo is not a field\n", "enemy is not a field\n", "ED_CallSpawn: NULL classname\n",
                               "Light doesn't have a spawn function\n", "worldspawn is out of place"}) {
        EXPECT_THAT(ConsoleText(), HasSubstr(notice));
    }
    EXPECT_THAT(ConsoleText(), testing::Not(HasSubstr("_tint")));
}

TEST_F(Spawning, ReadsEachKindOfValue) {
    // Key names match in any case, so ORIGIN works, and its missing third number becomes 0. angle
    // sets only the yaw, and 7.9 is cut to 7 for a whole-number field. 1e99 is too large for a
    // float and is treated like nan: the field stays 0. In the message, \n becomes a line break,
    // another escape such as \x becomes a single backslash that swallows the x, and a backslash at
    // the very end is kept.
    Start(SinglePlayer(), Room().Add(Entity("info_notnull")
                                         .Key("ORIGIN", "10 -20.5")
                                         .Key("angle", 90)
                                         .Key("health", "7.9")
                                         .Key("wait", "nan")
                                         .Key("speed", "1e99")
                                         .Key("light", 300)
                                         .Key("message", R"(two\nlines\xand\)")));
    const edict_t* ent = The("info_notnull");
    EXPECT_EQ(ent->s.origin, (vec3_t{10, -20.5f, 0}));
    EXPECT_EQ(ent->s.angles, (vec3_t{0, 90, 0}));
    EXPECT_EQ(ent->health, 7);
    EXPECT_EQ(ent->wait, 0);
    EXPECT_EQ(ent->speed, 0);
    EXPECT_STREQ(ent->message, "two\nlines\\and\\");
    EXPECT_THAT(ConsoleText(), HasSubstr("wait is not a finite number\n"));
    // The key that lights carry is known, and changes nothing.
    EXPECT_THAT(ConsoleText(), testing::Not(HasSubstr("light")));
    EXPECT_EQ(ent->s.number, SlotOf(ent));
}

TEST_F(Spawning, FiltersBySkillOrByDeathmatch) {
    Room room;
    for (const int filter : {0x100, 0x200, 0x400, 0x800}) {
        // count remembers which filter bit the entity was given, because spawning clears those
        // bits from spawnflags. Of the value 0x1001 only the 1 is left afterwards.
        room.Add(Entity("info_notnull").Key("spawnflags", filter | 0x1001).Key("count", filter));
    }
    // Skill is cut to a whole number and held between 0 and 3, then written back if that changed
    // it: -4 becomes 0, 1.7 becomes 1 and 9 becomes 3. Skills 2 and 3 share the filter 0x400. In
    // deathmatch the skill plays no part, so skill 0 drops the 0x800 entity and keeps the 0x100
    // one.
    const struct {
        Mode mode;
        int dropped;
        const char* skill;  // as written back, when it was out of place
    } cases[] = {
        {SinglePlayer().Set("skill", -4), 0x100, "0.000000"},
        {SinglePlayer().Set("skill", 1.7), 0x200, "1.000000"},
        {Coop().Set("skill", 2), 0x400, nullptr},
        {SinglePlayer().Set("skill", 9), 0x400, "3.000000"},
        {Deathmatch().Set("skill", 0), 0x800, nullptr},
    };
    for (const auto& c : cases) {
        Start(c.mode, room);
        if (c.skill) {
            EXPECT_EQ(Cvar("skill"), c.skill);
        }
        EXPECT_THAT(ConsoleText(), HasSubstr("1 entities inhibited\n"));
        EXPECT_EQ(Count("info_notnull"), 3);
        for (const edict_t* ent : FindAll("info_notnull")) {
            EXPECT_NE(ent->count, c.dropped);
            EXPECT_EQ(ent->spawnflags, 1);
        }
    }
}

TEST_F(Spawning, OneShippedMapKeepsItsLastTriggerOnTheHardSkills) {
    Room room;
    for (const char* model : {"*27", "*26"}) {
        // Both triggers are barred from the hard skills. On the map named command, in any case,
        // the one with model *27 is kept all the same, while *26 is dropped there too.
        room.Add(Entity("trigger_once").Key("model", model).Key("spawnflags", 0x400));
    }
    for (const char* map : {"command", "Command", "other"}) {
        AddMap(map, room);
        StartMap(SinglePlayer().Set("skill", 2), map);
        const auto kept = FindAll("trigger_once");
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        ASSERT_EQ(kept.size(), std::string_view(map) == "other" ? 0u : 1u) << map;
        if (!kept.empty()) {
            EXPECT_STREQ(kept[0]->model, "*27");
        }
    }
}

TEST_F(Spawning, TheSecondGenerationsMegaHealthMayComeAsAMegaSphere) {
    for (const auto& [setting, pickup_name] : {std::pair{0, "Health"}, {1, "Mega Sphere"}}) {
        Start(SinglePlayer().Set("replace_megasphere", setting),
              Room().Add(Entity("item_ulk2_megahealth").At({0, 0, 24})));
        const edict_t* item = Find(setting ? "item_ulk2_soulsphere" : "item_ulk2_megahealth");
        ASSERT_TRUE(item) << setting;
        EXPECT_STREQ(item->item->pickup_name, pickup_name);
        // The counts together must be 1, so the item was exchanged rather than joined by a second
        // one.
        EXPECT_EQ(Count("item_ulk2_megahealth") + Count("item_ulk2_soulsphere"), 1);
    }
}

TEST_F(Spawning, ChainsTeamsInSlotOrder) {
    Room room;
    // Team names are matched with their case: the three entities named a form one team, and A
    // forms a team of one. The chain therefore runs from entity 0 to 2 to 3 and skips 1.
    for (const char* team : {"a", "A", "a", "a"}) {
        room.Add(Entity("info_notnull").Key("team", team));
    }
    Start(SinglePlayer(), room);
    const auto ents = FindAll("info_notnull");
    EXPECT_THAT(ConsoleText(), HasSubstr("2 teams with 4 entities\n"));
    EXPECT_EQ(ents[0]->teamchain, ents[2]);
    EXPECT_EQ(ents[2]->teamchain, ents[3]);
    EXPECT_EQ(ents[3]->teammaster, ents[0]);
    EXPECT_FALSE(ents[0]->flags & ENTFLAG_TEAM_SLAVE);
    EXPECT_TRUE(ents[3]->flags & ENTFLAG_TEAM_SLAVE);

    // Freeing a member from the middle must close the gap, or the first entity would still point
    // to a freed slot.
    G_FreeEdict(ents[2]);
    EXPECT_EQ(ents[0]->teamchain, ents[3]);
}

TEST_F(Spawning, TheWorldNamesTheLevelAndItsGeneration) {
    Start(Deathmatch().Set("maxclients", 5),
          Room().Key("message", "The Hub").Key("style", 2).Key("nextmap", "after").Key("sounds", 3));
    EXPECT_EQ(Configstring(CONFIGSTR_LEVEL_NAME), "The Hub");
    EXPECT_STREQ(level.level_name, "The Hub");
    EXPECT_EQ(level.game, GENERATION_ULK2);
    EXPECT_STREQ(level.nextmap, "after");
    EXPECT_EQ(Configstring(CONFIGSTR_MAXCLIENTS), "5");
    EXPECT_EQ(Configstring(CONFIGSTR_CD_TRACK), "3");
    EXPECT_EQ(Configstring(CONFIGSTR_LIGHTSTYLES + 63), "a");

    // A room without these keys must fall back to defaults and keep nothing of the room before.
    // The configstring stays empty although level_name takes the name of the map.
    Start(SinglePlayer());
    EXPECT_EQ(Configstring(CONFIGSTR_LEVEL_NAME), "");
    EXPECT_EQ(level.level_name, MapName());
    EXPECT_EQ(level.game, GENERATION_ULK4);
    EXPECT_STREQ(level.nextmap, "");
}

TEST_F(Spawning, AForcedClassBringsItsSkyToOtherGenerations) {
    // Where a sky is forced, one of two is picked at random, so either name is accepted. Flag
    // 0x200 shows the rule: a map of style 1 keeps its own sky, while a map of style 2 gets a new
    // one.
    const struct {
        int dyxflags, style;
        const char *usual, *rare;
    } cases[] = {
        {0, 0, "own", "own"},     {0x8, 0, "dold_", "swamp2"}, {0x18, 3, "lava", "hellish"},
        {0x210, 2, "own", "own"}, {0x200, 1, "own", "own"},    {0x200, 2, "gaswks", "snow"},
    };
    for (const auto& c : cases) {
        Start(SinglePlayer().Set("dyxflags", c.dyxflags),
              Room().Key("style", c.style).Key("sky", "own").Key("skyrotate", 2));
        EXPECT_THAT(Configstring(CONFIGSTR_SKY), AnyOf(c.usual, c.rare));
        // The rotation belongs to the map's own sky and must not be carried over to a replacement.
        EXPECT_EQ(Configstring(CONFIGSTR_SKY_ROTATE), Configstring(CONFIGSTR_SKY) == "own" ? "2.000000" : "");
    }
}

TEST_F(Spawning, EachMapSetsItsOwnGravity) {
    AddMap("plain", Room());
    Start(SinglePlayer(), Room().Key("gravity", 100));
    EXPECT_EQ(Cvar("sv_gravity"), "100");
    // The next map has no gravity key, so the value must return to 800 instead of staying at 100.
    Console("gamemap plain");
    EXPECT_EQ(Cvar("sv_gravity"), "800");

    // Values that are not finite become 0, and 3e38, which still fits a float, is held to
    // 1000000000. The gib in the air gives this gravity something to pull on.
    for (const auto& [key, gravity] : {std::pair{"nan", "0"}, {"-inf", "0"}, {"3e38", "1000000000"}}) {
        Start(SinglePlayer(), Room().Key("gravity", key).Add(Entity("misc_gib_arm").At({0, 0, 200})));
        EXPECT_EQ(Cvar("sv_gravity"), gravity);
    }
}

class Entities : public GameTest {};

TEST_F(Entities, AFreedSlotRestsForHalfASecond) {
    Start(Deathmatch());
    edict_t* early = G_Spawn();
    G_FreeEdict(early);
    // Shortly after the level starts the rest is waived, so the slot comes back at once.
    EXPECT_EQ(G_Spawn(), early);

    Frames(98);
    G_FreeEdict(early);
    // Four frames make 0.4 seconds, so the slot is still resting and another is handed out. Two
    // more make 0.6, and the search from the front finds this one again.
    Frames(4);
    EXPECT_NE(G_Spawn(), early);
    Frames(2);
    EXPECT_EQ(G_Spawn(), early);
}

TEST_F(Entities, TheWorldThePlayersAndTheBodiesAreOnlyUnlinked) {
    Start(Deathmatch());
    const edict_t* player = Join();
    // Slot 0 is the world, the players follow from 1 to maxclients, and the bodies come right
    // after them. The loop tries both ends of this range and the first slot beyond it.
    const int last_kept = game.maxclients + BODY_QUEUE_SIZE;
    for (const int slot : {0, 1, last_kept, last_kept + 1}) {
        edict_t* ent = &g_edicts[slot];
        ASSERT_TRUE(ent->inuse) << slot;
        // Copied as a string because freeing can replace the entity's classname.
        const std::string classname = ent->classname;
        G_FreeEdict(ent);
        EXPECT_EQ(ent->area.prev, nullptr) << slot;
        EXPECT_EQ(TextOf(ent->classname), slot <= last_kept ? classname : "freed") << slot;
        EXPECT_EQ(ent->inuse, slot <= last_kept) << slot;
    }
    EXPECT_EQ(player->client, &game.clients[0]);
}

TEST_F(Entities, AKillBoxKillsEvenAGodButNotAWall) {
    Start(Deathmatch(), Room().Add(Entity("func_wall").Box({200, -64, 0}, {264, 64, 128})));
    edict_t* god = JoinAt({0, 0, 24});
    god->flags |= ENTFLAG_GODMODE;
    edict_t* newcomer = JoinAt({-200, 0, 24});
    // Taken out of the world before its origin is changed by hand, so that it is not found at its
    // old place.
    gi.unlinkentity(newcomer);

    newcomer->s.origin = god->s.origin;
    EXPECT_TRUE(KillBox(newcomer));
    EXPECT_LE(god->health, 0);

    // This point lies inside the wall, which spans 200 to 264. The wall cannot be killed, so the
    // box stays blocked and the call reports failure.
    newcomer->s.origin = {232, 0, 24};
    EXPECT_FALSE(KillBox(newcomer));
}

TEST_F(Entities, DelayedTargetsFireThroughARelay) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("info_notnull")
                                       .Key("targetname", "user")
                                       .Key("killtarget", "victim")
                                       .Key("delay", 0.5)
                                       .Key("message", "100%s"))
                              .Add(Entity("info_notnull").Key("targetname", "VICTIM")));
    edict_t* player = Join();
    // The delay of 0.5 seconds passes in 5 frames, after which the victim is gone although its
    // name is written in capitals. The %s must reach the player unchanged, which shows that the
    // message is not used as a format.
    G_UseTargets(Named("user"), player);
    EXPECT_EQ(FramesUntil([] { return Count("info_notnull") == 1; }), 5);
    EXPECT_EQ(CenterTextsTo(player), std::vector<std::string>{"100%s"});
    EXPECT_TRUE(Heard("misc/talk1.wav"));
    // The helper that carried the delayed use must free itself after firing.
    EXPECT_EQ(Count("DelayedUse"), 0);
}

TEST_F(Entities, ADelayedUseNeedsNobodyBehindIt) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("info_notnull")
                                       .Key("targetname", "user")
                                       .Key("killtarget", "victim")
                                       .Key("delay", 0.3)
                                       .Key("message", "hello"))
                              .Add(Entity("info_notnull").Key("targetname", "victim")));
    const edict_t* player = Join();
    // Without an activator there is nobody to show the message to, but the victim must still be
    // removed after the 3 frames of delay.
    G_UseTargets(Named("user"), nullptr);
    EXPECT_THAT(ConsoleText(), HasSubstr("Think_Delay with no activator\n"));
    EXPECT_EQ(FramesUntil([] { return Count("info_notnull") == 1; }), 3);
    EXPECT_THAT(CenterTextsTo(player), testing::IsEmpty());
}

TEST_F(Entities, AUserRemovedByOneOfItsTargetsFiresNoMore) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("trigger_relay").Key("targetname", "user").Key("target", "next"))
                              .Add(Entity("trigger_relay").Key("targetname", "next").Key("killtarget", "user"))
                              .Add(Entity("trigger_relay").Key("targetname", "next").Key("message", "too late")));
    edict_t* player = Join();
    G_UseTargets(Named("user"), player);
    EXPECT_THAT(ConsoleText(), HasSubstr("entity was removed while using targets\n"));
    EXPECT_THAT(CenterTextsTo(player), testing::IsEmpty());
}

TEST_F(Entities, AUserThatKillsItselfFiresNoTargets) {
    Start(SinglePlayer(),
          Room()
              .Add(Entity("trigger_relay").Key("targetname", "user").Key("killtarget", "user").Key("target", "next"))
              .Add(Entity("trigger_relay").Key("targetname", "next").Key("message", "too late")));
    edict_t* player = Join();
    // The pointer is taken beforehand, since the entity can no longer be found by name once it has
    // removed itself. Kill targets are handled before targets, so the relay called next is never
    // used.
    edict_t* user = Named("user");
    G_UseTargets(user, player);
    EXPECT_FALSE(user->inuse);
    EXPECT_THAT(ConsoleText(), HasSubstr("entity was removed while using killtargets\n"));
    EXPECT_THAT(CenterTextsTo(player), testing::IsEmpty());
}

TEST_F(Entities, ARandomTargetIsOneOfTheFirstEight) {
    Room room;
    for (int i = 0; i < 9; i++) {
        room.Add(Entity("info_notnull").Key("targetname", "spot").Key("count", i));
    }
    Start(SinglePlayer(), room);
    std::set<int> picked;
    // With 500 draws, the chance that one of the eight is never picked is negligible. The ninth,
    // with count 8, must never appear.
    for (int i = 0; i < 500; i++) {
        picked.insert(G_PickTarget("spot")->count);
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Entities, ARingOfTargetsEndsEvenIfItForks) {
    // Each relay uses all three, itself included, so without a limit the uses would triple at
    // every step.
    const Entity relay =
        Entity("trigger_relay").Key("targetname", "ring").Key("target", "ring").Key("message", "hello");
    Start(SinglePlayer(), Room().Add(relay).Add(relay).Add(relay));
    // The second round shows that whatever stops the ring is reset once the first round ends.
    for (int round = 0; round < 2; round++) {
        Forget();
        G_UseTargets(Find("trigger_relay"), nullptr);
        EXPECT_THAT(ConsoleText(), HasSubstr("fires its targets in a ring\n"));
    }
}

}  // namespace
