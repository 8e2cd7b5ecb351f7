/*
 * Checks where players appear, what they carry and how both outlast deaths, level changes and
 * saved games, and also checks the trail a player leaves for monsters. Most of it goes through the
 * real commands: gamemap, save and load are given at the console, and StartEngine before a load
 * makes sure that the state comes from the file. Spot selection is partly random, so it is sampled
 * many times and compared as a set. Inventories are compared whole, which catches an item too many
 * as well as one missing.
 */
#include <map>
#include <set>

#include "core/g_save.h"
#include "player/p_intermission.h"
#include "player/p_spawn.h"
#include "player/p_spots.h"
#include "player/p_trail.h"
#include "tests/player/player_test.h"

namespace {

using items_t = std::map<std::string, int>;

class PlayerSpawns : public PlayerTest {
protected:
    // Lists what is carried by pickup name, leaving out items with a count of zero. The name is
    // read only for an item that is carried.
    static items_t Carried(const edict_t* player) {
        items_t items;
        for (const gitem_t& item : itemlist) {
            if (Inventory(player, &item) != 0) {
                items[item.pickup_name] = Inventory(player, &item);
            }
        }
        return items;
    }

    // Puts the spots at x 100, 200 and so on, so the x alone tells which one was chosen and how
    // far it is from the origin.
    static Room RowOfSpots(int count, const char* classname = "info_player_deathmatch") {
        Room room;
        for (int i = 1; i <= count; i++) {
            room.Add(Entity(classname).At({100.0f * i, 0, 24}));
        }
        return room;
    }

