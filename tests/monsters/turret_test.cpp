/*
 * Tests a gun made of several entities: a breach that aims, a base that turns with it, a driver
 * who is carried along and owns the rockets, and a mark for the muzzle. The "team" key joins
 * breach and base, the driver's target names the breach, and the breach's target names the mark.
 * StartTurret() builds all of this and fetches breach and driver anew for each level. Shots are
 * told by the sound of the rocket, so a test must forget earlier sounds before it waits for one or
 * expects silence.
 */
#include "tests/monsters/monster_test.h"

namespace {

using testing::HasSubstr;

class Turret : public MonsterTest {
protected:
    edict_t* breach = nullptr;
    edict_t* driver = nullptr;

    static Entity Breach() {
        return Entity("turret_breach")
            .At({0, 0, 100})
            .Box({-8, -8, -8}, {40, 8, 8})
            .Key("targetname", "gun")
            .Key("target", "muzzle");
    }

    void StartTurret(Entity gun = Breach(), int skill = 3, Room room = Room()) {
        // The room is a copy, so the parts can be added to what the test brought along.
        room.Add(gun.Key("team", "turret"));
        room.Add(Entity("turret_base").At({0, 0, 0}).Box({-16, -16, 0}, {16, 16, 40}).Key("team", "turret"));
        room.Add(Entity("info_notnull").At({60, 0, 100}).Key("targetname", "muzzle"));
        driver = StartWith(Entity("turret_driver").At({-50, 0, 100}).Key("target", "gun").Key("item", "ammo_cells"),
                           room, AtSkill(skill));
        breach = Named("gun");
    }

