// What a bot wants, whom it fights, and with what.
#include <cstdlib>
#include <map>
#include <set>

#include "bots/bot_goals.h"
#include "bots/bot_items.h"
#include "bots/bot_needs.h"
#include "bots/bot_weapons.h"
#include "tests/bots/bot_test.h"

namespace {

using Kit = std::map<item_id_t, int>;

class Decisions : public BotTest {
protected:
    // Sets counts rather than adding to them and leaves other items alone, so a test that goes
    // through several kits must reset the bot between them.
    static void Give(edict_t* bot, const Kit& kit) {
        for (const auto& [item, count] : kit) {
            Inventory(bot, item) = count;
        }
    }

    // Through new nodes that are out of the way.
    static void Route(int start, int hops, int goal) {
        // Makes hops - 1 new nodes and ends at the goal: 2 hops from start to node 1 add one node
        // N and the links start -> N and N -> 1. The links are made from the start onwards, since
        // one added in front of a finished route does not extend it until the paths are resolved.
        for (int from = start; hops > 0; hops--) {
            const int to = hops == 1 ? goal : AddNode({900, 900, 400});
            BotNode_UpdateNodeEdge(from, to);
            from = to;
        }
    }
};

TEST_F(Decisions, ItemsAreWantedByNeed) {
    // The flag rows need this mode and a bot on the red side: the other side's flag is worth 10
    // until he carries it, and his own is worth 0.
    Start(CaptureTheFlag());
    edict_t* bot = BotAt({0, 0, 24}, "Ann male/grunt red");
    const client_persistant_t fresh = bot->client->pers;
    const struct {
        const char* classname;
        float need;
        Kit kit = {};
        // Rows that give no health use 40, at which the small health item is worth 0.6. The mega
        // health row uses 150 and expects 0.
        int health = 40;
    } cases[] = {
        {"weapon_railgun", 0.7f},
        {"weapon_ulk1_flamet", 0.7f},
        {"weapon_blaster", 0},
        {"weapon_bfg", 0},
        {"ITEM_QUAD", 0},
        {"item_ulk2_quad", 0.6f},
        {"item_ancient_head", 0},
        {"item_power_shield", 0.5f},
        {"ammo_rockets", 1.5f},
        {"ammo_rockets", 0, {{ITEM_ROCKETS, fresh.max_rockets}}},
        {"item_health_small", 0.6f},
        {"item_ulk2_megahealth", 0, {}, 150},
        {"item_health", 0},
        {"item_armor_jacket", 0.6f},
        {"item_armor_jacket", 0, {{ITEM_ARMOR_COMBAT, 100}}},
        {"item_armor_body", 0.6f, {{ITEM_ARMOR_COMBAT, 100}}},
        {"item_ulk3_armorR", 0},
        {"item_flag_team1", 0},
        {"item_flag_team2", 10},
        {"item_flag_team2", 0, {{ITEM_FLAG_TEAM2, 1}}},
        {"item_tech1", 0.4f},
        {"item_tech1", 0, {{ITEM_TECH_HASTE, 1}}},
    };
    for (const auto& row : cases) {
        // Takes back the kit of the row before, which would otherwise lower the needs that follow.
        bot->client->pers = fresh;
        bot->health = row.health;
        Give(bot, row.kit);
        EXPECT_FLOAT_EQ(BotItem_ItemNeed(bot, BotItem_ClassnameToIndex(row.classname)), row.need) << row.classname;
    }
}

TEST_F(Decisions, TheWeaponSuitsTheClassTheRangeAndTheAmmunition) {
    // The wall is 20 high and lies across the way to the enemy in the third row. That row has the
    // kit, ammunition and distance of the second, so the direction alone turns the bazooka into
    // the gatling.
    Start(Deathmatch(), Room().Box({-64, 100, 0}, {64, 110, 20}));
    edict_t* bot = BotAt({0, 0, 24});
    bot->enemy = Join();
    const Kit brik = {{ITEM_ULK1_FLAMET, 1}, {ITEM_ULK1_BAZOOKA, 1}, {ITEM_ULK1_GATLINGG, 1}, {ITEM_ULK1_KNIFE, 1}};
    const Kit hask = {{ITEM_ULK2_GDBG, 1}, {ITEM_ULK2_ROCKETL, 1}, {ITEM_ULK2_DSHOTG, 1}, {ITEM_ULK2_SAW, 1}};
    const Kit host = {{ITEM_GRENADELAUNCHER, 1}, {ITEM_SUPERSHOTGUN, 1}, {ITEM_SHOTGUN, 1}};
    // Many rows come in pairs on either side of a limit: ammunition of 51 and 50 for the same
    // enemy, or an enemy at a height of 44 and 45, which is 20 and 21 above the bot. The last row
    // hands one class the weapons of another and expects no choice.
    const struct {
        player_class_t player_class;
        Kit kit;
        int ammo;
        vec3_t enemy;
        item_id_t choice;
    } cases[] = {
        {CLASS_BRIK, brik, 50, {199, 0, 24}, ITEM_ULK1_FLAMET},
        {CLASS_BRIK, brik, 50, {301, 0, 24}, ITEM_ULK1_BAZOOKA},
        {CLASS_BRIK, brik, 50, {0, 301, 24}, ITEM_ULK1_GATLINGG},  // over a low wall
        {CLASS_BRIK, brik, 49, {250, 0, 24}, ITEM_ULK1_KNIFE},
        {CLASS_HASK, hask, 51, {400, 0, 24}, ITEM_ULK2_GDBG},
        {CLASS_HASK, hask, 50, {400, 0, 24}, ITEM_ULK2_ROCKETL},
        {CLASS_HASK, hask, 50, {40, 0, 24}, ITEM_ULK2_DSHOTG},
        {CLASS_HASK, hask, 0, {40, 0, 24}, ITEM_ULK2_SAW},
        {CLASS_HASK, {{ITEM_SHOTGUN, 1}}, 50, {40, 0, 24}, ITEM_SHOTGUN},
        {CLASS_ZW, {{ITEM_ULK3_HNAILG, 1}, {ITEM_ULK3_NAILG, 1}}, 49, {40, 0, 24}, ITEM_ULK3_NAILG},
        {CLASS_ZV, host, 50, {200, 0, 44}, ITEM_GRENADELAUNCHER},
        {CLASS_ZV, host, 50, {200, 0, 45}, ITEM_SUPERSHOTGUN},
        {CLASS_ZV, host, 1, {50, 0, 24}, ITEM_SHOTGUN},
        {CLASS_ZV, brik, 50, {50, 0, 24}, ITEM_NONE},
    };
    for (const auto& row : cases) {
        gclient_t* client = bot->client;
        client->resp.player_class = row.player_class;
        // A choice left over from the row before could otherwise pass for this one's.
        client->newweapon = nullptr;
        client->pers = {.weapon = &itemlist[ITEM_BLASTER]};
        Give(bot, row.kit);
        // The row's count goes to each of the five kinds, so a weapon is never passed over for
        // lacking just its own kind.
        for (const item_id_t ammo : {ITEM_SHELLS, ITEM_BULLETS, ITEM_CELLS, ITEM_ROCKETS, ITEM_GRENADES}) {
            Inventory(bot, ammo) = row.ammo;
        }
        Place(bot->enemy, row.enemy);
        BotAI_ChooseWeapon(bot);
        // The row is a reference into the array, so the difference is its index, counted from 0.
        EXPECT_TRUE(IsItem(client->newweapon, row.choice)) << "row " << &row - cases;
    }
}

TEST_F(Decisions, AnEnemyIsAVisiblePlayerOfAnotherSide) {
    // In TeamPlay the two rows differ in class alone, and the class decides. In RedVersusBlue
    // another class on the same team is spared.
    const struct {
        Mode mode;
        player_class_t player_class;
        team_t team;
        float y;
        bool attacked;
    } cases[] = {
        {Deathmatch(), CLASS_ZV, CTF_TEAM1, 0, true},     {Deathmatch(), CLASS_ZV, CTF_TEAM1, 400, false},
        {Coop(), CLASS_ZW, CTF_TEAM1, 0, false},          {TeamPlay(), CLASS_ZV, CTF_TEAM1, 0, false},
        {TeamPlay(), CLASS_ZW, CTF_TEAM1, 0, true},       {RedVersusBlue(), CLASS_ZW, CTF_TEAM1, 0, false},
        {CaptureTheFlag(), CLASS_ZV, CTF_TEAM2, 0, true},
    };
    for (const auto& row : cases) {
        // The wall runs along y = 200, so a player at y = 400 is hidden and one at y = 0 is in
        // plain view. He stands at x = -300, behind the back of a bot placed to face +x.
        Start(row.mode, Room().Box({-1024, 200, 0}, {1024, 210, 512}));
        const edict_t* bot = BotAt({0, 0, 24}, "Ann male/grunt red");
        const edict_t* player = JoinAt({-300, row.y, 24}, row.player_class, row.team);
        Frames();
        EXPECT_EQ(bot->enemy, row.attacked ? player : nullptr) << "row " << &row - cases;
    }
}

TEST_F(Decisions, TheShortRangeGoalIsTheMostWantedItemInReachAheadUnlessARocketIsNear) {
    // ItemsAreWantedByNeed rates ammo_rockets at 1.5, yet here one lies behind the wall, one
    // behind the bot and one 250 away, and none is picked. The quad is nearer than the shotgun,
    // about 112 against 151, so nearness alone does not decide.
    Start(Deathmatch(), Room()
                            .Box({60, 50, 0}, {70, 200, 100})
                            .Add(Entity("item_quad").At({100, -50, 24}))
                            .Add(Entity("weapon_shotgun").At({150, -20, 24}))
                            .Add(Entity("ammo_rockets").At({120, 120, 24}))
                            .Add(Entity("ammo_rockets").At({-100, 0, 24}))
                            .Add(Entity("ammo_rockets").At({250, 0, 24})));
    edict_t* bot = BotAt({0, 0, 24});
    BotAI_PickShortRangeGoal(bot);
    EXPECT_EQ(bot->movetarget, The("weapon_shotgun"));

    edict_t* rocket = G_Spawn();
    rocket->classname = "rocket";
    rocket->solid = SOLID_BBOX;
    // Behind the bot, where an item was passed over a moment ago, and with the shotgun still in
    // place.
    Place(rocket, {-150, 0, 24});
    BotAI_PickShortRangeGoal(bot);
    EXPECT_EQ(bot->movetarget, rocket);
}

TEST_F(Decisions, TheLongRangeGoalIsTheOtherFlagAndThenTheOwn) {
    Start(CaptureTheFlag(), Room()
                                .Add(Entity("item_flag_team1").At({-600, 0, 24}))
                                .Add(Entity("item_flag_team2").At({600, 0, 24}))
                                .Add(Entity("ammo_rockets").At({0, 600, 24})));
    edict_t* bot = BotAt({0, 0, 24}, "Ann male/grunt red");
    // The items get the first nodes, numbered from 1 in the order in which the room adds them, so
    // these numbers must follow any change to the room.
    constexpr int RED_FLAG = 1, BLUE_FLAG = 2, ROCKETS = 3;
    const int start = AddNode({0, 0, 24});
    Route(start, 2, RED_FLAG);
    // Far longer than the route to the red flag, so that choosing blue cannot come from the
    // shorter way.
    Route(start, 9, BLUE_FLAG);
    Route(start, 1, ROCKETS);  // too near to count

    // Picking involves chance, so it is repeated 20 times; a set with one member means that each
    // pick agreed.
    const auto goals = [&] {
        std::set<int> seen;
        for (int i = 0; i < 20; i++) {
            BotAI_PickLongRangeGoal(bot);
            seen.insert(bot->goal_node);
        }
        return seen;
    };
    EXPECT_EQ(goals(), std::set{BLUE_FLAG});
    // Stands in for a flag that is not there to be taken. The bot's own flag does not replace it
    // as a goal until he carries the other one.
    The("item_flag_team2")->solid = SOLID_NOT;
    EXPECT_EQ(goals(), std::set{-1});
    EXPECT_EQ(bot->state, BOTSTATE_WANDER);
    Inventory(bot, ITEM_FLAG_TEAM2) = 1;
    EXPECT_EQ(goals(), std::set{RED_FLAG});
    EXPECT_EQ(bot->state, BOTSTATE_MOVE);
}

TEST_F(Decisions, OnlyAGoalWithARouteOfEnoughHopsIsGivenAChance) {
    Start(Deathmatch(), Room()
                            .Add(Entity("weapon_shotgun").At({0, 600, 24}))
                            .Add(Entity("ammo_rockets").At({600, 0, 24}))
                            .Add(Entity("weapon_hyperblaster").At({-600, 0, 24})));
    edict_t* bot = BotAt({0, 0, 24});
    JoinAt({0, -600, 24}, CLASS_ZV);
    constexpr int ROCKETS = 2, HYPERBLASTER = 3;
    const int start = AddNode({0, 0, 24});
    Route(start, 1, ROCKETS);
    Route(start, 2, HYPERBLASTER);

    // Neither the shotgun nor the player can be reached, and the rockets are too near.
    std::srand(7);
    BotAI_PickLongRangeGoal(bot);
    const int next_draw = std::rand();
    // Drawing again from the same seed and dropping one value gives the second draw. The earlier
    // value matches it if the pick drew once; another candidate given a chance would have shifted
    // the sequence.
    std::srand(7);
    std::rand();
    EXPECT_EQ(next_draw, std::rand()) << "one draw, for the hyperblaster";
    EXPECT_EQ(bot->goal_node, HYPERBLASTER);
}

TEST_F(Decisions, AStuckBotKillsItselfButNotInTheIntermission) {
    for (const bool intermission : {false, true}) {
        // The boxes leave a shaft from -17 to 17 with a ceiling at 57. A standing player is 32
        // wide and 56 high, so the bot fits with one unit to spare and can go nowhere.
        Start(Deathmatch(), Room()
                                .Box({-64, -64, 0}, {-17, 64, 60})
                                .Box({17, -64, 0}, {64, 64, 60})
                                .Box({-64, -64, 0}, {64, -17, 60})
                                .Box({-64, 17, 0}, {64, 64, 60})
                                .Box({-64, -64, 57}, {64, 64, 60}));
        edict_t* bot = BotAt({0, 0, 24});
        bot->velocity = {0, 0, -50};
        Frames(100);
        ASSERT_FALSE(bot->deadflag);
        // The limit is in minutes, so 0.1 is 6 seconds, which the 100 frames have already used up.
        // It is set this late so that both passes are stuck for equally long.
        SetCvar("timelimit", intermission ? 0.1 : 0);
        Frames(3);
        EXPECT_EQ(bot->client->resp.score, intermission ? 0 : -1);
    }
}

}  // namespace