    // The x of every spot that a player who stands at the origin may get.
    static std::set<float> PossibleSpots(edict_t* player) {
        std::set<float> spots;
        // The choice may be random. With two equally likely spots, a hundred draws miss one of
        // them with a chance of about 2 to the power of -99. The set is sorted, so callers list
        // the spots by rising x.
        for (int i = 0; i < 100; i++) {
            vec3_t origin, angles;
            SelectSpawnPoint(player, origin, angles);
            spots.insert(origin.x);
        }
        return spots;
    }
};

TEST_F(PlayerSpawns, EachClassHasItsKitInEachMode) {
    const struct {
        player_class_t player_class;
        const char* held;
        // Carried without any flags. These items are merged into the loaded list below, so that
        // list names just what is added or has another count.
        items_t plain;
        const char* held_when_loaded;
        items_t loaded;
    } kits[] = {
        {CLASS_BRIK,
         "Walter P-38",
         {{"Knife", 1}, {"Walter P-38", 1}, {"Bullets", 20}},
         "FlameThrower",
         {{"Blue Vest", 200},
          {"Shells", 11},
          {"Bullets", 12},
          {"Cells", 13},
          {"Rockets", 14},
          {"Machine Pistol 40", 1},
          {"Gatling Gun", 1},
          {"Gatling Guns", 1},
          {"Bazooka", 1},
          {"FlameThrower", 1}}},
        {CLASS_HASK,
         "Pistol",
         {{"Fists", 1}, {"Pistol", 1}, {"Bullets", 50}},
         "RL3000",
         {{"Blue Armor", 200},
          {"Shells", 21},
          {"Bullets", 22},
          {"Cells", 23},
          {"Rockets", 24},
          {"Chainsaw", 1},
          {"Combat Shotgun", 1},
          {"Double Barreled Shotgun", 1},
          {"Mini Gun", 1},
          {"RL3000", 1},
          {"Plasma Rifle", 1},
          {"Goddamn Big Gun", 1}}},
        {CLASS_ZW,
         "Boomstick",
         {{"Axe", 1}, {"Boomstick", 1}, {"Shells", 25}},
         "RPG",
         {{"Red Armor", 200},
          {"Shells", 11},
          {"Bullets", 42},
          {"Cells", 33},
          {"Rockets", 34},
          {"Sawed-Off Shotgun", 1},
          {"Spiker", 1},
          {"Heavy Spiker", 1},
          {"Pineapple Launcher", 1},
          {"RPG", 1},
          {"Discharger", 1}}},
        {CLASS_ZV,
         "Blaster",
         {{"Blaster", 1}},
         "Rocket Launcher",
         {{"Body Armor", 200},
          {"Shells", 11},
          {"Bullets", 42},
          {"Cells", 43},
          {"Rockets", 44},
          {"Slugs", 50},
          {"Grenades", 50},
          {"Shotgun", 1},
          {"Super Shotgun", 1},
          {"Machinegun", 1},
          {"Chaingun", 1},
          {"Grenade Launcher", 1},
          {"Rocket Launcher", 1},
          {"HyperBlaster", 1},
          {"Railgun", 1},
          {"BFG10K", 1}}},
    };
    // Each mode is taken by value, because the limits set below change it.
    for (Mode mode : {SinglePlayer(), Coop(), Deathmatch()}) {
        // Limits that all differ show which of them a class goes by.
        for (int generation = 1; generation <= 4; generation++) {
            // Counts up from here, so generation 3 gets 31 shells, 32 bullets, 33 cells and 34
            // rockets, and a count in a kit leads back to one cvar.
            int limit = generation * 10;
            for (const char* ammo : {"shells", "bullets", "cells", "rockets"}) {
                mode.Set("ulk" + std::to_string(generation) + "_max_" + ammo, ++limit);
            }
        }
        // After this, 11 is the value of ulk4_max_shells alone. The kits of BRIK, ZW and ZV expect
        // 11 shells and so go by that limit, while BRIK's 12 bullets still come from generation 1
        // and ZW's 42 from generation 4.
        mode.Set("ulk1_max_shells", 99).Set("ulk4_max_shells", 11);

        for (const auto& kit : kits) {
            SCOPED_TRACE(kit.held);
            Start(mode);
            edict_t* player = Join(kit.player_class);
            EXPECT_EQ(Carried(player), kit.plain);
            EXPECT_EQ(Held(player), kit.held);
            EXPECT_EQ(player->health, 100);
            EXPECT_EQ(player->solid, SOLID_BBOX);
            EXPECT_FALSE(player->svflags & SVFLAG_NOT_SENT);
            EXPECT_FALSE(player->flags & ENTFLAG_NOTARGET);
            // The number of the class picks the config file, so the values of player_class_t must
            // keep matching the file names.
            EXPECT_THAT(TextsSent(player, SVCMSG_STUFFTEXT),
                        ElementsAre("exec ulk" + std::to_string(kit.player_class) + ".cfg\n"));

            // A copy takes the flag, since setting it on mode itself would load the plain run of
            // the next kit too.
            Start(Mode(mode).With("dyxflags", DYXFLAG_FULLY_LOADED));
            player = Join(kit.player_class);
            items_t all = kit.loaded;
            // insert leaves existing keys alone, so a loaded count wins. BRIK keeps 12 bullets
            // rather than the plain 20, and gains his Knife and Walter P-38.
            all.insert(kit.plain.begin(), kit.plain.end());
            EXPECT_EQ(Carried(player), all);
            EXPECT_EQ(Held(player), kit.held_when_loaded);
        }
    }
}

TEST_F(PlayerSpawns, TheModeAddsToTheKit) {
    Start(CaptureTheFlag().With("dmflags", DMFLAG_INFINITE_AMMO));
    // Infinite ammo shows as 1000 shells in place of the usual 25, and capture the flag adds the
    // Grapple.
    EXPECT_EQ(Carried(Join(CLASS_ZW)), (items_t{{"Axe", 1}, {"Boomstick", 1}, {"Shells", 1000}, {"Grapple", 1}}));
}

TEST_F(PlayerSpawns, DeathmatchKeepsAwayFromPlayers) {
    Start(Deathmatch(), RowOfSpots(2));
    // With two spots neither is ruled out, since leaving out the nearest two would leave nothing
    // to choose from.
    EXPECT_THAT(PossibleSpots(JoinAt({0, 0, 24})), ElementsAre(100, 200));

    Start(Deathmatch(), RowOfSpots(4));
    edict_t* player = JoinAt({0, 0, 24});
    // From four spots on a line the two nearest to the player, 100 and 200, drop out and the
    // choice is between the others.
    EXPECT_THAT(PossibleSpots(player), ElementsAre(300, 400));
    SetCvar("dmflags", DMFLAG_SPAWN_FARTHEST);
    EXPECT_THAT(PossibleSpots(player), ElementsAre(400));
}

TEST_F(PlayerSpawns, ATeamStartsInItsBaseAndLaterAnywhere) {
    Start(CaptureTheFlag(), RowOfSpots(1).Add(Entity("info_player_team2").At({-500, 0, 24})));
    edict_t* blue = Join(CLASS_ZV, CTF_TEAM2);
    // The player appears ten units above the spot's z of 24.
    EXPECT_EQ(blue->s.origin, (vec3_t{-500, 0, 34}));
    // The base is for the first start. Later choices come from the deathmatch spots, of which
    // there is one, at 100.
    EXPECT_THAT(PossibleSpots(blue), ElementsAre(100));

    SetCvar("dyxflags", DYXFLAG_CTF_BASE_RESPAWN);
    EXPECT_THAT(PossibleSpots(blue), ElementsAre(-500));
    // The map has no spot for team 1, so even with base respawn that team falls back on the
    // deathmatch spot.
    EXPECT_THAT(PossibleSpots(Join(CLASS_ZV, CTF_TEAM1)), ElementsAre(100));
}

TEST_F(PlayerSpawns, TheLastLevelNamesTheEntrance) {
    Start(Coop());
    AddMap("next", Room()
                       .Add(Entity("info_player_start").At({100, 0, 24}))
                       .Add(Entity("info_player_coop").At({200, 0, 24}))
                       .Add(Entity("info_player_start").At({300, 0, 24}).Key("targetname", "Back").Key("angle", 90))
                       .Add(Entity("info_player_coop").At({400, 0, 24}).Key("targetname", "back")));
    edict_t* first = Join();
    edict_t* second = Join();
    // The part after the dollar sign names the entrance. It matches "Back" as well as "back", so
    // case does not count, and the unnamed spots at 100 and 200 are passed over.
    Console("gamemap next$back");
    Frames();
    EXPECT_EQ(first->s.origin.x, 300);
    EXPECT_EQ(first->client->v_angle[YAW], 90);
    // The first player takes the named start and the second the cooperative spot of the same name.
    EXPECT_EQ(second->s.origin.x, 400);

    // An entrance that no spot carries is a fatal error rather than a fallback to an unnamed
    // start.
    EXPECT_THAT(FatalErrorOf([&] { Console("gamemap next$side"); }), HasSubstr("Couldn't find spawn point side"));
}

TEST_F(PlayerSpawns, WithoutAnUnnamedStartTheFirstNamedOneServes) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("info_player_start").At({300, 0, 24}).Key("targetname", "east"))
                              .Add(Entity("info_player_start").At({-300, 0, 24}).Key("targetname", "west")));
    // With two named starts and no entrance given, the order in the map decides.
    EXPECT_EQ(Join()->s.origin.x, 300);
}

