#include <set>

#include "generations/p_dyxcam.h"
#include "player/g_combat.h"
#include "player/p_arsenal.h"
#include "tests/player/range_test.h"

namespace {

using namespace testing;

constexpr vec3_t AT_ARMS_LENGTH = {50, 0, 40};

struct points_t {
    int least, most = least;
};

// What four seconds on the trigger do at arm's length.
struct weapon_case_t {
    item_id_t weapon;
    int hits, ammo;
    points_t single, deathmatch;
    const char* obituary;
};

const weapon_case_t WEAPONS[] = {
    {ITEM_BLASTER, 8, 0, {10}, {15}, "was blasted by Player1"},
    {ITEM_SHOTGUN, 4 * 12, 4, {4}, {4}, "was gunned down by Player1"},
    {ITEM_SUPERSHOTGUN, 4 * 20, 8, {6}, {6}, "was blown away by Player1's super shotgun"},
    {ITEM_MACHINEGUN, 40, 40, {8}, {8}, "was machinegunned by Player1"},
    {ITEM_CHAINGUN, 107, 107, {8}, {6}, "was cut in half by Player1's chaingun"},
    {ITEM_GRENADES, 2, 2, {113, 117}, {113, 117}, "caught Player1's handgrenade"},
    {ITEM_GRENADELAUNCHER, 4, 4, {108, 112}, {108, 112}, "was popped by Player1's grenade"},
    {ITEM_ROCKETLAUNCHER, 5, 5, {100, 120}, {100, 120}, "ate Player1's rocket"},
    {ITEM_HYPERBLASTER, 40, 40, {20}, {15}, "was melted by Player1's hyperblaster"},
    {ITEM_RAILGUN, 3, 3, {150}, {100}, "was railed by Player1"},
    {ITEM_BFG, 2 * 2, 100, {200, 385}, {130, 200}, "was disintegrated by Player1's BFG blast"},

    {ITEM_ULK3_AXE, 7, 0, {20}, {20}, "was axe-murdered by Player1"},
    {ITEM_ULK3_SHOTG, 8 * 5, 8, {5}, {4}, "chewed on Player1's boomstick"},
    {ITEM_ULK3_DBSHOTG, 6 * 20, 12, {5}, {4}, "ate 2 loads of Player1's buckshot"},
    {ITEM_ULK3_NAILG, 40, 40, {10}, {6}, "was nailed by Player1"},
    {ITEM_ULK3_HNAILG, 40, 80, {20}, {9}, "was punctured by Player1"},
    {ITEM_ULK3_GRENL, 7, 7, {93, 97}, {93, 97}, "eats Player1's pineapple"},
    {ITEM_ULK3_ROCKETL, 5, 5, {70, 90}, {70, 90}, "rides Player1's rocket"},
    {ITEM_ULK3_DISCHARGER, 40, 40, {22}, {22}, "accepts Player1's shaft"},

    {ITEM_ULK2_FISTS, 5, 0, {15}, {12}, "was knocked out by Player1's Mighty Punch"},
    {ITEM_ULK2_SAW, 40, 0, {12}, {10}, "was sawed in half by Player1"},
    {ITEM_ULK2_PISTOL, 7, 7, {18}, {16}, "was laid to rest by Player1's little pistol"},
    {ITEM_ULK2_SHOTG, 4 * 8, 4, {10}, {10}, "ate lead from Player1's shotgun"},
    {ITEM_ULK2_DSHOTG, 3 * 12, 6, {15}, {14}, "ate  truckloads of Player1's buckshot"},
    {ITEM_ULK2_CHAING, 40, 40, {8}, {8}, "was punctured by Player1's mini gun"},
    {ITEM_ULK2_ROCKETL, 6, 6, {70, 130}, {70, 130}, "was doomed by Player1's rocket"},
    {ITEM_ULK2_PLASMAG, 40, 40, {25}, {22}, "was plasmatized by Player1"},
    {ITEM_ULK2_GDBG, 3 * 2, 120, {200, 365}, {180, 200}, "was disintegrated by the blast of Player1's Goddamn Big Gun"},
    {ITEM_RAYGUN, 7, 0, {23}, {23}, "was grappled to death by Player1"},

    {ITEM_ULK1_KNIFE, 6, 0, {20}, {20}, "was ripped apart by Player1's Knife"},
    {ITEM_ULK1_PISTOL, 7, 7, {20}, {16}, "was brought down by Player1's Pea Shooter"},
    {ITEM_ULK1_MACHINEG, 40, 40, {6}, {5}, "was tickled to death by Player1's Machine Pistol"},
    {ITEM_ULK1_GATLINGG, 40, 80, {8}, {8}, "was cut in half by Player1's Gatling Gun"},
    {ITEM_ULK1_DGATLINGG, 40 * 2, 160, {10}, {10}, "was cut to pieces by Player1's Dual Gatling Guns"},
    {ITEM_ULK1_BAZOOKA, 4, 4, {115, 135}, {100, 120}, "was blown apart by Player1's rusty old rocket"},
    {ITEM_ULK1_FLAMET, 40, 40, {12}, {10}, "was burnt to a crisp by Player1's gib toaster"},
};

class EveryWeapon : public RangeTest, public WithParamInterface<weapon_case_t> {
protected:
    // One frame on the trigger; a hand grenade must be let go once its pin is out.
    void PullTrigger(edict_t* player) {
        const bool lets_go = GetParam().weapon == ITEM_GRENADES && player->client->weaponstate == WEAPON_FIRING;
        Input(player, {.attack = !lets_go});
        Frames();
    }

