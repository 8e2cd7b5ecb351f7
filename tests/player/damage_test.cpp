/*
 * Pins down what a hit does to health, armour, cells, velocity, a monster's choice of enemy and
 * the kill count. Apart from the blast test, which calls T_RadiusDamage, the hits go through Hurt,
 * which fixes direction and knockback and leaves the rest to the caller. A test starts its own
 * game, joins players or fetches the monster of WithMonster, strikes and reads the fields of
 * whoever was struck. Tables restart the game for each row, so nothing carries over between rows,
 * while hits within a row add up.
 */
#include "player/g_combat.h"
#include "tests/player/range_test.h"

namespace {

using namespace testing;

class Damage : public RangeTest {
protected:
    // From the front of one who faces along +x, unless `side` is -1.
    static void Hurt(edict_t* targ, edict_t* attacker, int damage, dmgflags_t dflags = DMGFLAG_NONE,
                     means_of_death_t mod = DEATH_SHOTGUN, float side = 1) {
        // The attacker is the inflictor too, and the knockback is fixed at 100, which the exact
        // pushes in the tests rest on. The direction has length 3, not 1, so a change in how
        // T_Damage treats that length shows in them.
        T_Damage(targ, attacker, attacker, {3, 0, 0}, targ->s.origin + vec3_t{16 * side, 0, 0}, {}, damage, 100, dflags,
                 mod);
    }