TEST_F(PlayerSpawns, OneWhoJoinsDuringTheIntermissionGoesStraightToIt) {
    Start(Coop(), Room().Add(Entity("info_player_intermission").At({0, 300, 200})));
    Join();
    edict_t* exit = G_Spawn();
    // The star marks the end of a unit. Without it a cooperative game could skip the intermission
    // that the late player is meant to see.
    exit->map = "*room";
    BeginIntermission(exit);
    edict_t* late = Connect();
    EXPECT_EQ(late->s.origin, (vec3_t{0, 300, 200}));
    EXPECT_EQ(late->client->ps.pmove.pm_type, PM_FREEZE);
    EXPECT_TRUE(late->client->showscores);
}

TEST_F(PlayerSpawns, KnownMapsHaveTheirCooperativeSpotsMended) {
    AddMap("security", Room().Add(Entity("info_player_start").Key("targetname", "jail3").At({0, 0, 24})));
    StartMap(Coop(), "security");
    // The test adds a single named start, yet six cooperative spots are found: the map is
    // recognized by its name and completed as it loads.
    EXPECT_EQ(Count("info_player_coop"), 3 + 3);

    AddMap("mine1", Room()
                        .Add(Entity("info_player_start").Key("targetname", "shaft").At({0, 0, 24}))
                        .Add(Entity("info_player_coop").At({380, 0, 24}))
                        .Add(Entity("info_player_coop").At({390, 0, 24})));
    StartMap(Coop(), "mine1");
    // The spot 380 units from the named start takes over its name and the one at 390 stays
    // unnamed, so the reach lies between the two.
    EXPECT_STREQ(FindAll("info_player_coop")[0]->targetname, "shaft");
    EXPECT_EQ(FindAll("info_player_coop")[1]->targetname, nullptr);
}