    void ExpectVolley(const Mode& mode, points_t points) {
        const weapon_case_t& row = GetParam();
        Start(mode);
        edict_t* player = Shooter(row.weapon);
        const edict_t* dummy = Dummy(AT_ARMS_LENGTH);
        const int& ammo = player->client->pers.inventory[player->client->ammo_index];
        const int ammo_before = ammo;

        for (int frame = 0; frame < 40; frame++) {
            PullTrigger(player);
        }
        player->client->pers.weapon = nullptr;
        Frames(3);  // for what is still in the air

        EXPECT_EQ(ammo_before - ammo, row.ammo);
        EXPECT_THAT(Hits(dummy), AllOf(SizeIs(row.hits), Each(AllOf(Ge(points.least), Le(points.most)))));
    }
};

TEST_P(EveryWeapon, HasItsRateAndDamage) {
    ExpectVolley(SinglePlayer(), GetParam().single);
    ExpectVolley(Deathmatch(), GetParam().deathmatch);
}

TEST_P(EveryWeapon, IsNamedInTheObituary) {
    Start(Deathmatch());
    edict_t* player = Shooter(GetParam().weapon);
    edict_t* victim = JoinAt({50, 0, 24});
    victim->health = 6;
    for (int frame = 0; frame < 20 && !victim->deadflag; frame++) {
        PullTrigger(player);
    }
    EXPECT_THAT(TextTo(victim), HasSubstr(std::string("Player2 ") + GetParam().obituary + "\n"));
}

TEST_P(EveryWeapon, ComesToRestHoweverLongItWasFired) {
    Start(Deathmatch());
    edict_t* player = Shooter(GetParam().weapon, 5000);
    for (int frames = 1; frames <= 20; frames++) {
        Fire(player, frames);
        FramesUntil([&] { return player->client->weaponstate == WEAPON_READY; }, 30);
        EXPECT_EQ(player->client->weapon_sound, 0);
    }
    EXPECT_TRUE(IsItem(player->client->pers.weapon, GetParam().weapon));
}

INSTANTIATE_TEST_SUITE_P(, EveryWeapon, ValuesIn(WEAPONS),
                         [](const auto& row) { return std::string(itemlist[row.param.weapon].classname); });

class Weapons : public RangeTest {};

TEST_F(Weapons, TheQuadStrengthensAllButGeneration2) {
    const std::pair<item_id_t, int> CASES[] = {
        {ITEM_RAILGUN, 600}, {ITEM_ULK3_NAILG, 40}, {ITEM_ULK1_PISTOL, 80}, {ITEM_ULK2_PISTOL, 18}, {ITEM_RAYGUN, 23},
    };
    for (const auto& [weapon, damage] : CASES) {
        Start(SinglePlayer());
        edict_t* player = Shooter(weapon);
        const edict_t* dummy = Dummy(AT_ARMS_LENGTH);
        player->client->quad_framenum = 1000;
        Fire(player, 1);
        Frames(2);
        EXPECT_THAT(Hits(dummy), ElementsAre(damage)) << itemlist[weapon].classname;
        EXPECT_EQ(Heard("items/damage3.wav"), weapon != ITEM_ULK1_PISTOL);
    }
}

TEST_F(Weapons, BerserkFistsHitFifteenTimesAsHard) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_ULK2_FISTS);
    const edict_t* dummy = Dummy(AT_ARMS_LENGTH);
    player->flags |= ENTFLAG_BERSERK;
    Fire(player, 4);
    EXPECT_THAT(Hits(dummy), ElementsAre(225));
}

