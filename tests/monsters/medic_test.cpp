/*
 * Tests how a medic finds a corpse, raises it, and gives up or tries again when something goes
 * wrong. Most tests kill the monsters while the medic is still hidden, then call him and wait
 * until he claims the patient, which shows as the patient's owner being the medic. From there they
 * follow his animation frames to step in at a chosen moment. Health above zero on the patient is
 * the sign that the raising worked, and the level's monster total tells how many were raised.
 */
#include "tests/monsters/monster_test.h"

namespace {

class Medic : public MonsterTest {
protected:
    edict_t* medic = nullptr;
    edict_t* patient = nullptr;

    // The medic hides until he is called, so that the dead have fallen by then.
    void StartWithDead(Room room = Room()) {
        // The room is taken by value, so the caller's copy is left alone. The name and the item
        // are there so that a test can see both gone after the raising.
        room.Add(Monster("monster_berserk", 200).Key("targetname", "patient").Key("item", "ammo_cells"));
        medic = StartWith(Monster("monster_medic").Key("spawnflags", MONSTERSPAWN_TRIGGER_SPAWN), room);
        patient = Named("patient");
        // Everything but the medic is killed, including monsters the caller added to the room.
        for (edict_t* ent : EntitiesInUse()) {
            if (IsMonster(ent) && ent != medic) {
                KillAndLetFall(ent);
            }
        }
    }
    // An activator becomes the enemy he returns to after the raising; without one he is called in
    // peace. Only for a patient he will accept, as it waits for him to claim it.
    void CallMedic(edict_t* activator = nullptr) {
        medic->use(medic, World(), activator);
        FramesUntil([&] { return patient->owner == medic; });
    }
};

TEST_F(Medic, RaisesTheStrongestCorpseInSightAndSetsItOnHisEnemy) {
    // The wall crosses the line from the origin to the tank at (-200, 200), so the tank is out of
    // his sight. Of the two corpses he can see, the berserk is the stronger.
    Room room = Room().Box({-200, 100, 0}, {-184, 500, 512});
    room.Add(Monster("monster_gunner", 0, -300)).Add(Monster("monster_tank", -500, 500));
    StartWithDead(room);
    edict_t* player = JoinVictim({-800, 0, 24});
    CallMedic(player);
    FramesUntil([&] { return patient->health > 0; });

    // Full health and full height again, not what the corpse had left.
    EXPECT_EQ(patient->health, 240);
    EXPECT_EQ(patient->maxs.z, 32);
    EXPECT_EQ(patient->enemy, player);
    EXPECT_EQ(patient->targetname, nullptr);
    EXPECT_EQ(patient->item, nullptr);
    // Four were placed, and the raised one counts anew.
    EXPECT_EQ(level.total_monsters, 5);
    Frames();
    // The red shell is seen one frame after the raising and must be gone three frames later.
    EXPECT_TRUE(patient->s.renderfx & RENDERFX_SHELL_RED);
    Frames(3);
    EXPECT_FALSE(patient->s.renderfx & RENDERFX_SHELL_RED);
    EXPECT_EQ(TempEntities(TE_MEDIC_CABLE_ATTACK).size(), 9u);
}

// The keys of the last entity that the map spawned are not the raised monster's. A hall has no start spots to come
// after the medic.
TEST_F(Medic, ARaisedMonsterTakesNoKeysOfTheLastEntityInTheMap) {
    Room room = Room::Hall(1024);
    room.Add(Monster("monster_berserk", 200).Key("targetname", "patient"));
    medic = StartWith(Monster("monster_medic").Key("spawnflags", MONSTERSPAWN_TRIGGER_SPAWN).Key("item", "ammo_cells"),
                      room);
    patient = Named("patient");
    KillAndLetFall(patient);
    CallMedic();
    FramesUntil([&] { return patient->health > 0; });
    EXPECT_EQ(patient->item, nullptr);
    // Shows that the key was read at all, so the patient's missing item means something.
    EXPECT_NE(medic->item, nullptr);
}

TEST_F(Medic, AMonsterRaisedInPeaceNoticesItsKillerAgain) {
    StartWithDead();
    edict_t* player = JoinVictim({-800, 0, 24});
    // Set by hand to stand for the one who killed him, since the medic, called without an
    // activator, has no enemy to pass on.
    patient->enemy = player;
    CallMedic();
    FramesUntil([&] { return patient->health > 0; });
    Place(player, {400, 0, 24});
    FramesUntil([&] { return Heard("berserk/sight.wav"); }, 10);
}

TEST_F(Medic, LetsGoOfHisPatientWhenKilledOrAttacked) {
    // The large amounts are for a medic who is killed; 1 leaves him alive but makes him turn on
    // the player. In each case the patient must be free again, and still dead.
    for (const int damage : {300, 1000, 1}) {
        StartWithDead();
        edict_t* player = JoinVictim({-800, 0, 24});
        CallMedic();
        FramesUntil([&] { return HasAiFlag(patient, AIFLAG_RESURRECTING); });
        Hurt(medic, damage, player);
        FramesUntil([&] { return !patient->owner; }, 20);
        EXPECT_FALSE(HasAiFlag(patient, AIFLAG_RESURRECTING));
        EXPECT_LE(patient->health, 0);
        EXPECT_EQ(medic->enemy, player);
    }
}

// A cable that does not reach on the frame that would raise the dead raises nobody, and he tries again.
TEST_F(Medic, TriesAgainWhenHisCableMissesAtTheRaising) {
    StartWithDead();
    CallMedic();
    // One frame before the raising. The patient is 400 units away for just the next frame and is
    // then put back, so only that one cable misses: eight are drawn, not nine.
    FramesUntil([&] { return medic->s.frame == 225; });
    const vec3_t bed = patient->s.origin;
    Place(patient, bed + vec3_t{0, 400, 0});
    Frames();
    Place(patient, bed);
    FramesUntil([&] { return medic->s.frame == 229; }, 5);
    EXPECT_LE(patient->health, 0);
    EXPECT_EQ(TempEntities(TE_MEDIC_CABLE_ATTACK).size(), 8u);
    // He still counts as busy with a patient, which leads him to the second try.
    EXPECT_TRUE(HasAiFlag(medic, AIFLAG_MEDIC));
    FramesUntil([&] { return patient->health > 0; }, 100);
    // The medic, the berserk and one raising: the failed try added nothing.
    EXPECT_EQ(level.total_monsters, 3);
}

TEST_F(Medic, RaisesNothingInPlaceOfAPatientThatIsGone) {
    for (const bool removed : {false, true}) {
        StartWithDead();
        edict_t* player = JoinVictim({-800, 0, 24});
        CallMedic(player);
        FramesUntil([&] { return medic->s.frame == 224; });
        // Either the entity itself is freed or the corpse is destroyed by a heavy blow, just
        // before the raising would come.
        removed ? G_FreeEdict(patient) : Hurt(patient, 1000);
        FramesUntil([&] { return medic->enemy == player; }, 20);
        FramesUntil([&] { return !MuzzleFlashes(medic).empty(); });
        // Only the two that the map placed, so nothing was raised for the missing patient.
        EXPECT_EQ(level.total_monsters, 2);
    }
}

// On his rounds he looks for the dead each time he searches, unless he has an old enemy to go back to.
TEST_F(Medic, FindsAPatientWhileWalkingHisRounds) {
    for (const bool has_old_enemy : {false, true}) {
        SCOPED_TRACE(has_old_enemy ? "with an old enemy" : "without");
        Room room;
        // Each corner names the other as its target, so he walks back and forth without end.
        room.Add(Entity("path_corner").At({-150, 300, 24}).Key("targetname", "there").Key("target", "back"));
        room.Add(Entity("path_corner").At({150, 300, 24}).Key("targetname", "back").Key("target", "there"));
        room.Add(Monster("monster_berserk", 0, 150).Key("targetname", "patient"));
        medic = StartWith(Monster("monster_medic", 0, 300).Key("target", "there"), room);
        patient = Named("patient");
        KillAndLetFall(patient);
        edict_t* player = JoinVictim({-900, 900, 24});
        // Keeps the medic from noticing the player by himself, so that the old enemy is the only
        // difference between the two rounds.
        player->flags |= ENTFLAG_NOTARGET;
        medic->oldenemy = has_old_enemy ? player : nullptr;

        // The sound marks a search; a patient found by it is already claimed at this point, while
        // the other round waits ten more frames to be sure that none is.
        FramesUntil([&] { return Heard("medic/medsrch1.wav"); });
        if (has_old_enemy) {
            Frames(10);
            EXPECT_EQ(patient->owner, nullptr);
            EXPECT_EQ(medic->enemy, nullptr);
            EXPECT_FALSE(HasAiFlag(medic, AIFLAG_MEDIC));
        } else {
            EXPECT_EQ(patient->owner, medic);
            EXPECT_EQ(medic->enemy, patient);
            EXPECT_TRUE(HasAiFlag(medic, AIFLAG_MEDIC));
            FramesUntil([&] { return patient->health > 0; }, 200);
        }
    }
}

TEST_F(Medic, PassesOverTheMakronWhoCannotBeSpawnedAgain) {
    StartWithDead();
    // Only the name on the corpse is changed, so the refusal can depend on nothing else.
    patient->classname = "monster_makron";
    // Calls him directly, because CallMedic would wait for a claim that must not come.
    medic->use(medic, World(), JoinVictim({-800, 0, 24}));
    Frames(100);
    EXPECT_EQ(patient->owner, nullptr);
}

}  // namespace