TEST_F(PlayerSpawns, OnlyAPlayerWhoPassesTheGateTelefrags) {
    Start(Deathmatch(), RowOfSpots(1));
    edict_t* sitter = Join();
    edict_t* newcomer = Connect();
    // The newcomer is connected but has not chosen a class, so although there is one spot for both
    // he does not yet harm its owner.
    EXPECT_EQ(sitter->health, 100);
    Command(newcomer, "class axe");
    // The message names the victim first: Player1 is the sitter, who joined first.
    EXPECT_THAT(TextTo(sitter), HasSubstr("Player1 tried to invade Player2's personal space\n"));
    EXPECT_EQ(newcomer->health, 100);
}

TEST_F(PlayerSpawns, ALonePlayerTakesHisThingsToTheNextLevelUnlessHeIsDead) {
    Start(SinglePlayer());
    edict_t* player = Join(CLASS_ZW);
    player->health = 61;
    Inventory(player, ITEM_ROCKETS) = 3;
    Console("gamemap room");
    EXPECT_EQ(player->health, 61);
    EXPECT_EQ(Inventory(player, ITEM_ROCKETS), 3);

    // A dead player is carried over with a fresh kit instead of the 61 health and 3 rockets, but
    // his name is kept.
    Slay(player, World());
    Frames();
    Console("gamemap room");
    EXPECT_EQ(player->health, 100);
    EXPECT_EQ(Inventory(player, ITEM_ROCKETS), 0);
    EXPECT_STREQ(player->client->pers.netname, "Player1");
}

TEST_F(PlayerSpawns, ACooperativePlayerComesBackWithTheLevelsFirstKitAndHisKeys) {
    Start(Coop());
    edict_t* player = Join();
    Inventory(player, ITEM_KEY_PASS) = 1;
    Inventory(player, ITEM_SLUGS) = 5;
    Slay(player, World());
    Respawn(player);
    // The slugs were picked up after the level's kit was recorded, so death takes them. The pass
    // is a key and stays.
    EXPECT_EQ(Carried(player), (items_t{{"Blaster", 1}, {"Security Pass", 1}}));

    Inventory(player, ITEM_SLUGS) = 5;
    // The level change records the kit anew, now with 5 slugs. The 9 set afterwards are not part
    // of it, so the respawn gives back 5.
    Console("gamemap room");
    Inventory(player, ITEM_SLUGS) = 9;
    Slay(player, World());
    Respawn(player);
    EXPECT_EQ(Carried(player), (items_t{{"Blaster", 1}, {"Security Pass", 1}, {"Slugs", 5}}));
}

TEST_F(PlayerSpawns, AnAutosaveKeepsThePlayersClassAndKitForHimAlone) {
    for (const Mode& mode : {SinglePlayer(), Coop()}) {
        // What an engine writes between two levels: the next level without anybody in it, and the players' records.
        Start(mode);
        // Saved before anybody joins, so the level in the slot holds no player. What is known of
        // him has to come from the game file written below.
        Console("save auto");
        edict_t* player = Join(CLASS_ZW);
        player->health = 61;
        Inventory(player, ITEM_ROCKETS) = 3;
        // The health was changed on the entity, so it must be copied to the client's record before
        // the game file is written.
        SaveClientData();
        WriteGame("dyx/save/auto/game.sav", true);

        StartEngine();
        Console("load auto");
        // No class is chosen here: the one from the record puts him straight into the game.
        player = Connect(1);
        EXPECT_EQ(player->client->resp.player_class, CLASS_ZW);
        EXPECT_EQ(player->solid, SOLID_BBOX);
        EXPECT_EQ(player->health, 61);
        EXPECT_EQ(Carried(player), (items_t{{"Axe", 1}, {"Boomstick", 1}, {"Shells", 25}, {"Rockets", 3}}));

        // The record serves for one connection. After he leaves, the next to connect has neither
        // class nor kit from it.
        Disconnect(player);
        player = Connect(1);
        EXPECT_EQ(player->client->resp.player_class, NO_CLASS);
        EXPECT_EQ(Carried(player), (items_t{{"Blaster", 1}}));
    }
}