TEST_F(Weapons, HasteDoublesTheRateOfAllButTheAxeAndTheSpikers) {
    const std::pair<item_id_t, int> CASES[] = {
        {ITEM_MACHINEGUN, 19},    {ITEM_ULK3_DISCHARGER, 19}, {ITEM_ULK2_CHAING, 19},
        {ITEM_ULK1_MACHINEG, 19}, {ITEM_ULK3_NAILG, 10},
    };
    for (const auto& [weapon, shots] : CASES) {
        Start(CaptureTheFlag().With("dmflags", DMFLAG_NO_TECHS));
        edict_t* player = Shooter(weapon, 100);
        player->flags |= ENTFLAG_TECH_HASTE;
        Inventory(player, ITEM_TECH_HASTE) = 1;
        Fire(player, 10);
        EXPECT_EQ(100 - Inventory(player, AmmoOf(&itemlist[weapon])), shots) << itemlist[weapon].classname;
    }
}

TEST_F(Weapons, EachGenerationChangesAtItsOwnPace) {
    const struct {
        item_id_t from, to;
        int frames;
    } CASES[] = {
        {ITEM_BLASTER, ITEM_SHOTGUN, 12},
        {ITEM_ULK3_AXE, ITEM_ULK3_NAILG, 3},
        {ITEM_ULK2_FISTS, ITEM_ULK2_SAW, 9},
        {ITEM_ULK1_KNIFE, ITEM_ULK1_BAZOOKA, 3},
    };
    for (const auto& [from, to, frames] : CASES) {
        Start(SinglePlayer());
        edict_t* player = Shooter(from);
        const int start = level.framenum;
        Arm(player, to);
        EXPECT_EQ(level.framenum - start, frames) << itemlist[to].classname;
        EXPECT_EQ(ModelName(player->client->ps.gunindex), itemlist[to].view_model);
        EXPECT_EQ(player->s.skinnum >> 8, itemlist[to].weapmodel);
    }
}

