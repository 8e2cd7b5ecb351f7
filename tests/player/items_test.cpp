/*
 * Checks how items are found, picked up, brought back, replaced, used and dropped, by player class
 * and game mode. Lay is the usual way in: it places items 100 units apart, starts the game and
 * joins a player with an empty inventory. Visit puts him on an item for one frame and back to
 * AWAY, after which the test compares inventory, health, sounds or the item entity. Number,
 * targetname and x position go together, so Visit(2) touches the item named "2" at x 200. Lay sets
 * player anew, and Held, Visit and PickupIcon work on whoever it points to.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "host/engine.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "tests/support/game_test.h"

namespace {

using namespace testing;

// Lies 500 units off the row of items at y 0, so a player waiting here touches none of them.
constexpr vec3_t AWAY = {0, -500, 24};

class Items : public GameTest {
protected:
    // Lays the items out in a row, names them "0", "1" ..., and joins a player who carries nothing.
    void Lay(const Mode& mode, player_class_t player_class, const std::vector<const char*>& classnames,
             Room room = Room()) {
        // Name and place must agree, as Visit goes by the place and tests look the entity up by
        // its name. Entities already in room are kept and get no name here, so they have to bring
        // their own if a test needs one.
        for (size_t i = 0; i < classnames.size(); i++) {
            room.Add(Entity(classnames[i]).At({float(i) * 100, 0, 20}).Key("targetname", std::to_string(i)));
        }
        Start(mode, room);
        player = JoinAt(AWAY, player_class);
        // Takes away what the class starts with, so that whatever is held later was gained in the
        // test.
        std::ranges::fill(player->client->pers.inventory, 0);
        Frames(2);
    }

    // Stands on the item for a frame.
    void Visit(int index) {
        // Goes by place alone and does not check that an item is there. Leaving again afterwards
        // keeps the player from taking an item the moment it comes back.
        Place(player, {float(index) * 100, 0, 24});
        Frames();
        Place(player, AWAY);
    }

    void VisitAll(size_t count) {
        for (size_t i = 0; i < count; i++) {
            Visit(int(i));
        }
    }

    // Returns a reference, so tests use it to set a count as well as to read it.
    int& Held(item_id_t item) { return Inventory(player, item); }
    std::string PickupIcon() const { return ImageName(player->client->ps.stats[HUDSTAT_PICKUP_ICON]); }
    // An item taken in deathmatch stays in use while it waits to come back, so being in use is not
    // enough; it must also be open to touch.
    static bool Shows(const edict_t* item) { return item->inuse && item->solid == SOLID_TRIGGER; }

    edict_t* player = nullptr;
};

// The lookup ignores case, and where several rows share a name the lowest is found. Rows 0 and 133
// give null, so 1 to 132 are the valid ones. The names stand in the config strings from 1056 on,
// which puts row 132 at 1188.
TEST_F(Items, AreFoundByNameWithTheLowestRowWinning) {
    Start(SinglePlayer());
    EXPECT_EQ(FindItem("ROCKETS"), &itemlist[45]);
    EXPECT_EQ(FindItem("Armor"), &itemlist[65]);
    EXPECT_EQ(FindItemByClassname("ammo_ulk3_shellsl"), &itemlist[47]);
    EXPECT_EQ(FindItem(""), nullptr);
    EXPECT_EQ(GetItemByIndex(0), nullptr);
    EXPECT_EQ(GetItemByIndex(133), nullptr);
    EXPECT_EQ(Configstring(1056 + 132), "Commander Zink Raygun");
}

TEST_F(Items, CanEachBeTouchedByEachClass) {
    for (int index = 1; index < ITEM_COUNT; index++) {
        const gitem_t& item = itemlist[index];
        // A row without a class name cannot be placed, and one without a pickup function cannot be
        // taken. The two team flags are left out as well.
        if (!item.classname || !item.pickup || index == ITEM_FLAG_TEAM1 || index == ITEM_FLAG_TEAM2) {
            continue;
        }
        for (const player_class_t player_class : {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV}) {
            Lay(SinglePlayer(), player_class, {item.classname});
            Visit(0);
            // In single player a taken item does not come back, so a count of 0 means that the
            // touch was accepted.
            EXPECT_EQ(Count(item.classname), 0) << item.classname << " for class " << player_class;
        }
    }
}

// What is gained depends on the class as much as on the item: a railgun gives CLASS_BRIK an
// ITEM_ULK1_DGATLINGG with 50 bullets, and ammo_slugs gives him 50 bullets alone. One item may
// bring two weapons, as weapon_ulk3_rocketl does for CLASS_ZV. An empty map stands for an item
// that leaves nothing in the inventory.
TEST_F(Items, GiveTheTouchersCounterpartAndStayWhatTheyAre) {
    const struct {
        const char* touched;
        player_class_t player_class;
        std::map<item_id_t, int> gained;
        const char* icon;
        const char* sound;
    } CASES[] = {
        // clang-format off
        {"weapon_railgun", CLASS_BRIK, {{ITEM_ULK1_DGATLINGG, 1}, {ITEM_BULLETS, 50}},
         "ulk1/w_doublechaingun", "ulk1items/weapon.wav"},
        {"ammo_slugs", CLASS_BRIK, {{ITEM_BULLETS, 50}}, "ulk1/a_bullets", "ulk1items/ammo.wav"},
        {"ammo_grenades", CLASS_BRIK, {{ITEM_ROCKETS, 5}}, "ulk1/a_rockets", "ulk1items/weapon.wav"},
        {"item_power_shield", CLASS_BRIK, {{ITEM_ULK1_ARMOR_B, 200}}, "ulk1/i_bluearmor", "ulk1items/armor.wav"},
        {"item_ulk1_crown", CLASS_BRIK, {{ITEM_ULK1_ARMOR_G, 10}}, "ulk1/i_crown", "ulk1items/treasures.wav"},
        {"item_health_mega", CLASS_BRIK, {}, "ulk1/p_mega", "ulk1items/powerups/megah.wav"},

        {"weapon_machinegun", CLASS_HASK, {{ITEM_ULK2_SHOTG, 1}, {ITEM_SHELLS, 8}},
         "ulk2/w_shotgun", "ulk2items/weapon.wav"},
        {"weapon_ulk3_discharger", CLASS_HASK, {{ITEM_ULK2_PLASMAG, 1}, {ITEM_ULK2_GDBG, 1}, {ITEM_CELLS, 40}},
         "ulk2/w_plasmagun", "ulk2items/weapon.wav"},
        {"ammo_ulk1_bulletsL", CLASS_HASK, {{ITEM_SHELLS, 20}}, "ulk2/a_shells", "ulk2items/ammo.wav"},
        {"item_ulk1_crown", CLASS_HASK, {{ITEM_ULK2_ARMOR_G, 1}}, "ulk2/i_greenarmor", "ulk2items/health/small.wav"},
        {"item_health_small", CLASS_HASK, {}, "i_health", "ulk2items/health/small.wav"},

        {"item_armor_combat", CLASS_ZW, {{ITEM_ULK3_ARMOR_Y, 150}}, "ulk3/i_yellowarmor", "ulk3items/armor.wav"},
        {"weapon_ulk1_machineg", CLASS_ZW, {{ITEM_ULK3_NAILG, 1}, {ITEM_BULLETS, 30}},
         "ulk3/w_nailg", "ulk3items/weapon.wav"},
        {"ammo_cells", CLASS_ZW, {{ITEM_CELLS, 6}}, "ulk3/a_cells", "ulk3items/ammo.wav"},
        {"item_silencer", CLASS_ZW, {}, "ulk3/p_invis", "ulk3items/powerups/invis.wav"},
        {"weapon_zink_raygun", CLASS_ZW, {{ITEM_RAYGUN, 1}}, "w_raygun", "misc/w_pkup.wav"},

        {"weapon_ulk3_rocketl", CLASS_ZV,
         {{ITEM_ROCKETLAUNCHER, 1}, {ITEM_ROCKETS, 5}, {ITEM_RAILGUN, 1}, {ITEM_SLUGS, 10}},
         "w_rlauncher", "misc/w_pkup.wav"},
        {"ammo_ulk2_plasmaS", CLASS_ZV, {{ITEM_SLUGS, 10}}, "a_slugs", "misc/am_pkup.wav"},
        {"ammo_ulk2_rocketsS", CLASS_ZV, {{ITEM_ROCKETS, 1}}, "a_rockets", "misc/am_pkup.wav"},
        {"item_ulk2_quad", CLASS_ZV, {{ITEM_QUAD, 1}}, "p_quad", "items/pkup.wav"},
        {"item_ulk2_soulsphere", CLASS_ZV, {{ITEM_ULK2_SOULSPHERE, 1}}, "ulk2/p_mega", "ulk2items/powerups/megah.wav"},
        // clang-format on
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(std::string(row.touched) + " for class " + std::to_string(row.player_class));
        Lay(Deathmatch(), row.player_class, {row.touched});
        const edict_t* item = Named("0");
        // A copy of the whole entity from before the touch. The item has to keep its own kind and
        // model although it may hand out something else.
        const edict_t before = *item;
        Visit(0);

        std::map<item_id_t, int> gained;
        for (int index = 0; index < ITEM_COUNT; index++) {
            // Zero counts are left out, so equality with the table also rules out anything gained
            // beyond it.
            if (const int count = Held(item_id_t(index))) {
                gained[item_id_t(index)] = count;
            }
        }
        EXPECT_EQ(gained, row.gained);
        EXPECT_EQ(PickupIcon(), row.icon);
        EXPECT_THAT(SoundNames(player), Contains(row.sound));
        EXPECT_EQ(item->item, before.item);
        EXPECT_EQ(item->s.modelindex, before.s.modelindex);
        EXPECT_STREQ(item->classname, row.touched);
    }
}

// CLASS_ZV merges: a jacket of 50 and a combat armour make 125 with stacking and stop at 100
// without, and a jacket adds 18 to body armour of 100. CLASS_ZW swaps one for the other, and not
// by the bare count: ITEM_ULK3_ARMOR_R withstands a green one of 100 while it is at 40, but gives
// way at 37. CLASS_HASK without stacking gives up 99 of ITEM_ULK2_ARMOR_B for 100 of the other.
TEST_F(Items, ArmourIsMergedOrChangedByClass) {
    const struct {
        player_class_t player_class;
        bool stacking;
        item_id_t worn;
        int count;
        const char* touched;
        item_id_t then_worn;
        int then_count;
        // Set in the last three rows alone. There a shard adds 2, and the limit is tested before
        // adding: 299 becomes 301, while 300 refuses the shard.
        bool same_bonus = false;
    } CASES[] = {
        {CLASS_ZV, false, ITEM_ARMOR_JACKET, 50, "item_armor_combat", ITEM_ARMOR_COMBAT, 100},
        {CLASS_ZV, true, ITEM_ARMOR_JACKET, 50, "item_armor_combat", ITEM_ARMOR_COMBAT, 125},
        {CLASS_ZV, false, ITEM_ARMOR_BODY, 100, "item_armor_jacket", ITEM_ARMOR_BODY, 118},
        {CLASS_ZV, false, ITEM_ARMOR_JACKET, 60, "item_armor_jacket", ITEM_ARMOR_JACKET, 60},
        {CLASS_ZV, false, ITEM_ARMOR_BODY, 200, "item_armor_shard", ITEM_ARMOR_BODY, 202},
        {CLASS_ZW, false, ITEM_ULK3_ARMOR_R, 40, "item_ulk3_armorG", ITEM_ULK3_ARMOR_R, 40},
        {CLASS_ZW, false, ITEM_ULK3_ARMOR_R, 37, "item_ulk3_armorG", ITEM_ULK3_ARMOR_G, 100},
        {CLASS_ZW, false, ITEM_ULK3_ARMOR_Y, 150, "item_armor_shard", ITEM_ULK3_ARMOR_Y, 150},
        {CLASS_HASK, false, ITEM_ULK2_ARMOR_B, 99, "item_ulk2_armorG", ITEM_ULK2_ARMOR_G, 100},
        {CLASS_HASK, true, ITEM_ULK2_ARMOR_B, 250, "item_ulk2_armorG", ITEM_ULK2_ARMOR_B, 300},
        {CLASS_HASK, false, ITEM_ULK2_ARMOR_G, 150, "item_armor_shard", ITEM_ULK2_ARMOR_G, 151},
        {CLASS_BRIK, false, ITEM_ULK1_ARMOR_B, 198, "item_ulk1_chest", ITEM_ULK1_ARMOR_B, 200},
        {CLASS_HASK, false, ITEM_ULK2_ARMOR_B, 299, "item_armor_shard", ITEM_ULK2_ARMOR_B, 301, true},
        {CLASS_HASK, false, ITEM_ULK2_ARMOR_B, 300, "item_armor_shard", ITEM_ULK2_ARMOR_B, 300, true},
        {CLASS_BRIK, false, ITEM_ULK1_ARMOR_G, 199, "item_ulk1_cross", ITEM_ULK1_ARMOR_G, 201, true},
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(&row - CASES);
        Lay(SinglePlayer()
                .Set("old_guys_allow_armor_stacking", row.stacking)
                .Set("old_guys_same_armor_bonus", row.same_bonus),
            row.player_class, {row.touched});
        Held(row.worn) = row.count;
        Visit(0);
        EXPECT_EQ(ArmorIndex(player), row.then_worn);
        EXPECT_EQ(Held(row.then_worn), row.then_count);
        // An unchanged count is read as a refusal, with the item still lying there. A row in which
        // the kind changed but the count did not would be misjudged here.
        EXPECT_EQ(Count(row.touched), row.count == row.then_count ? 1 : 0);
    }
}

// Each step adds a kind without taking the earlier ones away, so the newcomer has to stand before
// them in the order. The four set first do not count as worn armour. The last check asks about an
// entity that is no player.
TEST_F(Items, TheWornArmourIsTheFirstHeldInTheHostGenerationsOrder) {
    Lay(SinglePlayer(), CLASS_ZW, {});
    Held(ITEM_ARMOR_SHARD) = Held(ITEM_ULK2_ARMOR_S) = Held(ITEM_ULK1_CROWN) = Held(ITEM_POWER_SHIELD) = 5;
    EXPECT_EQ(ArmorIndex(player), ITEM_NONE);
    Held(ITEM_ULK1_ARMOR_B) = 5;
    EXPECT_EQ(ArmorIndex(player), ITEM_ULK1_ARMOR_B);
    Held(ITEM_ULK3_ARMOR_R) = 5;
    EXPECT_EQ(ArmorIndex(player), ITEM_ULK3_ARMOR_R);
    Held(ITEM_ARMOR_JACKET) = 5;
    EXPECT_EQ(ArmorIndex(player), ITEM_ARMOR_JACKET);
    EXPECT_EQ(ArmorIndex(G_Spawn()), ITEM_NONE);
}

// Ten frames make a second. What mega health gives beyond the normal limit starts to go after
// about five seconds, one point a second, so 103 frames cost 6 points: 250 becomes 244 and 200
// becomes 194. CLASS_HASK keeps his 200.
TEST_F(Items, HealthHasItsLimitsByClassAndMegaHealthWearsOff) {
    const struct {
        player_class_t player_class;
        int health;
        const char* touched;
        int then, ten_seconds_later;
    } CASES[] = {
        {CLASS_ZV, 90, "item_health_large", 100, 100},   {CLASS_ZV, 100, "item_health_small", 102, 102},
        {CLASS_ZW, 100, "item_health_small", 100, 100},  {CLASS_ZV, 199, "item_health_mega", 250, 244},
        {CLASS_HASK, 199, "item_health_mega", 200, 200}, {CLASS_BRIK, 100, "item_ulk2_megahealth", 200, 194},
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(&row - CASES);
        Lay(SinglePlayer(), row.player_class, {row.touched});
        player->health = row.health;
        Visit(0);
        EXPECT_EQ(player->health, row.then);
        Frames(103);
        EXPECT_EQ(player->health, row.ten_seconds_later);
    }
}

TEST_F(Items, AmmunitionStopsAtTheLimitAndARefusalChangesNothing) {
    Lay(SinglePlayer(), CLASS_ZV, {"ammo_rockets", "ammo_rockets", "weapon_rocketlauncher", "item_pack"},
        Room().Key("style", 2));
    // One short of the limit of 50, so the first box is taken for a single rocket. The second is
    // refused and must not add grenades either.
    Held(ITEM_ROCKETS) = 49;
    VisitAll(2);
    EXPECT_EQ(Held(ITEM_ROCKETS), 50);
    EXPECT_EQ(Held(ITEM_GRENADES), 2);  // on a map of an earlier generation they come with rockets
    EXPECT_EQ(Count("ammo_rockets"), 1);

    Visit(2);
    EXPECT_EQ(Held(ITEM_GRENADES), 4);  // and with a launcher, however many rockets he has

    // The pack raises the limit before it adds its rockets, or the count could not pass 50.
    Visit(3);
    EXPECT_EQ(Held(ITEM_ROCKETS), 55);
    EXPECT_EQ(player->client->pers.max_rockets, 100);
}

TEST_F(Items, AmmunitionAboveTheLimitIsCutToItByTheNextBox) {
    Lay(SinglePlayer(), CLASS_ZV, {"ammo_bullets", "ammo_rockets"});
    Command(player, "give Bullets 250");  // "give" may go past the limit
    Held(ITEM_ROCKETS) = 60;
    // Both counts start above their limits of 200 and 50. At exactly the limit a box is refused,
    // as the test before shows; above it, the box is used up and the count goes down.
    VisitAll(2);
    EXPECT_EQ(Held(ITEM_BULLETS), 200);
    EXPECT_EQ(Held(ITEM_ROCKETS), 50);
    EXPECT_EQ(Count("ammo_bullets") + Count("ammo_rockets"), 0);
}

TEST_F(Items, WithInfiniteAmmunitionAGrenadeBoxFillsThePouch) {
    Lay(Deathmatch().With("dmflags", DMFLAG_INFINITE_AMMO), CLASS_ZV, {});
    Held(ITEM_GRENADES) = 3;
    Command(player, "drop Grenades");
    edict_t* box = The("ammo_grenades");
    EXPECT_EQ(Held(ITEM_GRENADES), 0);
    Frames(15);
    // Called by hand, so it does not matter where the thrown box has landed. Just 3 grenades were
    // dropped, yet the touch fills up to max_grenades.
    Touch_Item(box, player, NO_PLANE, NO_SURFACE);
    EXPECT_EQ(Held(ITEM_GRENADES), player->client->pers.max_grenades);
}

TEST_F(Items, ComeBackInTheStyleOfTheMapsGeneration) {
    const std::pair<int, const char*> CASES[] = {
        {1, "ulk2items/itemrespawn.wav"}, {2, "ulk2items/itemrespawn.wav"}, {3, "ulk3world/teleport.wav"}};
    // The style comes from the map's key and not from the player, who is CLASS_ZV in each row.
    // These styles play a sound on the item and set no event; the next test, on a map without the
    // key, expects EV_ITEM_RESPAWN instead.
    for (const auto& [generation, sound] : CASES) {
        SCOPED_TRACE(generation);
        Lay(Deathmatch(), CLASS_ZV, {"item_armor_body"}, Room().Key("style", generation));
        const edict_t* item = Named("0");
        Visit(0);
        Forget();
        FramesUntil([&] { return Shows(item); }, 250);
        EXPECT_THAT(SoundNames(item), ElementsAre(sound));
        EXPECT_EQ(item->s.event, EV_NONE);
    }
}

TEST_F(Items, ComeBackInDeathmatchAfterTheirTime) {
    // The time of the mega health is a sum: 50 frames before it starts to wear off, 1000 for
    // losing 100 points at ten frames each, and 200 more until it comes back.
    const std::pair<const char*, int> CASES[] = {
        {"item_armor_body", 200},
        {"ammo_shells", 300},
        {"weapon_railgun", 300},
        {"item_health_small", 300},
        {"item_quad", 600},
        {"item_bandolier", 600},
        {"item_health_mega", 50 + 1000 + 200},
    };
    for (const auto& [classname, frames] : CASES) {
        Lay(Deathmatch(), CLASS_ZV, {classname});
        const edict_t* item = Named("0");
        Visit(0);
        EXPECT_NEAR(FramesUntil([&] { return Shows(item); }, 2000), frames, 1) << classname;
        EXPECT_EQ(item->s.event, EV_ITEM_RESPAWN);
    }
}

TEST_F(Items, OfATeamTakeTurns) {
    Room room;
    for (int i = 0; i < 3; i++) {
        room.Add(Entity("item_armor_shard").At({float(i) * 100, 0, 20}).Key("team", "trio"));
    }
    Lay(Deathmatch(), CLASS_ZV, {}, room);
    const std::vector<edict_t*> trio = FindAll("item_armor_shard");
    std::set<int> shown;
    // Exactly one of the three may show at the start of a round. It is taken, and 201 frames, one
    // more than armour needed in the test above, bring up the next. Twelve rounds leave time for
    // each to have had a turn.
    for (int round = 0; round < 12; round++) {
        ASSERT_EQ(std::ranges::count_if(trio, Shows), 1);
        const int index = int(std::ranges::find_if(trio, Shows) - trio.begin());
        shown.insert(index);
        Visit(index);
        Frames(201);
    }
    EXPECT_THAT(shown, SizeIs(3));
}

TEST_F(Items, OfATeamWhoseFirstIsGoneStillComeBack) {
    Room room;
    for (int i = 0; i < 3; i++) {
        room.Add(Entity("item_armor_shard").At({float(i) * 100, 0, 20}).Key("team", "trio"));
    }
    Lay(Deathmatch(), CLASS_ZV, {}, room);
    const std::vector<edict_t*> trio = FindAll("item_armor_shard");
    edict_t* master = trio[0]->teammaster;
    // Gives 3 when nothing shows, so the result may index trio only while one of them is on view.
    const auto shown = [&] { return int(std::ranges::find_if(trio, Shows) - trio.begin()); };
    // Plays on until a member other than the master shows, for 20 rounds at most, because the
    // master is to be freed while another has the turn.
    for (int round = 0; round < 20 && trio[shown()] == master; round++) {
        Visit(shown());
        Frames(201);
    }
    const int index = shown();
    ASSERT_NE(trio[index], master);

    // The team has now lost the entity its members refer to as master. The member taken next must
    // hide as usual and come back by itself.
    G_FreeEdict(master);
    Visit(index);
    EXPECT_FALSE(Shows(trio[index]));
    Frames(201);
    EXPECT_TRUE(Shows(trio[index]));
}

TEST_F(Items, OfATeamOfWeaponsThatStayShowTheFirstInCaptureTheFlag) {
    for (const auto& [mode, first_only] : {std::pair{CaptureTheFlag(), true}, {Deathmatch(), false}}) {
        std::set<const edict_t*> shown;
        for (const char* seed : {"seed 1", "seed 2", "seed 3", "seed 4", "seed 5", "seed 6"}) {
            Room room;
            for (int i = 0; i < 4; i++) {
                room.Add(Entity("weapon_shotgun").At({float(i) * 100, 0, 20}).Key("team", "four"));
            }
            Start(Mode(mode).With("dmflags", DMFLAG_WEAPONS_STAY), room);
            // Sent between Start and the frames that follow, so that the choice of the member to
            // show depends on the seed.
            Console(seed);
            Frames(2);
            const std::vector<edict_t*> four = FindAll("weapon_shotgun");
            ASSERT_EQ(std::ranges::count_if(four, Shows), 1);
            const edict_t* one = *std::ranges::find_if(four, Shows);
            // Each seed has its own game, so pointers from different rounds say nothing about each
            // other. The master is therefore entered as null, and a set holding just null means
            // that he showed under all six seeds.
            shown.insert(one == one->teammaster ? nullptr : one);
        }
        EXPECT_EQ(shown.size() == 1 && shown.contains(nullptr), first_only);
    }
}

TEST_F(Items, AFlagInTheMapTurnsTeamPlayIntoCaptureTheFlag) {
    // Team play is asked for, but the flag overrules it while the map loads, clearing dyx_team and
    // setting dyx_ctf.
    Start(TeamPlay(), Room().Add(Entity("item_flag_team1").At({0, 0, 20})));
    EXPECT_EQ(Cvar("dyx_ctf"), "1");
    EXPECT_EQ(Cvar("dyx_team"), "0");
    EXPECT_THAT(ConsoleText(), HasSubstr("==== Init DYX-CTF ====\n"));
}

TEST_F(Items, PrecacheTheFilesTheirRowNamesByTheirEnding) {
    Start(SinglePlayer());
    // Works on a copy, so that the shared item table keeps its own list.
    gitem_t row = itemlist[ITEM_QUAD];
    row.precaches = "models/dyx/test.md2 dyx/test.wav pics/dyx/test.pcx dyx/notes.txt";
    PrecacheItem(&row);
    host::Engine& engine = Engine();
    // End() - 1 is the entry added last. This works because the names are new to the tables and
    // the list is loaded after the row's other files. The ".txt" file goes into none of the three.
    EXPECT_EQ(engine.models.Name(engine.models.End() - 1), "models/dyx/test.md2");
    EXPECT_EQ(engine.sounds.Name(engine.sounds.End() - 1), "dyx/test.wav");
    EXPECT_EQ(engine.images.Name(engine.images.End() - 1), "pics/dyx/test.pcx");

    // Two blanks in a row leave an empty name between them, which is a fatal error, unlike the
    // unknown ending above.
    row.precaches = "dyx/test.wav  dyx/more.wav";
    EXPECT_EQ(FatalErrorOf([&] { PrecacheItem(&row); }), "PrecacheItem: item_quad has bad precache string");
}

// Every row's own files load, a weapon brings its ammunition's, and an unknown ending or a trailing blank is no error.
TEST_F(Items, EveryRowPrecachesWithTheAmmunitionItFires) {
    Start(SinglePlayer());
    const host::ResourceTable& images = Engine().images;
    const host::ResourceTable& sounds = Engine().sounds;
    const auto has = [](const host::ResourceTable& table, std::string_view name) {
        for (int index = 1; index < table.End(); index++) {
            if (table.Name(index) == name) {
                return true;
            }
        }
        return false;
    };
    // Without this, the check after the call could pass on an icon that was loaded earlier.
    ASSERT_FALSE(has(images, "a_slugs"));
    PrecacheItem(&itemlist[ITEM_RAILGUN]);
    EXPECT_TRUE(has(images, "a_slugs"));

    PrecacheItem(nullptr);
    for (const gitem_t& row : itemlist) {
        PrecacheItem(&row);
    }
    EXPECT_TRUE(has(sounds, "weapons/chngnd1a.wav"));
    // With the back quote at its end the name has no known ending, so it must not reach the
    // sounds.
    EXPECT_FALSE(has(sounds, "weapons/machgf3b.wav`"));
    EXPECT_TRUE(has(sounds, "ulk3weapons/lightning/lstart.wav"));
}

TEST_F(Items, FireTheirTargetsOnceEvenWhenRefusedAndMayBeRemovedByThem) {
    Lay(Deathmatch(), CLASS_ZV, {},
        Room()
            .Add(Entity("item_health").At({0, 0, 20}).Key("message", "Not hungry"))
            .Add(Entity("item_quad").At({100, 0, 20}).Key("targetname", "self").Key("killtarget", "self")));
    Visit(0);
    // The player needs no health, so both touches are refused. The first still fires the message,
    // and the second must not repeat it.
    Visit(0);
    EXPECT_THAT(CenterTextsTo(player), Contains("Not hungry").Times(1));

    // Looked up before the touch, since the entity is removed by it and could not be found by name
    // afterwards.
    const edict_t* quad = Named("self");
    Visit(1);
    EXPECT_EQ(Held(ITEM_QUAD), 1);
    EXPECT_FALSE(quad->inuse);
    // The item is removed by its own killtarget in the middle of the pickup. Whatever the pickup
    // does after that must not write to the freed entity, or an item or a flag would be left in
    // it.
    EXPECT_EQ(quad->item, nullptr);
    EXPECT_EQ(quad->spawnflags, 0);
}

TEST_F(Items, AreReplacedOrRemovedByTheServersOptions) {
    // The items are named by their number in this list, and each case gives what is left in the
    // same order, so a removed item has no entry. DYXFLAG_FORCE_AXE leaves five of the eight, and
    // DYXFLAG_FULLY_LOADED just the key.
    const std::vector<const char*> PLACED = {"weapon_shotgun",    "weapon_bfg",  "item_armor_shard", "item_quad",
                                             "item_health_small", "item_health", "ammo_cells",       "key_pass"};
    // What lies there in the end, by a telling part of its model.
    const std::pair<Mode, std::vector<std::string>> CASES[] = {
        {Deathmatch().With("dyxflags", DYXFLAG_FORCE_AXE),
         {"g_ulk3discharger", "ulk3powerups/quad", "ulk3health/small", "ulk3ammo/cellsS", "keys/pass"}},
        {Deathmatch().With("dyxflags", DYXFLAG_FORCE_ZODIZ),
         {"g_ulk2shotg", "g_ulk2gdbg", "ulk2armor/helmet", "ulk2powerups/quad", "ulk2health/small", "ulk2health/medium",
          "ulk2ammo/plasmaS", "keys/pass"}},
        {Deathmatch().With("dyxflags", DYXFLAG_FORCE_DIVAR).With("dmflags", DMFLAG_NO_ITEMS | DMFLAG_NO_ARMOR),
         {"g_ulk1machineg", "g_ulk1gatlingg", "ulk1health/small", "ulk1health/medium", "ulk1ammo/petrolS",
          "keys/pass"}},
        {Deathmatch().With("dyxflags", DYXFLAG_FORCED_CLASS_ANY).With("dmflags", DMFLAG_INFINITE_AMMO),
         {"g_ulk3discharger", "ulk3powerups/quad", "ulk3health/small", "keys/pass"}},
        {Deathmatch().With("dyxflags", DYXFLAG_FULLY_LOADED), {"keys/pass"}},
    };
    for (const auto& [mode, expected] : CASES) {
        Lay(mode, CLASS_ZV, PLACED);
        std::vector<std::string> models;
        for (size_t i = 0; i < PLACED.size(); i++) {
            const std::string name = std::to_string(i);
            // A replacement keeps the targetname, so it is found under the number of the item it
            // stands in for, and a removed item adds nothing.
            for (const edict_t* item : EntitiesNamed(name.c_str())) {
                models.push_back(ModelName(item->s.modelindex));
            }
        }
        std::vector<Matcher<std::string>> matchers;
        for (const std::string& part : expected) {
            // The slash closes the folder name, so that a part cannot match the beginning of a
            // longer one.
            matchers.push_back(HasSubstr(part + "/"));
        }
        EXPECT_THAT(models, ElementsAreArray(matchers));
    }
}

// Each health item goes to the first forced class of its own list, and no further.
TEST_F(Items, HealthGoesWhereTheFirstOfItsForcedClassesSendsIt) {
    // The six columns of CASES below follow this order. The pairs show which class comes first:
    // item_ulk1_healthS gives D_S with axe and zodiz forced, but ZW_M with axe and divar, so its
    // list runs zodiz, axe, divar.
    const dyxflags_t FORCED[] = {
        DYXFLAG_FORCE_AXE,
        DYXFLAG_FORCE_ZODIZ,
        DYXFLAG_FORCE_DIVAR,
        DYXFLAG_FORCE_AXE | DYXFLAG_FORCE_ZODIZ,
        DYXFLAG_FORCE_AXE | DYXFLAG_FORCE_DIVAR,
        DYXFLAG_FORCE_ZODIZ | DYXFLAG_FORCE_DIVAR,
    };
    // By a telling part of the model that lies there under each of the above.
    const std::string GONE, W_S = "ulk1health/small", W_M = "ulk1health/medium", W_L = "ulk1health/large",
                            W_MEGA = "ulk1powerups/megahealth", D_S = "ulk2health/small", D_M = "ulk2health/medium",
                            D_L = "ulk2health/large", D_MEGA = "ulk2powerups/megasphere", ZW_M = "ulk3health/small",
                            ZW_L = "ulk3health/large", ZW_MEGA = "ulk3powerups/megahealth";
    // clang-format off
    const std::pair<const char*, std::array<std::string, 6>> CASES[] = {
        {"item_health",          {ZW_M,    D_M,    W_M,    ZW_M,    ZW_M,    D_M}},
        {"item_health_small",    {GONE,    D_S,    W_S,    GONE,    GONE,    D_S}},
        {"item_health_large",    {ZW_L,    D_L,    W_L,    ZW_L,    ZW_L,    D_L}},
        {"item_health_mega",     {ZW_MEGA, D_MEGA, W_MEGA, ZW_MEGA, ZW_MEGA, D_MEGA}},
        {"item_ulk3_healthS",    {ZW_M,    D_M,    W_M,    D_M,     W_M,     D_M}},
        {"item_ulk3_healthL",    {ZW_L,    D_L,    W_L,    D_L,     W_L,     D_L}},
        {"item_ulk3_megahealth", {ZW_MEGA, D_MEGA, W_MEGA, D_MEGA,  W_MEGA,  D_MEGA}},
        {"item_ulk2_healthM",    {ZW_M,    D_M,    W_M,    ZW_M,    ZW_M,    W_M}},
        {"item_ulk2_healthS",    {GONE,    D_S,    W_S,    GONE,    GONE,    W_S}},
        {"item_ulk2_healthL",    {ZW_L,    D_L,    W_L,    ZW_L,    ZW_L,    W_L}},
        {"item_ulk2_megahealth", {ZW_MEGA, D_MEGA, W_MEGA, ZW_MEGA, ZW_MEGA, W_MEGA}},
        {"item_ulk1_healthS",    {ZW_M,    D_S,    W_S,    D_S,     ZW_M,    D_S}},
        {"item_ulk1_healthM",    {ZW_M,    D_M,    W_M,    D_M,     ZW_M,    D_M}},
        {"item_ulk1_healthL",    {ZW_L,    D_L,    W_L,    D_L,     ZW_L,    D_L}},
        {"item_ulk1_megahealth", {ZW_MEGA, D_MEGA, W_MEGA, D_MEGA,  ZW_MEGA, D_MEGA}},
    };
    // clang-format on
    for (size_t forced = 0; forced < std::size(FORCED); forced++) {
        Room room;
        for (size_t i = 0; i < std::size(CASES); i++) {
            // Eight to a row and 200 units apart: number 0 lies at x -700, number 7 at 700, and
            // number 8 begins the second row at y 200.
            room.Add(Entity(CASES[i].first)
                         .At({float(i % 8) * 200 - 700, float(i / 8) * 200, 20})
                         .Key("targetname", std::to_string(i)));
        }
        Start(Deathmatch().With("dyxflags", FORCED[forced]), room);
        for (size_t i = 0; i < std::size(CASES); i++) {
            const auto& [classname, expected] = CASES[i];
            SCOPED_TRACE(std::string(classname) + " under dyxflags " + std::to_string(unsigned(FORCED[forced])));
            const std::string name = std::to_string(i);
            std::vector<const edict_t*> found;
            for (const edict_t* item : EntitiesNamed(name.c_str())) {
                found.push_back(item);
            }
            // An item without a counterpart is not passed on to the second class. With axe and
            // zodiz forced, item_health_small goes to axe and is removed, although zodiz alone
            // would have given D_S.
            if (expected[forced] == GONE) {
                EXPECT_THAT(found, IsEmpty());
            } else {
                ASSERT_THAT(found, SizeIs(1));
                EXPECT_THAT(ModelName(found[0]->s.modelindex), HasSubstr(expected[forced] + "/"));
            }
        }
    }
}

TEST_F(Items, SettleOnTheFloorOrAreRemovedFromAWall) {
    Start(SinglePlayer(), Room()
                              .Add(Entity("item_quad").At({0, 0, 100}))
                              .Add(Entity("item_pack").At({100, 0, 5}))
                              .Add(Entity("weapon_blaster").At({200, 0, 20})));
    // On a floor at 0, a settled item has its origin 15 units up. The pack, placed at 5, therefore
    // starts inside the floor, which is reported before it is removed.
    EXPECT_NEAR(The("item_quad")->s.origin.z, 15, 0.2);
    EXPECT_THAT(ConsoleText(), HasSubstr("droptofloor: item_pack startsolid at (100 0 5)\n"));
    EXPECT_EQ(Count("item_pack"), 0);
}

TEST_F(Items, ASecondGatlingGunMakesAPair) {
    Lay(Deathmatch(), CLASS_BRIK, {"weapon_chaingun", "weapon_ulk1_gatlingg"});
    VisitAll(2);
    Frames(5);
    // The pair is a weapon of its own, so the count of the single gun stays at 1 while the pair is
    // in hand.
    EXPECT_EQ(Held(ITEM_ULK1_GATLINGG), 1);
    EXPECT_TRUE(IsItem(player->client->pers.weapon, ITEM_ULK1_DGATLINGG));
}

TEST_F(Items, InDeathmatchOnlyABetterWeaponIsTakenUp) {
    Lay(Deathmatch(), CLASS_ZW, {"weapon_ulk3_rocketl", "weapon_ulk3_hnailg", "weapon_ulk3_discharger"});
    // The order matters: weapon_ulk3_hnailg is found with the rocket launcher in hand and must not
    // replace it, while the discharger after it does. Five frames leave time for a change of
    // weapon.
    for (const auto& [index, in_hand] :
         {std::pair{0, ITEM_ULK3_ROCKETL}, {1, ITEM_ULK3_ROCKETL}, {2, ITEM_ULK3_DISCHARGER}}) {
        Visit(index);
        Frames(5);
        EXPECT_EQ(ItemIndex(player->client->pers.weapon), in_hand);
    }
}

TEST_F(Items, PowerupsAreSavedOnlyByTheHostGenerationAndAddUp) {
    Lay(SinglePlayer().Set("skill", 1), CLASS_ZV, {"item_quad", "item_quad", "item_quad"});
    VisitAll(3);
    // Two is as many as he can carry at this skill, so the third quad is not taken.
    EXPECT_EQ(Held(ITEM_QUAD), 2);
    Command(player, "use Quad Damage");
    // Used again in the same frame, so the times add up to exactly 300 + 300 frames.
    Command(player, "use Quad Damage");
    EXPECT_EQ(player->client->quad_framenum, level.framenum + 600);

    Lay(SinglePlayer().Set("invis_time", 45), CLASS_ZW, {"item_ulk2_invis"});
    Visit(0);
    // CLASS_ZW does not store it: the 45 seconds, 450 frames, already run from the touch. The
    // tolerance of 1 allows for the frame of the visit.
    EXPECT_NEAR(player->client->invis_framenum, level.framenum + 450, 1);
}

TEST_F(Items, ADeadPlayersQuadRunsOnForTheHostGenerationOnly) {
    Lay(Deathmatch(), CLASS_ZV, {});
    edict_t* axe = JoinAt({300, 0, 24}, CLASS_ZW);
    const auto frames_from_dropped_quad = [&](edict_t* finder) {
        edict_t* quad = Drop_Item(World(), &itemlist[ITEM_QUAD]);
        quad->spawnflags |= ITEMSPAWN_DROPPED_BY_PLAYER;
        // 5.05 seconds are 50.5 frames, which are cut to 50. The half frame keeps a small rounding
        // error from making it 49.
        quad->nextthink = level.time + 5.05f;
        Touch_Item(quad, finder, NO_PLANE, NO_SURFACE);
        return finder->client->quad_framenum - float(level.framenum);
    };
    EXPECT_EQ(frames_from_dropped_quad(player), 50);
    // The same dropped quad gives CLASS_ZW a full 300 frames, whatever was left of it.
    EXPECT_EQ(frames_from_dropped_quad(axe), 300);

    Held(ITEM_QUAD) = 1;
    Command(player, "use Quad Damage");
    // A quad from the inventory adds its 300 frames to the 50 still running from the dropped one.
    EXPECT_EQ(player->client->quad_framenum, level.framenum + 350);
}

TEST_F(Items, AMegaHealthIsGoneOutsideDeathmatchOnceItHasWornOff) {
    Lay(SinglePlayer(), CLASS_ZV, {"item_health_mega"});
    Visit(0);
    const edict_t* mega = Named("0");
    EXPECT_FALSE(Shows(mega));
    // Takes away the surplus that would otherwise wear off point by point, so the item is done as
    // soon as the first 50 frames are over. Until then it is hidden but still in use.
    player->health = 100;
    EXPECT_NEAR(FramesUntil([&] { return !mega->inuse; }), 50, 1);
}

TEST_F(Items, AdrenalineIsHandedOutOnceInCooperativePlay) {
    Lay(Coop(), CLASS_ZV, {"item_adrenaline"});
    player->health = 50;
    Visit(0);
    // The maximum goes up by one and health is filled to the new maximum. The second visit must do
    // neither, and the item stays for others.
    EXPECT_EQ(player->max_health, 101);
    EXPECT_EQ(player->health, 101);
    player->health = 50;
    Visit(0);
    EXPECT_EQ(player->max_health, 101);
    EXPECT_EQ(player->health, 50);
    EXPECT_TRUE(Shows(Named("0")));
}

TEST_F(Items, TheBerserkPackIsUsedUpAndHandedOutOnceInCooperativePlay) {
    Lay(Coop(), CLASS_HASK, {"item_adrenaline"});
    player->health = 10;
    Visit(0);
    Frames(10);
    EXPECT_EQ(player->health, 100);
    EXPECT_TRUE(player->flags & ENTFLAG_BERSERK);
    EXPECT_TRUE(IsItem(player->client->pers.weapon, ITEM_ULK2_FISTS));

    player->health = 10;
    // The pack worked at the first touch and left nothing to use, so neither the command nor a
    // second visit may heal him.
    Command(player, "use Berserk");
    Visit(0);
    EXPECT_EQ(player->health, 10);
    EXPECT_TRUE(Shows(Named("0")));
}

TEST_F(Items, OnlyAPowerCubeCanWaitForATriggerOrBeOutOfReach) {
    // All three share the name that the trigger fires after 2 seconds. Flag 1 makes a cube wait
    // for it, and 3 also keeps the cube from being taken. On key_pass the flag is reported and has
    // no effect, as the key can be taken at once.
    const auto flagged = [](const char* classname, float x, int flags) {
        return Entity(classname).At({x, 0, 20}).Key("spawnflags", flags).Key("targetname", "late");
    };
    Room room;
    room.Add(flagged("key_pass", 0, 1)).Add(flagged("key_power_cube", 100, 1)).Add(flagged("key_power_cube", 200, 3));
    room.Add(Entity("trigger_always").Key("target", "late").Key("delay", 2));
    Lay(SinglePlayer(), CLASS_ZV, {}, room);
    EXPECT_THAT(ConsoleText(), HasSubstr("key_pass at (0 0 20) has invalid spawnflags set\n"));
    VisitAll(3);
    EXPECT_EQ(Held(ITEM_KEY_PASS), 1);
    EXPECT_EQ(Held(ITEM_KEY_POWER_CUBE), 0);

    // Lets the 2 seconds pass. The cube at x 100 can now be taken, while the one at 200 has
    // appeared but is a solid box, so it is the one left for the last check.
    Frames(20);
    VisitAll(3);
    EXPECT_EQ(Held(ITEM_KEY_POWER_CUBE), 1);
    EXPECT_EQ(The("key_power_cube")->solid, SOLID_BBOX);
}

TEST_F(Items, ThatStayInCooperativePlayServeEachPlayerOnce) {
    Lay(Coop(), CLASS_ZW, {"item_pack", "weapon_railgun", "key_power_cube", "key_power_cube", "key_pass"});
    VisitAll(5);
    // The second round must not count again what has served him: the two cubes make 2, not 4.
    VisitAll(5);
    EXPECT_EQ(Held(ITEM_SHELLS), 40);
    EXPECT_EQ(Held(ITEM_ULK3_DISCHARGER), 1);
    EXPECT_EQ(Held(ITEM_KEY_POWER_CUBE), 2);
    EXPECT_EQ(Held(ITEM_KEY_PASS), 1);

    // Held and VisitAll now act for the newcomer, who finds the items still there although the
    // first player has had them. He starts 100 units beside AWAY, where the first one stands.
    player = JoinAt(AWAY + vec3_t{100, 0, 0});
    VisitAll(5);
    EXPECT_EQ(Held(ITEM_RAILGUN), 1);
    EXPECT_EQ(Held(ITEM_KEY_POWER_CUBE), 2);
    EXPECT_EQ(Command(player, "drop Security Pass"), "Item is not dropable.\n");

    // What he has brought from another map can be handed on.
    Held(ITEM_KEY_RED_KEY) = 2;
    Command(player, "drop Red Key");
    Command(player, "drop Red Key");
    EXPECT_EQ(Count("key_red_key"), 2);
}

TEST_F(Items, TheMegaSphereFillsHealthAndArmourAndLeavesNoEntity) {
    const struct {
        Mode mode;
        int health, armor;
    } CASES[] = {
        {Deathmatch(), 200, 200},
        {Deathmatch().Set("old_guys_allow_armor_stacking", 1).Set("ulk2_soul_health", 280), 280, 266},
        {Deathmatch().Set("old_guys_allow_armor_stacking", 1).With("dmflags", DMFLAG_NO_ARMOR), 200, 0},
    };
    // With stacking, the 100 of ITEM_ULK2_ARMOR_G already worn are credited as 66 on top of the
    // 200 of the sphere, which makes 266; without stacking they add nothing. Under DMFLAG_NO_ARMOR
    // health is filled and armour is not.
    for (const auto& [mode, health, armor] : CASES) {
        Lay(mode, CLASS_HASK, {"item_ulk2_soulsphere"});
        Held(ITEM_ULK2_ARMOR_G) = 100;
        Visit(0);
        EXPECT_EQ(player->health, health);
        EXPECT_EQ(Held(ITEM_ULK2_ARMOR_B), armor);
        // Giving out the armour must not leave an armour item behind in the world.
        EXPECT_EQ(Count("item_armor_body"), 0);
    }
}

TEST_F(Items, PowerArmourNeedsCellsAndStaysOnWhenASecondKindIsFound) {
    Lay(Deathmatch(), CLASS_ZV, {"item_power_screen", "item_power_shield"});
    Visit(0);
    EXPECT_THAT(TextTo(player), HasSubstr("No cells for power armor.\n"));
    // Given after the first pickup, which has to report that there are no cells; with them, the
    // screen can be turned on.
    Held(ITEM_CELLS) = 10;
    Command(player, "use Power Screen");
    Visit(1);
    // Finding the shield changes the kind without turning the armour off. Dropping it does turn it
    // off, although he still has the screen.
    EXPECT_EQ(PowerArmorType(player), POWERARMORKIND_SHIELD);
    Command(player, "drop Power Shield");
    EXPECT_EQ(PowerArmorType(player), POWERARMORKIND_NONE);
}

TEST_F(Items, DroppedOnesHoldWhatWasDroppedAndNeverComeBack) {
    Lay(Deathmatch(), CLASS_ZV, {});
    // Thirteen shells go out as a box of 10 and then a box of 3, which is why the second box gives
    // back 3.
    Held(ITEM_SHELLS) = 13;
    Command(player, "drop Shells");
    Command(player, "drop Shells");
    const std::vector<edict_t*> boxes = FindAll("ammo_shells");
    ASSERT_THAT(boxes, SizeIs(2));
    Frames(15);
    EXPECT_EQ(Held(ITEM_SHELLS), 0);

    Touch_Item(boxes[1], player, NO_PLANE, NO_SURFACE);
    EXPECT_EQ(Held(ITEM_SHELLS), 3);
    EXPECT_FALSE(boxes[1]->inuse);
    // With the 15 frames already run, the untouched box lies there for 300 frames before it is
    // removed.
    EXPECT_EQ(FramesUntil([&] { return !boxes[0]->inuse; }), 285);
}

}  // namespace