    int FramesUntilShot() {
        // Without this an earlier shot would end the wait at once. The result thus counts from the
        // present frame to the next shot.
        Forget();
        return FramesUntil([&] { return Heard("weapons/rocklf1a.wav"); });
    }
};

TEST_F(Turret, TracksAPlayerCarriesItsDriverAndHits) {
    StartTurret();
    const edict_t* player = JoinVictim({400, 400, 24});
    Frames(15);
    EXPECT_NEAR(breach->s.angles[YAW], 45, 1);
    EXPECT_NEAR(breach->s.angles[PITCH], 5, 1);
    EXPECT_NEAR(The("turret_base")->s.angles[YAW], 45, 1);
    // He keeps his 50 units behind the axis: 50 × cos 45° is 35.4 both ways. He goes up as the gun
    // dips by 5°, by 50 × tan 5° = 4.4.
    EXPECT_TRUE(Near(driver->s.origin, {-35.4f, -35.4f, 104.4f}, 1.5f));

    FramesUntilShot();
    EXPECT_EQ(FindAll("rocket").back()->owner, driver);
    FramesUntil([&] { return player->health <= STURDY - 100; }, 20);
}

TEST_F(Turret, SkillSetsReactionRateAndRocketSpeed) {
    const struct {
        int skill, reaction, interval;
        float speed;
    } cases[] = {{0, 30, 40, 550}, {3, 0, 10, 700}};
    // In both rows the interval is the reaction plus 10 frames: 30 + 10 and 0 + 10.
    for (const auto& c : cases) {
        StartTurret(Breach(), c.skill);
        JoinVictim({900, 0, 24});
        EXPECT_NEAR(FramesUntilShot(), c.reaction + 2, 1);
        EXPECT_NEAR(VectorLength(The("rocket")->velocity), c.speed, 0.1);
        EXPECT_NEAR(FramesUntilShot(), c.interval, 1);
    }
}

TEST_F(Turret, StopsAtTheNearerLimit) {
    const struct {
        vec3_t wanted, reached;
    } cases[] = {
        {{-80, 200, 0}, {-30, 135, 0}},
        {{-80, 350, 0}, {-30, 45, 0}},
        {{80, 90, 0}, {30, 90, 0}},
    };
    // Past the limits the gun goes to the end that is fewer degrees away. 200 is 65 from 135 but
    // 155 from 45; 350 is 55 from 45 but 145 from 135. The pitch stops at 30 either way.
    for (const auto& c : cases) {
        StartTurret(Breach().Key("minyaw", 45).Key("maxyaw", 135).Key("angle", 90));
        // Nobody has joined, so the driver has no enemy to aim at and leaves this wish alone.
        breach->move_angles = c.wanted;
        Frames(20);
        EXPECT_TRUE(Near(breach->s.angles, c.reached)) << vtos(breach->s.angles).c_str();
    }
}

// The time to react runs again from the moment he catches sight of his enemy anew.
TEST_F(Turret, ItsDriverReactsAnewToAnEnemyWhoComesBackIntoSight) {
    // The wall begins at y 200. The line from the gun to (400, 600) meets it at about (150, 225),
    // while the way to (400, 0) stays open.
    StartTurret(Breach(), 0, Room().Box({150, 200, 0}, {166, 1000, 512}));
    edict_t* player = JoinVictim({400, 0, 24});
    EXPECT_NEAR(FramesUntilShot(), 32, 1);

    Place(player, {400, 600, 24});
    Frames(5);
    EXPECT_TRUE(HasAiFlag(driver, AIFLAG_LOST_SIGHT));
    Forget();
    // Longer than the 40 frames between two shots at this skill, so the silence is not just the
    // pause.
    Frames(50);
    EXPECT_FALSE(Heard("weapons/rocklf1a.wav"));

    Place(player, {400, 0, 24});
    EXPECT_NEAR(FramesUntilShot(), 32, 1);
    EXPECT_FALSE(HasAiFlag(driver, AIFLAG_LOST_SIGHT));
}

TEST_F(Turret, WithoutAMuzzleMarkItSaysSoAndFiresFromItsMiddle) {
    StartTurret(Entity("turret_breach").At({0, 0, 100}).Box({-8, -8, -8}, {40, 8, 8}).Key("targetname", "gun"));
    EXPECT_THAT(ConsoleText(), HasSubstr("turret_breach at (0 0 100) needs a target\n"));
    JoinVictim({900, 0, 100});
    FramesUntilShot();
    EXPECT_TRUE(Near(The("rocket")->s.origin, breach->s.origin, 80));
}

TEST_F(Turret, LevelsAndFallsSilentWithoutItsDriver) {
    for (const bool removed : {false, true}) {
        StartTurret();
        JoinVictim({200, 0, 24});
        Frames(10);
        EXPECT_GT(breach->s.angles[PITCH], 10);
        // Freeing him skips his death, hence no kill and no dropped cells in that round.
        removed ? G_FreeEdict(driver) : Kill(driver);
        Forget();
        Frames(30);

        EXPECT_NEAR(breach->s.angles[PITCH], 0, 0.1);
        EXPECT_FALSE(Heard("weapons/rocklf1a.wav"));
        // The driver was linked behind the base, and a link left there would lead to an entity
        // that is gone.
        EXPECT_EQ(The("turret_base")->teamchain, nullptr);
        EXPECT_EQ(level.killed_monsters, removed ? 0 : 1);
        EXPECT_EQ(Count("ammo_cells"), removed ? 0 : 1);
    }
}

TEST_F(Turret, ItsDriverRegistersHisDeathCriesWithNoInfantryInTheLevel) {
    StartTurret();
    std::vector<std::string> registered;
    // Index 0 stands for no sound, and the first empty name ends the list.
    for (int index = 1; !SoundName(index).empty(); index++) {
        registered.push_back(SoundName(index));
    }
    EXPECT_THAT(registered, testing::IsSupersetOf({"infantry/infdeth1.wav", "infantry/infdeth2.wav"}));
}

TEST_F(Turret, WhatItCrushesIsTheDriversKill) {
    StartTurret();
    edict_t* crate = G_Spawn();
    crate->takedamage = DAMAGE_YES;
    crate->health = 10;
    breach->blocked(breach, crate);
    EXPECT_EQ(crate->health, 0);
    // The game notes the killer in the victim's enemy, so the crush must be dealt in the driver's
    // name.
    EXPECT_EQ(crate->enemy, driver);
}

TEST_F(Turret, IsInertWithANoticeWhenItsPartsDoNotConnect) {
    // Built by hand, because StartTurret() would add the team that has to be absent here.
    Room room;
    room.Add(Breach());
    room.Add(Entity("turret_driver").At({-50, 0, 100}).Key("target", "gun"));
    room.Add(Entity("turret_driver").At({-50, 200, 100}).Key("target", "nothing"));
    Start(AtSkill(3), room);
    JoinVictim({400, 0, 24});
    Frames(30);

    EXPECT_THAT(ConsoleText(), HasSubstr("turret_breach at (0 0 100) needs a team\n"));
    EXPECT_THAT(ConsoleText(), HasSubstr("turret_driver at (-50 0 100) has no turret to drive\n"));
    EXPECT_THAT(ConsoleText(), HasSubstr("turret_driver at (-50 200 100) has no turret to drive\n"));
    EXPECT_FALSE(Heard("weapons/rocklf1a.wav"));
    // Without a turret they must still die and count like other monsters.
    for (edict_t* idle_driver : FindAll("turret_driver")) {
        Kill(idle_driver);
    }
    EXPECT_EQ(level.killed_monsters, 2);
}

}  // namespace