TEST_F(Weapons, FallBackInTheOrderOfTheirClass) {
    // With a full arsenal, each weapon in turn is taken away.
    const std::pair<player_class_t, std::vector<item_id_t>> ORDERS[] = {
        {CLASS_BRIK, {ITEM_ULK1_BAZOOKA, ITEM_ULK1_FLAMET, ITEM_ULK1_DGATLINGG, ITEM_ULK1_PISTOL, ITEM_ULK1_KNIFE}},
        {CLASS_HASK,
         {ITEM_ULK2_DSHOTG, ITEM_ULK2_ROCKETL, ITEM_ULK2_GDBG, ITEM_ULK2_PLASMAG, ITEM_ULK2_CHAING, ITEM_ULK2_SHOTG,
          ITEM_ULK2_PISTOL, ITEM_ULK2_SAW, ITEM_ULK2_FISTS}},
        {CLASS_ZW,
         {ITEM_ULK3_DISCHARGER, ITEM_ULK3_HNAILG, ITEM_ULK3_DBSHOTG, ITEM_ULK3_NAILG, ITEM_ULK3_SHOTG, ITEM_ULK3_AXE}},
        {CLASS_ZV,
         {ITEM_RAILGUN, ITEM_HYPERBLASTER, ITEM_CHAINGUN, ITEM_MACHINEGUN, ITEM_SUPERSHOTGUN, ITEM_SHOTGUN,
          ITEM_BLASTER}},
    };
    for (const auto& [player_class, order] : ORDERS) {
        Start(SinglePlayer());
        edict_t* player = Join(player_class);
        std::fill_n(player->client->pers.inventory + 1, ITEM_COUNT - 1, 41);
        for (const item_id_t weapon : order) {
            NoAmmoWeaponChange(player);
            EXPECT_STREQ(player->client->newweapon->classname, itemlist[weapon].classname);
            Inventory(player, weapon) = 0;
        }
    }
}

TEST_F(Weapons, RunDryAndArePutAway) {
    const struct {
        player_class_t player_class;
        item_id_t weapon;
        int ammo, hits;
        item_id_t then;
    } CASES[] = {
        {CLASS_BRIK, ITEM_ULK1_GATLINGG, 3, 2, ITEM_ULK1_KNIFE},  // the last burst is paid in part
        {CLASS_BRIK, ITEM_ULK1_DGATLINGG, 1, 2, ITEM_ULK1_KNIFE},
        {CLASS_HASK, ITEM_ULK2_CHAING, 3, 3, ITEM_ULK2_FISTS},
        {CLASS_ZV, ITEM_CHAINGUN, 5, 5, ITEM_BLASTER},
        {CLASS_ZV, ITEM_ULK2_PISTOL, 1, 1, ITEM_BLASTER},
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(itemlist[row.weapon].classname);
        Start(SinglePlayer());
        edict_t* player = JoinAt(STAND, row.player_class);
        Arm(player, row.weapon, row.ammo);
        const edict_t* dummy = Dummy(AT_ARMS_LENGTH);
        Input(player, {.attack = true});
        FramesUntil([&] { return IsItem(player->client->pers.weapon, row.then); }, 50);
        EXPECT_THAT(Hits(dummy), SizeIs(row.hits));
        EXPECT_EQ(Inventory(player, ITEM_BULLETS), 0);
    }
}

TEST_F(Weapons, OfGeneration1ComeToRestFromBeyondTheirLastFrame) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_ULK1_PISTOL);
    Fire(player, 1);
    player->client->ps.gunframe = 6;
    Frames();
    EXPECT_EQ(player->client->weaponstate, WEAPON_READY);
}

TEST_F(Weapons, RefuseToBeChosenOrDroppedWithAReason) {
    Start(Deathmatch());
    edict_t* player = Shooter(ITEM_RAILGUN);
    Inventory(player, ITEM_ULK3_HNAILG) = 1;
    Inventory(player, ITEM_BULLETS) = 0;
    EXPECT_EQ(Command(player, "use Heavy Spiker"), "No Nails for Heavy Spiker.\n");
    Inventory(player, ITEM_BULLETS) = 1;
    EXPECT_EQ(Command(player, "use Heavy Spiker"), "Not enough Bullets for Heavy Spiker.\n");
    EXPECT_EQ(Command(player, "drop Railgun"), "Can't drop current weapon\n");
    EXPECT_EQ(Command(player, "drop Heavy Spiker"), "");
    EXPECT_EQ(Count("weapon_ulk3_hnailg"), 1);
    EXPECT_EQ(Inventory(player, ITEM_ULK3_HNAILG), 0);
}