    static Room WithMonster() {
        return Room().Add(Entity("monster_berserk").At({600, 0, 24}).Key("targetname", "brute").Key("spawnflags", 1));
    }
};

// Of 30 points, body armour in the first row stops 24 and loses as many, leaving 6 for health.
// With the shield hit from behind, 10 cells stop 20, armour 8 of the remaining 10, and health
// loses 2. Three cells stop just 6, so 24 reach health, as the jacket stops no energy. The screen
// stops one point per cell, and from the front only.
TEST_F(Damage, GoesThroughPowerArmourThenArmour) {
    const struct {
        player_class_t player_class;
        item_id_t power, armor;
        int cells;
        dmgflags_t dflags;
        float side;
        int health_left, armor_left, cells_left;
    } CASES[] = {
        {CLASS_ZV, ITEM_NONE, ITEM_ARMOR_BODY, 0, DMGFLAG_NONE, 1, 94, 6, 0},
        {CLASS_ZV, ITEM_NONE, ITEM_ARMOR_JACKET, 0, DMGFLAG_ENERGY, 1, 70, 30, 0},
        {CLASS_ZV, ITEM_POWER_SHIELD, ITEM_ARMOR_BODY, 50, DMGFLAG_NO_ARMOR, 1, 70, 30, 50},
        {CLASS_ZV, ITEM_POWER_SHIELD, ITEM_ARMOR_BODY, 50, DMGFLAG_NONE, -1, 98, 22, 40},
        {CLASS_ZV, ITEM_POWER_SHIELD, ITEM_ARMOR_JACKET, 3, DMGFLAG_ENERGY, 1, 76, 30, 0},
        {CLASS_ZV, ITEM_POWER_SCREEN, ITEM_ARMOR_JACKET, 50, DMGFLAG_ENERGY, 1, 80, 30, 40},
        {CLASS_ZV, ITEM_POWER_SCREEN, ITEM_ARMOR_JACKET, 50, DMGFLAG_ENERGY, -1, 70, 30, 50},
        {CLASS_HASK, ITEM_POWER_SHIELD, ITEM_ULK2_ARMOR_G, 50, DMGFLAG_NONE, 1, 80, 20, 50},
    };
    for (const auto& row : CASES) {
        // The row must stay a reference, since its index is worked out from its address within
        // CASES.
        SCOPED_TRACE(&row - CASES);
        Start(Deathmatch());
        edict_t* player = JoinAt(STAND, row.player_class);
        player->flags |= ENTFLAG_POWER_ARMOR_ON;
        Inventory(player, row.power) = 1;
        Inventory(player, row.armor) = 30;
        Inventory(player, ITEM_CELLS) = row.cells;
        Hurt(player, World(), 30, row.dflags, DEATH_SHOTGUN, row.side);
        EXPECT_EQ(player->health, row.health_left);
        EXPECT_EQ(Inventory(player, row.armor), row.armor_left);
        EXPECT_EQ(Inventory(player, ITEM_CELLS), row.cells_left);
        // Worn armour sparks, also where it stops nothing of energy.
        EXPECT_EQ(TempEntities(TE_SPARKS).size(), row.dflags & DMGFLAG_NO_ARMOR ? 0u : 1u);
    }
}

TEST_F(Damage, PushesHarderInTheEarlierGenerations) {
    Start(Deathmatch());
    edict_t* player = JoinAt(STAND);
    // Clearing the velocity first makes each reading the push of a single hit, and a damage of 1
    // keeps the player alive through all six.
    const auto push = [&](edict_t* attacker, means_of_death_t mod) {
        player->velocity = {};
        Hurt(player, attacker, 1, DMGFLAG_NONE, mod);
        return player->velocity.x;
    };
    EXPECT_EQ(push(World(), DEATH_ROCKET_SPLASH), 250);
    EXPECT_EQ(push(World(), DEATH_ULK1_ROCKET_SPLASH), 350);
    EXPECT_EQ(push(World(), DEATH_ULK2_ROCKET), 450);
    EXPECT_EQ(push(World(), DEATH_ULK3_GRENADE_SPLASH), 600);
    EXPECT_EQ(push(player, DEATH_ROCKET_SPLASH), 800);
    // With the mass he joined with, a knockback of 100 gave 250 in the first check; with a mass of
    // 10 it gives 1000.
    player->mass = 10;
    EXPECT_EQ(push(World(), DEATH_SHOTGUN), 1000);
}

TEST_F(Damage, OfOnesOwnGoddamnBigGunBlastOnlyPushes) {
    Start(Deathmatch());
    edict_t* player = JoinAt(STAND);
    edict_t* other = JoinAt({300, 0, 24});
    Hurt(player, player, 50, DMGFLAG_RADIUS, DEATH_ULK2_BFG_BLAST);
    EXPECT_EQ(player->health, 100);
    EXPECT_GT(player->velocity.x, 0);
    Hurt(player, other, 50, DMGFLAG_RADIUS, DEATH_ULK2_BFG_BLAST);
    EXPECT_EQ(player->health, 50);
}

// ITEM_ULK3_ARMOR_R stops 40 of each 50, so two hits wear it from 100 to 20 in the first row,
// while health stays whole in all three. The sound is expected once for both hits, as no frame
// runs between them.
TEST_F(Damage, WearsOnlyAnAxesArmourWhileInvulnerable) {
    const struct {
        player_class_t player_class;
        int armor_spared;
        int armor_left;
        const char* sound;
    } CASES[] = {
        {CLASS_ZW, 0, 20, "items/protect.wav"},
        {CLASS_ZW, 1, 100, "items/protect.wav"},
        {CLASS_ZV, 0, 100, "items/protect4.wav"},
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(&row - CASES);
        Start(Deathmatch().Set("ulk3_inv_armor_nodamage", row.armor_spared));
        edict_t* player = JoinAt(STAND, row.player_class);
        Inventory(player, ITEM_ULK3_ARMOR_R) = 100;
        player->client->invincible_framenum = 100;
        Forget();
        Hurt(player, World(), 50);
        Hurt(player, World(), 50);
        EXPECT_EQ(player->health, 100);
        EXPECT_EQ(Inventory(player, ITEM_ULK3_ARMOR_R), row.armor_left);
        EXPECT_THAT(SoundNames(player), ElementsAre(row.sound));

        // DMGFLAG_NO_PROTECTION gets past the invulnerability that has just held off both hits.
        Hurt(player, World(), 1000, DMGFLAG_NO_PROTECTION);
        EXPECT_TRUE(player->deadflag);
    }
}

// The push stays at 250 even where no damage is allowed. In capture the flag, armour still wears
// by 40 while health is spared. Where the 50 points count in full, 40 go to armour and 10 to
// health, and that row alone marks meansOfDeath as friendly fire.
TEST_F(Damage, BetweenTeamMates) {
    const struct {
        Mode mode;
        int health_left, armor_left;
        bool flagged;
    } CASES[] = {
        {CaptureTheFlag(), 100, 60, false},
        {TeamPlay().With("dmflags", DMFLAG_TEAM_ARMOR_PROTECT), 100, 100, false},
        {Deathmatch().With("dmflags", DMFLAG_SKIN_TEAMS), 90, 60, true},
        {Deathmatch().With("dmflags", DMFLAG_SKIN_TEAMS | DMFLAG_NO_FRIENDLY_FIRE), 100, 100, false},
        {Coop().Set("skill", 0).With("dmflags", DMFLAG_SKIN_TEAMS | DMFLAG_NO_FRIENDLY_FIRE), 100, 100, false},
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(&row - CASES);
        Start(row.mode);
        edict_t* mate = JoinAt({200, 0, 24});
        edict_t* player = JoinAt(STAND);
        Inventory(player, ITEM_ARMOR_BODY) = 100;
        Hurt(player, mate, 50);
        EXPECT_EQ(player->health, row.health_left);
        EXPECT_EQ(Inventory(player, ITEM_ARMOR_BODY), row.armor_left);
        EXPECT_EQ(bool(meansOfDeath & DEATH_FLAG_FRIENDLY_FIRE), row.flagged);
        EXPECT_EQ(player->velocity.x, 250);
    }
}

// Whole-number halving turns 7 into 3 and 1 into 0, so a loss of 4 needs a minimum of 1 per hit.
// The monster has no enemy at first, so 10 points count as 20; that hit makes the player its
// enemy, and the next counts once, 30 in all.
TEST_F(Damage, IsHalvedOnEasyAndDoubledOnAnUnwaryMonster) {
    Start(SinglePlayer().Set("skill", 0), WithMonster());
    edict_t* player = JoinAt(STAND);
    Hurt(player, World(), 7);
    Hurt(player, World(), 1);
    EXPECT_EQ(player->health, 96);

    edict_t* monster = Named("brute");
    const int health = monster->health;
    Hurt(monster, player, 10);
    EXPECT_EQ(monster->enemy, player);
    Hurt(monster, player, 10);
    EXPECT_EQ(health - monster->health, 30);
}

TEST_F(Damage, TurnsAMonsterOnAnotherKindButNotOnItsOwn) {
    Start(SinglePlayer(), WithMonster());
    edict_t* player = JoinAt(STAND);
    edict_t* monster = Named("brute");
    edict_t* other = Dummy({-300, 0, 40});
    other->svflags = SVFLAG_MONSTER;
    // An attacker of the monster's own classname hands over its enemy, so this has to be set for
    // the first check. The second check then finds the player moved to oldenemy.
    other->enemy = player;

    other->classname = "monster_berserk";
    Hurt(monster, other, 1);
    EXPECT_EQ(monster->enemy, player);

    other->classname = "monster_gunner";
    Hurt(monster, other, 1);
    EXPECT_EQ(monster->enemy, other);
    EXPECT_EQ(monster->oldenemy, player);
}

TEST_F(Damage, CountsAKillOnceAndLetsTheCorpseLie) {
    Start(Coop(), WithMonster());
    edict_t* player = JoinAt(STAND);
    edict_t* second = JoinAt({0, 200, 24});
    edict_t* monster = Named("brute");
    // Damage equal to the health left brings it to exactly 0, which must already count as a kill.
    // The next point lands on the corpse and may add neither to killed_monsters nor to the score.
    Hurt(monster, player, monster->health, DMGFLAG_RADIUS);
    Hurt(monster, player, 1);
    EXPECT_EQ(level.killed_monsters, 1);
    EXPECT_EQ(player->client->resp.score, 1);

    const mmove_t* dying = monster->monsterinfo.currentmove;
    // Even with no enemy set and a new attacker, a blast of no damage must not stir the corpse out
    // of its dying move.
    monster->enemy = nullptr;
    Hurt(monster, second, 0, DMGFLAG_RADIUS);
    EXPECT_EQ(monster->monsterinfo.currentmove, dying);
}

TEST_F(Damage, SparesTheCyberdemonItsOwnRocketsAndGivesAMedicWhatItKills) {
    Start(SinglePlayer(), WithMonster().Add(Entity("monster_ulk2_super").At({-600, 0, 24}).Key("targetname", "big")));
    edict_t* big = Named("big");
    edict_t* brute = Named("brute");
    const int health = big->health;
    Hurt(big, big, 100, DMGFLAG_RADIUS, DEATH_ULK2_ROCKET_SPLASH);
    EXPECT_EQ(big->health, health);
    Hurt(big, brute, 100, DMGFLAG_RADIUS, DEATH_ULK2_ROCKET_SPLASH);
    EXPECT_EQ(big->health, health - 100);

    edict_t* medic = Dummy({0, 300, 40});
    medic->svflags = SVFLAG_MONSTER;
    medic->classname = "monster_medic";
    Hurt(brute, medic, brute->health);
    EXPECT_TRUE(brute->deadflag);
    EXPECT_EQ(brute->owner, medic);
}

// Damage falls by half a point per unit: at 100 units, 120 - 50 = 70. The player, some 40 units
// off, would take 100, but as the attacker he takes half. The dummy at 130 is beyond the radius of
// 120, and the sheltered one is as near as the one hit but has the wall in between.
TEST_F(Damage, OfABlastFallsOffAndIsStoppedByWalls) {
    Start(Deathmatch(), Room().Box({-60, -200, 0}, {-50, 200, 200}));
    edict_t* player = JoinAt({0, 40, 36});
    edict_t* bomb = G_Spawn();
    bomb->s.origin = {0, 0, 40};
    const edict_t* close_by = Dummy({100, 0, 40});
    const edict_t* outside = Dummy({0, -130, 40});
    const edict_t* sheltered = Dummy({-100, 0, 40});
    T_RadiusDamage(bomb, player, 120, nullptr, 120, DEATH_ROCKET_SPLASH);

    EXPECT_THAT(Hits(close_by), ElementsAre(70));
    EXPECT_THAT(Hits(outside), IsEmpty());
    EXPECT_THAT(Hits(sheltered), IsEmpty());
    EXPECT_EQ(player->health, 50);
}

TEST_F(Damage, OfAnySizeAndWithoutAnAttackerIsSafe) {
    Start(CaptureTheFlag());
    edict_t* player = JoinAt(STAND);
    // Subtracting the most negative damage would overflow; health has to stop at INT32_MAX and
    // stay there however often it is repeated.
    for (int i = 0; i < 30; i++) {
        Hurt(player, nullptr, INT32_MIN);
    }
    EXPECT_EQ(player->health, INT32_MAX);
    // Back to 100 first, since INT32_MAX taken from INT32_MAX would leave 0 and not reach the
    // lower bound of -999.
    player->health = 100;
    Hurt(player, nullptr, INT32_MAX);
    EXPECT_EQ(player->health, -999);
}

}  // namespace