TEST_F(PlayerSpawns, ALoadedCooperativePlayerTakesHisThingsToTheNextLevel) {
    Start(Coop());
    Inventory(Join(), ITEM_KEY_PASS) = 1;
    Console("save one");
    StartEngine();
    Console("load one");
    // Connecting restores him from the save. The level change after it has to carry on what was
    // restored, not start him with a new kit.
    const edict_t* player = Connect(1);
    Console("gamemap room");
    EXPECT_EQ(Carried(player), (items_t{{"Blaster", 1}, {"Security Pass", 1}}));
}

class Trail : public PlayerTest {};

TEST_F(Trail, FollowsAPlayerRoundCornersAndSurvivesALoad) {
    // A wall across the middle splits the room at x 0, so spots on one side cannot be seen from
    // the other.
    Start(SinglePlayer(), Room().Box({-8, -1024, 0}, {8, 1024, 512}));
    edict_t* player = Join();
    for (int i = 1; i <= 11; i++) {
        // Changes sides at each step, so the previous spot is out of sight and a new one is laid.
        // Odd steps are at x 100, even ones at -100.
        Place(player, {i % 2 ? 100.0f : -100.0f, 10.0f * i, 24});
        Frames(2);
    }
    ASSERT_TRUE(Near(PlayerTrail_LastSpot()->s.origin, {100, 110, 24}, 0.5f));
    // Kept as a number, because the entity it comes from does not outlive the new engine below.
    const float newest = PlayerTrail_LastSpot()->timestamp;

    Console("save one");
    StartEngine();
    Console("load one");
    EXPECT_TRUE(Near(PlayerTrail_LastSpot()->s.origin, {100, 110, 24}, 0.5f));

    edict_t* hunter = G_Spawn();
    hunter->s.origin = {-200, 0, 24};
    hunter->monsterinfo.trail_time = newest - 0.1f;
    // The hunter stands at x -200 and last followed a spot older than the newest, so the next one
    // in time is at y 110, whether he sees it or not.
    EXPECT_EQ(PlayerTrail_PickNext(hunter)->s.origin.y, 110);
    // PickFirst also asks for sight. The spot at y 110 is across the wall, so it steps back to the
    // one before, which is on the hunter's side.
    EXPECT_EQ(PlayerTrail_PickFirst(hunter)->s.origin.y, 100) << "the newest is behind the wall";
    hunter->monsterinfo.trail_time = newest;
    // Nothing is newer than this time, so the search ends at the oldest spot. Of eleven steps the
    // last eight remain, 4 to 11, and step 4 was at y 40.
    EXPECT_EQ(PlayerTrail_PickNext(hunter)->s.origin.y, 40) << "the oldest of the eight";

    Start(Deathmatch());
    // Deathmatch keeps no trail, and the functions then have to return null rather than a spot.
    EXPECT_EQ(PlayerTrail_LastSpot(), nullptr);
    EXPECT_EQ(Count("player_trail"), 0);
    hunter = G_Spawn();
    EXPECT_EQ(PlayerTrail_PickFirst(hunter), nullptr);
    EXPECT_EQ(PlayerTrail_PickNext(hunter), nullptr);
}

TEST_F(Trail, PointsEachSpotAwayFromTheOneBefore) {
    Start(SinglePlayer());
    PlayerTrail_Add({0, 100, 24});  // the spot before is still at the origin
    EXPECT_EQ(PlayerTrail_LastSpot()->s.angles[YAW], 90);
    // From {0, 100} to {-100, 100} the way leads along negative x, which is yaw 180.
    PlayerTrail_Add({-100, 100, 24});
    EXPECT_EQ(PlayerTrail_LastSpot()->s.angles[YAW], 180);
}

}  // namespace