TEST_F(Weapons, TheMachinegunClimbsOutsideDeathmatch) {
    for (const auto& [mode, highest] : {std::pair{SinglePlayer(), 38 + 300 * 0.24f}, {Deathmatch(), 38.0f}}) {
        Start(mode, Room().Box({300, -500, 0}, {310, 500, 500}));
        Fire(Shooter(ITEM_MACHINEGUN), 12);
        EXPECT_NEAR(TempEntities(TE_GUNSHOT).back().fields[2].vector.z, highest, 25);
    }
}

TEST_F(Weapons, ThePlasmaRifleCoolsDownOnceLetGo) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_ULK2_PLASMAG, 100);
    Fire(player, 2);
    Frames();
    Fire(player, 7);
    EXPECT_EQ(Inventory(player, ITEM_CELLS), 98);
    Fire(player, 1);
    EXPECT_EQ(Inventory(player, ITEM_CELLS), 97);
}

TEST_F(Weapons, Generation2SwingsWhileRunningAndThenSettles) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_ULK2_PISTOL);
    Input(player, {.forward = 200});
    FramesUntil([&] { return player->client->ps.gunframe == 22; }, 20);
    Frames();
    EXPECT_EQ(player->client->ps.gunframe, 11);

    Input(player, {});
    FramesUntil([&] { return player->client->ps.gunframe == 9; }, 12);
    Frames(5);
    EXPECT_EQ(player->client->ps.gunframe, 8);
}

TEST_F(Weapons, TheDischargerEmptiesItselfIntoWater) {
    Start(SinglePlayer(), Room().Box({-500, -500, 0}, {500, 500, 200}, "water"));
    edict_t* player = Shooter(ITEM_ULK3_DISCHARGER, 10);
    player->flags &= ~ENTFLAG_GODMODE;
    player->health = 1000;
    edict_t* wet = Dummy(player->s.origin + vec3_t{-100, 0, 0});
    edict_t* distant = Dummy(player->s.origin + vec3_t{0, 180, 0});
    const edict_t* dry = Dummy(player->s.origin + vec3_t{100, 0, 0});
    wet->waterlevel = distant->waterlevel = 1;

    Fire(player, 1);
    EXPECT_THAT(Hits(wet), ElementsAre(AnyOf(299, 300)));
    EXPECT_THAT(Hits(distant), IsEmpty());
    EXPECT_THAT(Hits(dry), IsEmpty());
    EXPECT_EQ(player->health, 1000 - 174);
    EXPECT_EQ(Inventory(player, ITEM_CELLS), 0);
}

TEST_F(Weapons, AnEmptyGeneration2WeaponClicksAtMostOnceASecond) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_ULK2_PISTOL, 0);
    gclient_t* client = player->client;
    Forget();
    std::vector<int> clicks;
    for (int press = 0; press < 3; press++) {
        Fire(player, 1);
        clicks.push_back(TimesHeard("weapons/noammo.wav"));
        // Straight back to the empty pistol, which takes a little under a second.
        client->newweapon = &itemlist[ITEM_ULK2_PISTOL];
        FramesUntil([&] { return !client->newweapon && client->weaponstate == WEAPON_READY; });
    }
    EXPECT_THAT(clicks, ElementsAre(1, 1, 2));
}

TEST_F(Weapons, TheSpikersFireOnEveryFrameAndSayWhenTheyStop) {
    const struct {
        item_id_t weapon;
        float even_side, odd_side;
        const char* end_sound;
    } CASES[] = {
        {ITEM_ULK3_NAILG, 8, 2, "ulk3weapons/nails/r_end.wav"},
        {ITEM_ULK3_HNAILG, 7, 7, "ulk3weapons/nails/s_end.wav"},
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(itemlist[row.weapon].classname);
        Start(SinglePlayer());
        edict_t* player = Shooter(row.weapon);
        Input(player, {.attack = true});

        // Facing along +x, a muzzle to the right lies at a negative y.
        std::vector<float> sides;
        std::set<const edict_t*> seen;
        for (int frame = 0; frame < 10; frame++) {
            Frames();
            for (const edict_t* nail : FindAll("nail")) {
                if (seen.insert(nail).second) {
                    sides.push_back(-nail->s.origin.y);
                }
            }
        }
        const float e = row.even_side, o = row.odd_side;
        EXPECT_THAT(sides, ElementsAre(e, o, e, o, e, o, e, o, e, o));
        EXPECT_FALSE(Heard(row.end_sound));

        Input(player, {});
        Frames(3);
        EXPECT_EQ(TimesHeard(row.end_sound), 1);
        EXPECT_EQ(player->client->ps.gunframe, 5);
        EXPECT_EQ(player->client->weaponstate, WEAPON_READY);
    }
}

TEST_F(Weapons, TheDischargerCracklesOnceInSixFramesAndStartsAnewWhenPressedAgain) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_ULK3_DISCHARGER);
    Forget();
    Input(player, {.attack = true});
    std::vector<int> crackles;
    for (int frame = 0; frame < 30; frame++) {
        const int before = TimesHeard("ulk3weapons/lightning/lhit.wav");
        Frames();
        if (TimesHeard("ulk3weapons/lightning/lhit.wav") > before) {
            crackles.push_back(frame);
        }
    }
    ASSERT_GE(crackles.size(), 4u);
    EXPECT_EQ(crackles[0], 0);
    for (size_t i = 1; i < crackles.size(); i++) {
        EXPECT_THAT(crackles[i] - crackles[i - 1], AnyOf(6, 7));
    }
    EXPECT_EQ(MuzzleFlashes(player).size(), crackles.size());
    EXPECT_EQ(TimesHeard("ulk3weapons/lightning/lstart.wav"), 1);

    Input(player, {});
    Frames();
    Fire(player, 2);
    EXPECT_EQ(TimesHeard("ulk3weapons/lightning/lstart.wav"), 2);
}

TEST_F(Weapons, TheGoddamnBigGunNeedsFortyCellsAndChargesFirst) {
    for (const int cells : {39, 40}) {
        Start(SinglePlayer());
        edict_t* player = Shooter(ITEM_ULK2_GDBG, cells);
        Forget();
        Input(player, {.attack = true});
        if (cells < 40) {
            Frames(20);
            EXPECT_EQ(Count("bfg blast"), 0);
            EXPECT_FALSE(Heard("ulk2weapons/bfg.wav"));
            EXPECT_EQ(Inventory(player, ITEM_CELLS), 39);
            continue;
        }
        // The press lifts the gun frame to 28; the charge is at 29 and the ball leaves at 35.
        EXPECT_EQ(FramesUntil([&] { return Heard("ulk2weapons/bfg.wav"); }), 2);
        EXPECT_EQ(player->client->ps.gunframe, 29);
        EXPECT_EQ(FramesUntil([&] { return Find("bfg blast"); }), 6);
        EXPECT_EQ(player->client->ps.gunframe, 35);
        EXPECT_EQ(Inventory(player, ITEM_CELLS), 0);
    }
}

TEST_F(Weapons, InfiniteAmmunitionSparesAllButADischarge) {
    for (const item_id_t weapon : {ITEM_ULK3_HNAILG, ITEM_ULK3_DBSHOTG, ITEM_ULK3_DISCHARGER, ITEM_ULK2_GDBG,
                                   ITEM_ULK2_DSHOTG, ITEM_ULK1_GATLINGG, ITEM_ULK1_DGATLINGG, ITEM_ULK1_FLAMET}) {
        Start(Deathmatch().With("dmflags", DMFLAG_INFINITE_AMMO));
        edict_t* player = Shooter(weapon, 50);
        Fire(player, 20);
        EXPECT_EQ(Inventory(player, AmmoOf(&itemlist[weapon])), 50) << itemlist[weapon].classname;
    }

    Start(Deathmatch().With("dmflags", DMFLAG_INFINITE_AMMO), Room().Box({-500, -500, 0}, {500, 500, 200}, "water"));
    edict_t* player = Shooter(ITEM_ULK3_DISCHARGER, 50);
    Fire(player, 1);
    EXPECT_EQ(Inventory(player, ITEM_CELLS), 0);
}

TEST_F(Weapons, UnderWaterTheThirdGenerationNeverFallsBackOnTheDischarger) {
    Start(SinglePlayer(), Room().Box({-500, -500, 0}, {500, 500, 200}, "water"));
    edict_t* player = Shooter(ITEM_ULK3_SHOTG, 0);
    ASSERT_GE(player->waterlevel, 2);
    for (const item_id_t weapon : {ITEM_ULK3_DISCHARGER, ITEM_ULK3_HNAILG, ITEM_ULK3_NAILG}) {
        Inventory(player, weapon) = 1;
    }
    Inventory(player, ITEM_CELLS) = 50;
    Inventory(player, ITEM_BULLETS) = 1;  // too few for the Heavy Spiker
    Fire(player, 1);
    EXPECT_TRUE(IsItem(player->client->newweapon, ITEM_ULK3_NAILG));
}

TEST_F(Weapons, AHandGrenadeFliesFartherTheLongerItIsHeld) {
    Start(Deathmatch());
    edict_t* player = Shooter(ITEM_GRENADES, 5);
    edict_t* victim = JoinAt({100, 0, 24});
    Fire(player, 20);
    FramesUntil([&] { return Find("hgrenade"); }, 5);
    EXPECT_NEAR(The("hgrenade")->velocity.x, 506, 1);
    EXPECT_EQ(Inventory(player, ITEM_GRENADES), 4);
    FramesUntil([&] { return victim->deadflag; }, 30);
    EXPECT_THAT(TextTo(victim), HasSubstr("Player2 caught Player1's handgrenade\n"));
}

TEST_F(Weapons, AHandGrenadeGoesOffExactlyOnce) {
    const struct {
        const char* story;
        int held, then_waits;
    } CASES[] = {{"dies holding it", 15, 0}, {"dies just after the throw", 15, 4}, {"holds it too long", 50, 0}};
    for (const auto& [story, held, then_waits] : CASES) {
        Start(Deathmatch());
        edict_t* player = JoinAt(STAND);
        Arm(player, ITEM_GRENADES, 5);
        player->health = 10;
        Fire(player, held);
        Frames(then_waits);
        T_Damage(player, World(), World(), {}, {}, {}, 10, 0, DMGFLAG_NONE, DEATH_LAVA);
        Frames(40);
        EXPECT_THAT(TempEntities(TE_GRENADE_EXPLOSION), SizeIs(1)) << story;
    }
}

TEST_F(Weapons, AHandGrenadeThatGoesOffInTheHandLeavesItEmptyForASecond) {
    Start(Deathmatch());
    edict_t* player = JoinAt(STAND);
    player->flags |= ENTFLAG_GODMODE;
    Arm(player, ITEM_GRENADES, 5);
    gclient_t* client = player->client;
    Input(player, {.attack = true});
    FramesUntil([&] { return !TempEntities(TE_GRENADE_EXPLOSION).empty(); }, 50);
    Input(player, {});
    Frames();
    EXPECT_EQ(client->ps.gunframe, 11);
    EXPECT_NEAR(FramesUntil([&] { return client->ps.gunframe != 11; }), 9, 1);
    EXPECT_EQ(client->ps.gunframe, 16);
    EXPECT_EQ(client->weaponstate, WEAPON_READY);
    EXPECT_EQ(Inventory(player, ITEM_GRENADES), 4);

    // At rest the hand goes round its idle frames.
    int wraps = 0;
    for (int frame = 0; frame < 300; frame++) {
        const int before = client->ps.gunframe;
        Frames();
        ASSERT_GE(client->ps.gunframe, 16);
        ASSERT_LE(client->ps.gunframe, 48);
        wraps += before == 48 && client->ps.gunframe == 16;
    }
    EXPECT_GT(wraps, 0);
    EXPECT_THAT(TempEntities(TE_GRENADE_EXPLOSION), SizeIs(1));
}

TEST_F(Weapons, AFlamethrowerUnderWaterOnlyClicks) {
    Start(Deathmatch(), Room().Box({-200, -200, 0}, {200, 200, 36}, "water"));
    edict_t* player = Shooter(ITEM_ULK1_FLAMET, 50);
    ASSERT_EQ(player->waterlevel, 2);
    Fire(player, 10);
    EXPECT_EQ(Count("flame"), 0);
    EXPECT_EQ(Inventory(player, ITEM_CELLS), 50);
    EXPECT_GT(TimesHeard("weapons/noammo.wav"), 1);

    Place(player, {500, 0, 24});
    FramesUntil([&] { return player->client->weaponstate == WEAPON_READY; });
    Fire(player, 3);
    EXPECT_GT(Count("flame"), 0);
}

TEST_F(Weapons, AGoddamnBigGunBallVanishesInTheSky) {
    Start(Deathmatch(), Room().Box({300, -1024, 0}, {310, 1024, 512}, "sky"));
    edict_t* player = Shooter(ITEM_ULK2_GDBG);
    Input(player, {.attack = true});
    FramesUntil([&] { return Find("bfg blast"); }, 30);
    Input(player, {});
    FramesUntil([&] { return !Find("bfg blast"); }, 30);
    EXPECT_THAT(TempEntities(TE_BFG_BIGEXPLOSION), IsEmpty());
    EXPECT_FALSE(Heard("ulk2weapons/bfgexp.wav"));
}

TEST_F(Weapons, FlashOnTheBodyThatOthersSeeAndAreHeardUnlessSilenced) {
    Start(SinglePlayer());
    edict_t* player = Shooter(ITEM_MACHINEGUN);
    player->client->silencer_shots = 1;
    ChasecamStart(player);
    Forget();

    Fire(player, 1);
    EXPECT_EQ(level.sound_entity, nullptr);
    Fire(player, 1);
    EXPECT_NE(level.sound_entity, nullptr);
    EXPECT_THAT(MuzzleFlashes(player->client->oldplayer), ElementsAre(129, 1));
    EXPECT_THAT(MuzzleFlashes(player), IsEmpty());
}

TEST_F(Weapons, LeaveNothingBehindAfterALongFight) {
    Start(Deathmatch().With("dmflags", DMFLAG_FORCE_RESPAWN),
          Room().Box({-300, -300, 0}, {0, 0, 40}, "water").Box({400, -1024, 0}, {410, 1024, 512}, "sky"));
    std::vector<edict_t*> players;
    for (const player_class_t player_class : {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV}) {
        players.push_back(Join(player_class));
    }
    const auto in_use = [] {
        return std::count_if(g_edicts, g_edicts + globals.num_edicts, [](const edict_t& ent) { return ent.inuse; });
    };
    Frames(20);
    const auto before = in_use();

    for (const weapon_case_t& row : WEAPONS) {
        float yaw = 0;
        for (edict_t* player : players) {
            Place(player, AngleVectors({0, yaw, 0}).forward * -90 + STAND);
            Inventory(player, row.weapon) = 1;
            std::fill_n(&Inventory(player, ITEM_SHELLS), 5, 100);
            player->client->newweapon = &itemlist[row.weapon];
            Input(player, {.pitch = 0, .yaw = yaw, .attack = true});
            yaw += 90;
        }
        Frames(50);
    }
    for (edict_t* player : players) {
        Input(player, {});
    }
    EXPECT_GT(TimesHeard("weapons/zvrockex.wav"), 0);
    EXPECT_GT(in_use(), before);

    // A fallen Axe's backpack waits for two minutes; all else is gone after one.
    Frames(600);
    EXPECT_EQ(in_use() - Count("item_ulk3_backpack"), before);
    Frames(620);
    EXPECT_EQ(in_use(), before);
}

}  // namespace
