// What is peculiar to single monsters of the earlier generations.
#include <algorithm>

#include "player/g_itemlist.h"
#include "tests/monsters/ulk_test.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class UlkMonsters : public UlkTest {};

TEST_F(UlkMonsters, PistolsWeakenWithRange) {
    const struct {
        const char* monster;
        float distance;
        int damage;
    } cases[] = {
        {"monster_ulk1_officer", 60, 28}, {"monster_ulk1_officer", 100, 16}, {"monster_ulk1_sa", 60, 20},
        {"monster_ulk1_sa", 100, 12},     {"monster_ulk1_mutant", 100, 16},  {"monster_ulk2_dude", 100, 8},
        {"monster_ulk2_sarge", 100, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monster << " at " << c.distance);
        edict_t* monster = Duel(c.monster, c.distance);
        // A shot can go wide, so the monster is made to attack until one hits. After 30 seconds
        // without a hit the loop gives up, and the check below fails with 0 damage.
        while (DamageTaken() == 0 && level.time < 30) {
            // Breaks off the attack that is still playing, so that the next one starts from its
            // beginning.
            monster->monsterinfo.stand(monster);
            Attack(monster);
            // Drops the flashes of earlier tries, on which the wait below would end at once.
            Forget();
            FramesUntil([&] { return !MuzzleFlashes(monster).empty(); }, 10);
        }
        EXPECT_EQ(DamageTaken(), c.damage);
    }
}

TEST_F(UlkMonsters, AnAttackStartsOverWhileTheEnemyIsInReach) {
    const struct {
        const char* monster;
        int deciding_frame, first_frame;
    } cases[] = {{"monster_ulk1_officer", 35, 30}, {"monster_ulk1_sa", 8, 0}, {"monster_ulk1_dog", 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        edict_t* monster = Duel(c.monster, 60);
        // One point of damage from the player is enough to make him its enemy.
        Hurt(monster, 1, player);
        FramesUntil([&] { return monster->s.frame == c.deciding_frame; });
        // The deciding frame picks what follows, so its choice shows one frame later: the officer
        // goes from 35 back to 30 while the player is near.
        Frames();
        EXPECT_EQ(monster->s.frame, c.first_frame);

        // Out of reach, the same frame must let the animation run on to its end.
        Place(player, {900, 0, 24});
        FramesUntil([&] { return monster->s.frame == c.deciding_frame; });
        Frames();
        EXPECT_NE(monster->s.frame, c.first_frame);
    }
}

TEST_F(UlkMonsters, SoldiersOpenFireAtSightAboveTheEasiestSkill) {
    for (const int skill_level : {0, 1}) {
        Begin(Room().Add(Monster("monster_ulk2_dude")), 700, AtSkill(skill_level));
        player->flags &= ~ENTFLAG_NOTARGET;
        Input(player, {});
        FramesUntil([&] { return Heard("ulk2monster/dude/sight.wav"); });
        Frames(4);
        // The expected number of shots is the skill itself: none at 0, one at 1.
        EXPECT_EQ(TimesHeard("ulk2weapons/pistol.wav"), skill_level);
    }
}

// Above the easiest skill a generation-1 boss opens fire at sight, unless the enemy is far off or was only heard.
TEST_F(UlkMonsters, ABossOpensFireAtWhatItSeesWithinMidRange) {
    const struct {
        const char* monster;
        int attack;  // its first frame
    } bosses[] = {{"monster_ulk1_bd19", 14}, {"monster_ulk1_commander", 5}, {"monster_ulk1_general", 7}};
    // 990 and 1010 lie on either side of 1000 units, where middle range ends. Each of the last
    // three rows changes one thing that must keep the boss from firing: the skill, the distance or
    // the way it noticed the player.
    const struct {
        int skill_level;
        float distance;
        bool heard, fires;
    } cases[] = {{1, 300, false, true},
                 {3, 990, false, true},
                 {0, 300, false, false},
                 {1, 1010, false, false},
                 {1, 300, true, false}};
    for (const auto& boss : bosses) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << boss.monster << " at skill " << c.skill_level << ", " << c.distance
                                            << " away" << (c.heard ? ", heard" : ""));
            // The boss stands at -600 to make room for the longest distance; 1010 puts the player
            // at 410.
            Begin(Room().Add(Monster(boss.monster, -600)), c.distance - 600, AtSkill(c.skill_level));
            edict_t* monster = The(boss.monster);
            // The sight handler is called directly below, so the enemy has to be set by hand
            // first.
            monster->enemy = player;
            if (c.heard) {
                // The mark of an enemy that was heard and not seen.
                monster->monsterinfo.aiflags |= AIFLAG_CHASE_SOUND;
            }
            monster->monsterinfo.sight(monster, player);
            EXPECT_EQ(AnimationOf(monster) == boss.attack, c.fires);
        }
    }
}

// A boss's chaingun lets go when its enemy is gone; a machine gun fires on straight ahead until the time is up.
TEST_F(UlkMonsters, ABurstHoldsItsFrameUntilTheTimeIsUp) {
    const struct {
        const char* monster;
        int firing_frame, fewest_shots, most_shots;
        bool stops_without_enemy;
    } cases[] = {{"monster_ulk1_bd19", 19, 4, 20, true},
                 {"monster_ulk1_ss", 29, 9, 25, false},
                 {"monster_ulk2_spider", 24, 10, 26, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        edict_t* monster = Duel(c.monster);
        Attack(monster);
        // The firing frame repeats and adds a flash each time, and the next frame comes only when
        // the burst is over. The number of flashes is therefore the length of the burst.
        FramesUntil([&] { return monster->s.frame == c.firing_frame + 1; }, 40);
        EXPECT_THAT(std::ssize(MuzzleFlashes(monster)), AllOf(Ge(c.fewest_shots), Le(c.most_shots)));

        // A fresh duel, so that the enemy is lost at the start of a burst and not somewhere within
        // it.
        monster = Duel(c.monster);
        Attack(monster);
        FramesUntil([&] { return monster->s.frame == c.firing_frame; });
        monster->enemy = nullptr;
        Forget();
        Frames(2);
        if (c.stops_without_enemy) {
            EXPECT_EQ(monster->s.frame, c.firing_frame + 1);
            EXPECT_THAT(MuzzleFlashes(monster), testing::IsEmpty());
        } else {
            EXPECT_EQ(monster->s.frame, c.firing_frame);
            // Two frames without an enemy, and each has still fired once.
            EXPECT_EQ(std::ssize(MuzzleFlashes(monster)), 2);
            FramesUntil([&] { return monster->s.frame == c.firing_frame + 1; }, 20);
        }
    }
}

TEST_F(UlkMonsters, SoldiersLeaveAClipOnTheFloor) {
    const struct {
        const char* monster;
        const char* clip;
    } cases[] = {{"monster_ulk1_officer", "ammo_ulk1_bulletsS"},
                 {"monster_ulk1_sa", "ammo_ulk1_bulletsS"},
                 {"monster_ulk2_dude", "ammo_ulk2_bulletsS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        Kill(Duel(c.monster));
        Frames(30);
        const edict_t* clip = The(c.clip);
        // The origin plus the lower edge of the box is the underside of the clip, which must touch
        // the floor at 0.
        EXPECT_NEAR(clip->s.origin.z + clip->mins.z, 0, 1);
        Place(player, {clip->s.origin.x + 20, clip->s.origin.y, 24});
        // A player picks things up in the course of his own movement, so he needs a command, even
        // an empty one.
        Input(player, {});
        Frames(2);
        EXPECT_EQ(Count(c.clip), 0);

        // The clip falls on a frame of the death, which one blown to pieces never plays.
        Hurt(Duel(c.monster), 200);
        // The toughest of the three, the officer, goes from 60 to -140 health, far below the -55
        // at which he is gibbed.
        Frames(30);
        EXPECT_EQ(Count(c.clip), 0);
    }
}

TEST_F(UlkMonsters, ThosePlacedDeadLieStillAndCountForNothing) {
    const struct {
        const char* monster;
        int spawnflags, frame;
    } cases[] = {{"monster_ulk1_sa", 8, 15}, {"misc_ulk2_actor", 32, 189}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        Begin(Room().Add(Monster(c.monster).Key("spawnflags", c.spawnflags)));
        edict_t* corpse = The(c.monster);
        // A light blow must neither wake the body nor make it die again, which would change its
        // frame.
        Hurt(corpse, 10);
        Frames(20);
        EXPECT_EQ(corpse->s.frame, c.frame);
        // With no think due, nothing will animate it any more.
        EXPECT_EQ(corpse->nextthink, 0);

        Hurt(corpse, 100);
        // The only sound it may make is that of being gibbed, with no cry of pain or death before
        // it.
        EXPECT_THAT(SoundNames(corpse), testing::ElementsAre(testing::EndsWith("/gib.wav")));
        EXPECT_EQ(level.total_monsters, 0);
        EXPECT_EQ(level.killed_monsters, 0);
    }
}

TEST_F(UlkMonsters, AFinalBossFiresItsTargetsOnlyAtTheKillingBlow) {
    for (const char* classname : {"monster_ulk1_commander", "monster_ulk2_spider"}) {
        // The name of the map decides how often the targets fire: once on "boss1", twice on
        // "boss2".
        for (const auto& [map, times] : {std::pair{"boss1", 1}, {"boss2", 2}}) {
            SCOPED_TRACE(testing::Message() << classname << " on " << map);
            // Gives the room the name of a map, so that it can be started as that map.
            AddMap(map, Room()
                            .Add(Monster(classname).Key("deathtarget", "bell"))
                            .Add(Entity("target_speaker").Key("targetname", "bell").Key("noise", "bell.wav")));
            StartMap(SinglePlayer(), map);
            player = Join();
            edict_t* boss = The(classname);
            Kill(boss);
            EXPECT_EQ(TimesHeard("bell.wav"), times);
            // Neither a light blow nor a heavy one after the death may ring the bell again.
            Hurt(boss, 10);
            Hurt(boss, 500);
            EXPECT_EQ(TimesHeard("bell.wav"), times);
        }
    }
}

// Told to attack an enemy behind it, it runs on instead, and roars now and then.
TEST_F(UlkMonsters, AHeavyweightFiresOnlyAtAnEnemyInFrontOfIt) {
    const struct {
        const char* monster;
        int attack, run;  // their first frames
        const char* roar;
    } cases[] = {{"monster_ulk2_uberdog", 46, 40, "ulk2monster/cu/sight.wav"},
                 {"monster_ulk2_skeleton", 25, 10, "ulk2monster/skeleton/sight.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        // Monsters face along +x, so a player at -400 is behind it and one at 400 in front.
        edict_t* monster = Duel(c.monster, -400);
        monster->enemy = player;
        Freeze(monster);
        for (int tries = 0; tries < 100; tries++) {
            // Starts each try from standing, so that a run left over from the try before cannot
            // pass for a new one.
            monster->monsterinfo.stand(monster);
            monster->monsterinfo.attack(monster);
            ASSERT_EQ(AnimationOf(monster), c.run);
        }
        // The bounds lie evenly around 50, that is one roar in two tries, and leave 20 on each
        // side for chance.
        EXPECT_THAT(TimesHeard(c.roar), AllOf(Ge(30), Le(70)));

        monster = Duel(c.monster, 400);
        monster->enemy = player;
        monster->monsterinfo.attack(monster);
        EXPECT_EQ(AnimationOf(monster), c.attack);
    }
}

TEST_F(UlkMonsters, AHeavyweightCriesAtEveryHitUntilOneMakesItFlinch) {
    edict_t* skeleton = Duel("monster_ulk2_skeleton", 900);
    // The first two blows of 25 each bring a cry. The 26 brings the third and the flinch, and
    // during that the last two blows stay silent.
    for (const int damage : {25, 25, 26, 26, 25}) {
        Hurt(skeleton, damage);
    }
    EXPECT_EQ(TimesHeard("ulk2monster/skeleton/pain.wav"), 3);
    // The flinch has been chosen already, but its first frame shows only once the game has run on.
    Frames();
    EXPECT_EQ(skeleton->s.frame, 17);
}

// More than 50 damage always makes a generation-1 boss flinch, though only once in half a second; a lighter hit does
// so 7 times in 10.
TEST_F(UlkMonsters, ABossFlinchesAtEveryHeavyHitAndAtMostLightOnes) {
    for (const char* classname : {"monster_ulk1_bd19", "monster_ulk1_commander", "monster_ulk1_general"}) {
        SCOPED_TRACE(classname);
        edict_t* boss = Duel(classname, 900);
        Freeze(boss);
        // Kept as a pointer, so that a flinch shows as a change to another animation.
        const mmove_t* standing = boss->monsterinfo.currentmove;
        for (int i = 0; i < 20; i++) {
            // Lifts the half second of rest after a flinch, so that each blow is judged afresh.
            boss->pain_debounce_time = 0;
            boss->monsterinfo.stand(boss);
            Hurt(boss, 51);
            ASSERT_NE(boss->monsterinfo.currentmove, standing);
            ASSERT_FLOAT_EQ(boss->pain_debounce_time, level.time + 0.5f);
        }
        boss->monsterinfo.stand(boss);
        // The rest from the last blow still holds here. The weakest boss has 2000 health and has
        // lost 20 × 51 + 500 = 1520, so it is alive and merely refuses to flinch.
        Hurt(boss, 500);
        EXPECT_EQ(boss->monsterinfo.currentmove, standing);

        int flinches = 0;
        for (int i = 0; i < 200; i++) {
            boss->pain_debounce_time = 0;
            // 200 blows of 50 come to 10000 damage, more than any of them has.
            boss->health = boss->max_health;
            Hurt(boss, 50);
            // A flinch sets the time that was just cleared, so a value above 0 marks one.
            flinches += boss->pain_debounce_time > 0;
        }
        // 7 in 10 of 200 is 140, and 30 either way is more than four times the usual scatter.
        EXPECT_THAT(flinches, AllOf(Ge(110), Le(170)));
    }
}

TEST_F(UlkMonsters, ADeadHeadFallsBeforeItBecomesACorpse) {
    Begin(Room().Add(Entity("monster_ulk2_head").At({0, 0, 400})));
    edict_t* head = The("monster_ulk2_head");
    Kill(head);
    FramesUntil([&] { return head->svflags & SVFLAG_CORPSE_CLIP; }, 30);
    // Its box reaches 24 below the origin, so at this height it lies on the floor.
    EXPECT_NEAR(head->s.origin.z, 24, 1);
    EXPECT_EQ(head->nextthink, 0);
}

TEST_F(UlkMonsters, AnExplodingMonsterIsCountedOnce) {
    for (const char* classname : {"monster_ulk2_skull", "monster_ulk2_skullspawner"}) {
        SCOPED_TRACE(classname);
        edict_t* monster = Duel(classname);
        Kill(monster);
        // It is dead but has not gone yet, and this blow must not kill it again.
        Hurt(monster, 50);
        EXPECT_EQ(level.killed_monsters, 1);
        FramesUntil([&] { return !monster->inuse; }, 30);
    }
}

// The search call is the idle sound, but at full strength: it carries as far as any other call.
TEST_F(UlkMonsters, DemonsOnTheirRoundsCallOutNowAndThen) {
    const struct {
        const char* monster;
        const char* sound;
    } cases[] = {{"monster_ulk2_monkey", "ulk2monster/monkey/idle.wav"},
                 {"monster_ulk2_pinky", "ulk2monster/pinky/idle.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        Room room;
        // The two corners name each other as targets, so the round has no end.
        room.Add(Entity("path_corner").Key("targetname", "there").Key("target", "back"));
        room.Add(Entity("path_corner").Key("targetname", "back").Key("target", "there"));
        Begin(room.Add(Monster(c.monster, 0, 400).Key("target", "there")), -900);
        edict_t* demon = The(c.monster);
        // The corners are put at the height of the monster's middle, which is known only once it
        // has spawned.
        Place(Named("there"), {400, 400, BoxCenter(demon).z});
        Place(Named("back"), {-400, 400, BoxCenter(demon).z});

        Forget();
        FramesUntil([&] { return Heard(c.sound); }, 200);
        // Exactly one sound since Forget(), so the channel and strength checked next belong to the
        // call.
        ASSERT_EQ(Sounds().size(), 1u);
        EXPECT_EQ(Sounds()[0].channel, SNDCHAN_VOICE);
        EXPECT_EQ(Sounds()[0].attenuation, SNDATTN_NORMAL);
        EXPECT_TRUE(demon->movetarget) << "still walking";
    }
}

TEST_F(UlkMonsters, AnImpHoldingItsGroundWalksWhenToldToRun) {
    edict_t* imp = Duel("monster_ulk2_monkey");
    imp->monsterinfo.walk(imp);
    // The animation is learned by having it walk first; the pointer then serves for the
    // comparison.
    const mmove_t* walk = imp->monsterinfo.currentmove;
    imp->monsterinfo.run(imp);
    // If it walked here too, the last check would prove nothing about holding its ground.
    ASSERT_NE(imp->monsterinfo.currentmove, walk);

    imp->monsterinfo.aiflags |= AIFLAG_HOLD_POSITION;
    imp->monsterinfo.run(imp);
    EXPECT_EQ(imp->monsterinfo.currentmove, walk);
}

// It never flinches, but a hit stops its shooting or stabbing at once.
TEST_F(UlkMonsters, AGeneration1MutantHitInItsAttackRunsOn) {
    for (const float distance : {300.0f, 60.0f}) {
        SCOPED_TRACE(distance);
        edict_t* mutant = Duel("monster_ulk1_mutant", distance);
        mutant->enemy = player;
        for (int tries = 0; tries < 50 && AnimationOf(mutant) == 0; tries++) {
            // 60 units is close enough to stab, and 300 calls for a shot. Either may leave it in
            // the animation that starts at frame 0, hence the repeated tries.
            Perform(mutant, distance < 80 ? mutant->monsterinfo.melee : mutant->monsterinfo.attack);
        }
        Frames(2);
        // Makes sure that the blow below interrupts an attack; the attacks begin between frames 16
        // and 25.
        ASSERT_THAT(AnimationOf(mutant), AllOf(Ge(16), Le(25)));
        Hurt(mutant, 1);
        Frames();
        EXPECT_EQ(mutant->s.frame, 6);
    }
}

TEST_F(UlkMonsters, ASeeThroughPinkyIsNothingElseWhenItStands) {
    Begin(Room().Add(Monster("monster_ulk2_pinky").Key("spawnflags", 8)));
    edict_t* pinky = The("monster_ulk2_pinky");
    EXPECT_EQ(pinky->s.skinnum, 1);
    EXPECT_EQ(pinky->s.effects, EFFECT_TRANSLUCENT);

    // Stands for an effect left over from another state, which standing has to clear without
    // taking the see-through one along.
    pinky->s.effects |= EFFECT_FLIES;
    pinky->monsterinfo.stand(pinky);
    EXPECT_EQ(pinky->s.effects, EFFECT_TRANSLUCENT);
}

// Five are left to their start to remove in deathmatch, so the server has registered what they use by then; any twin
// of a forced class takes over first. Every other monster goes before it registers anything.
TEST_F(UlkMonsters, SomeRegisterTheirModelsAndSoundsBeforeDeathmatchRemovesThem) {
    // Models and sounds go into one list. Both count from index 1 and end at the first empty name.
    const auto registered = [&] {
        std::vector<std::string> names;
        for (int index = 1; !ModelName(index).empty(); index++) {
            names.push_back(ModelName(index));
        }
        for (int index = 1; !SoundName(index).empty(); index++) {
            names.push_back(SoundName(index));
        }
        return names;
    };
    const struct {
        const char* monster;
        // The class's own start is not reached when a twin takes over. monster_ulk1_mutant adds
        // four names by itself, but none when it is forced into ulk2/fatdude.
        unsigned forced;
        std::vector<std::string> added;
    } cases[] = {
        {"monster_ulk1_mutant",
         0,
         {"models/monsters/ulk1/mutant/tris.md2", "ulk1monster/mutant/death.wav", "ulk1weapons/knifeair.wav",
          "ulk1weapons/pshot.wav"}},
        {"monster_ulk2_monkey",
         0,
         {"models/monsters/ulk2/monkey/tris.md2", "ulk2monster/monkey/dead1.wav", "ulk2monster/monkey/dead2.wav",
          "ulk2monster/monkey/pain.wav", "ulk2monster/monkey/idle.wav", "ulk2monster/monkey/sight1.wav",
          "ulk2monster/monkey/sight2.wav", "ulk2monster/monkey/attack1.wav"}},
        {"monster_ulk2_pinky",
         0,
         {"models/monsters/ulk2/pinky/tris.md2", "ulk2monster/pinky/death.wav", "ulk2monster/pinky/attack.wav",
          "ulk2monster/pinky/pain.wav", "ulk2monster/pinky/idle.wav", "ulk2monster/pinky/sight.wav"}},
        {"monster_ulk2_uberdog",
         0,
         {"models/monsters/ulk2/cu/tris.md2", "ulk2monster/cu/pain.wav", "ulk2monster/cu/death.wav",
          "ulk2monster/cu/sight.wav"}},
        {"monster_ulk2_super",
         DYXFLAG_FORCE_ZODIZ,
         {"models/monsters/ulk2/super/tris.md2", "models/monsters/ulk2/super/weapon.md2", "ulk2monster/super/death.wav",
          "ulk2monster/super/sight.wav", "boss3/step1.wav", "boss3/step2.wav"}},
        {"monster_ulk1_mutant", DYXFLAG_FORCE_ZODIZ, {}},
        {"monster_ulk2_pinky", DYXFLAG_FORCE_DIVAR, {}},
        {"monster_ulk1_dog", 0, {}},
        {"monster_ulk2_fatdude", 0, {}},
        {"monster_ulk2_skeleton", 0, {}},
        {"monster_ulk2_spider", 0, {}},
        {"monster_supertank", DYXFLAG_FORCE_ZODIZ, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monster << " forced " << c.forced);
        const Mode mode = Deathmatch().With("dyxflags", c.forced);
        // The empty room shows what the game registers in any case, and only names beyond that
        // count for the monster.
        Start(mode);
        const std::vector<std::string> before = registered();
        Start(mode, Room().Add(Monster(c.monster)));
        std::vector<std::string> added;
        for (const std::string& name : registered()) {
            if (std::find(before.begin(), before.end(), name) == before.end()) {
                added.push_back(name);
            }
        }
        // In any order, but complete: one name more or less fails.
        EXPECT_THAT(added, testing::UnorderedElementsAreArray(c.added));
        EXPECT_EQ(Count(c.monster), 0);
        EXPECT_EQ(level.total_monsters, 0);
    }
}

class SkullSpawner : public UlkTest {
protected:
    static constexpr char SPAWNER[] = "monster_ulk2_skullspawner";
    static constexpr char SKULL[] = "monster_ulk2_skull";

    // Makes a single attempt. It waits for frame 23 of the attack and then has the spawner stand,
    // so that the rest of the animation cannot launch another skull.
    void TryToLaunch() {
        edict_t* spawner = The(SPAWNER);
        Attack(spawner);
        FramesUntil([&] { return spawner->s.frame == 23; }, 10);
        spawner->monsterinfo.stand(spawner);
    }
};

TEST_F(SkullSpawner, LaunchesSkullsThatHuntThePlayer) {
    // The last entity of the map, whose keys must not pass to the skull.
    Begin(Room::Hall(512)
              .Add(Entity("info_player_start").At({300, 0, 24}))
              .Add(Monster(SPAWNER).Key("item", "ammo_shells")));
    TryToLaunch();
    // Keeps the spawner out of what follows, so that the harm comes from the one skull.
    Freeze(The(SPAWNER));
    const edict_t* skull = The(SKULL);
    EXPECT_EQ(skull->item, nullptr);
    EXPECT_EQ(skull->owner, nullptr);
    // A launched skull counts as a monster of the level, next to its spawner.
    EXPECT_EQ(level.total_monsters, 2);

    player->flags &= ~ENTFLAG_NOTARGET;
    Input(player, {});
    FramesUntil([&] { return DamageTaken() > 0; });
    // The damage of one bite, as the wait ends with the first harm.
    EXPECT_THAT(DamageTaken(), AllOf(Ge(5), Le(9)));
}

TEST_F(SkullSpawner, StopsAtThirteenSkulls) {
    // From 12 the attempt adds the last one allowed, from 13 it must add none, so both rounds end
    // at 13.
    for (const int placed : {12, 13}) {
        Room room = Room().Add(Monster(SPAWNER));
        for (int i = 0; i < placed; i++) {
            // Far behind the spawner and 64 apart, twice the width of a skull, so none of them
            // overlap or stand in the way of the launch.
            room.Add(Monster(SKULL, -900, float(i * 64)));
        }
        Begin(room);
        TryToLaunch();
        EXPECT_EQ(Count(SKULL), 13);
    }
}

TEST_F(SkullSpawner, LaunchesNothingIntoAWallOrAPlayer) {
    // The spawner's box ends at 64 and the wall starts at 80. The gap of 16 cannot hold a skull,
    // which is 32 wide.
    Begin(Room().Add(Monster(SPAWNER)).Box({80, -64, 0}, {88, 64, 256}));
    TryToLaunch();
    EXPECT_EQ(Count(SKULL), 0);

    Begin(Room().Add(Monster(SPAWNER)), 120);
    TryToLaunch();
    EXPECT_EQ(Count(SKULL), 0);
}

class Super : public UlkTest {
protected:
    static constexpr char SUPER[] = "monster_ulk2_super";
    static constexpr char ROCKET[] = "ulk2weapons/rocket.wav";
    static constexpr char SIGHT[] = "ulk2monster/super/sight.wav";
    static constexpr int FIRST_SALUTE_FRAME = 77;
};

TEST_F(Super, PausesAfterThreeRockets) {
    edict_t* super = Duel(SUPER, 450);
    Attack(super);
    std::vector<int> gaps;
    for (int rockets = 1; rockets <= 4; rockets++) {
        gaps.push_back(FramesUntil([&] { return TimesHeard(ROCKET) == rockets; }));
    }
    // Each gap counts from the rocket before. The first three make up a salvo at 11 frames apart,
    // and the fourth opens the next one after the pause.
    EXPECT_THAT(gaps, testing::ElementsAre(2, 11, 11, Ge(30)));
    EXPECT_GT(DamageTaken(), 100);
}

// It cries out at every hit outside a pain, but flinches, for 6 s, only at more than 30 damage once below 3000 health.
TEST_F(Super, FlinchesOnlyAtAHardHitOnceItIsWorn) {
    const struct {
        int health, damage;
        bool flinches;
    } cases[] = {{4000, 1000, false}, {3030, 31, true}, {2900, 30, false}};
    // 4000 - 1000 is 3000, which is not yet below the limit, so even that blow does not count.
    // 3030 - 31 is 2999 and 31 is more than 30, so it flinches. 2900 is low enough, but 30 damage
    // is not more than 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " of " << c.health);
        edict_t* super = Duel(SUPER, 900);
        Freeze(super);
        Forget();
        super->health = c.health;
        Hurt(super, c.damage);
        // The animation of its pain starts at frame 53.
        EXPECT_EQ(AnimationOf(super) == 53, c.flinches);
        EXPECT_EQ(TimesHeard(SIGHT), 1);
        if (c.flinches) {
            EXPECT_FLOAT_EQ(super->pain_debounce_time, level.time + 6);
        }
        Hurt(super, 100);
        // The second blow comes at once. A super in pain keeps silent, one that did not flinch
        // cries again.
        EXPECT_EQ(TimesHeard(SIGHT), c.flinches ? 1 : 2);
    }
}

TEST_F(Super, StopsChargingWhenItsEnemyIsGone) {
    edict_t* super = Duel(SUPER, 900);
    Hurt(super, 1, player);
    // The animation in which it charges at the player who hurt it; without this the wait for frame
    // 0 could end before any charge.
    ASSERT_EQ(AnimationOf(super), 39);
    Disconnect(player);
    FramesUntil([&] { return AnimationOf(super) == 0; }, 10);
}

TEST_F(Super, ABlockedShotDoesNotDelayItsDeathTargets) {
    Begin(Room()
              .Box({-64, 20, 60}, {64, 48, 200})
              .Add(Monster(SUPER, 0, -100).Key("deathtarget", "bell"))
              .Add(Entity("target_speaker").Key("targetname", "bell").Key("noise", "bell.wav")));
    edict_t* super = The(SUPER);
    // It has to spawn in the clear, at y -100, and is moved only now. Here its box reaches to y 40
    // and so into the block, which starts at 20 and stops the shot at the muzzle.
    Place(super, {0, 0, 24});
    Attack(super);
    Frames(3);
    EXPECT_FALSE(Heard(ROCKET));
    Kill(super);
    // No frame runs after the kill, so the targets must fire with the blow itself.
    EXPECT_TRUE(Heard("bell.wav"));
}

TEST_F(Super, SalutesThePlayerItHasKilledOnlyIfItIsAliveAndReal) {
    const struct {
        unsigned dyxflags;
        bool dying, salutes;
    } cases[] = {{0, false, true}, {0, true, false}, {DYXFLAG_FORCE_DIVAR, false, false}};
    // In the last case the forced class gives it the body of ulk1/commander, which has no salute.
    for (const auto& c : cases) {
        Begin(Room().Add(Monster(SUPER)), 300, SinglePlayer().With("dyxflags", c.dyxflags));
        edict_t* super = The(SUPER);
        if (c.dying) {
            Kill(super);
        }
        // Hurt() gives no cause of death, and here the player has to die by the super's own
        // rocket. It also works for a dying super, whose rocket may still hit.
        T_Damage(player, super, super, vec3_origin, player->s.origin, vec3_origin, 3 * STURDY, 0, DMGFLAG_NONE,
                 DEATH_ULK2_ROCKET);
        Frames();
        EXPECT_EQ(super->s.frame == FIRST_SALUTE_FRAME, c.salutes);
    }
}

class FireMedic : public UlkTest {
protected:
    static constexpr char MEDIC[] = "monster_ulk2_medic";

    // Returns when the first medic has claimed the corpse.
    edict_t* BeginWithCorpse(const Room& room) {
        // The parameter is const, so a copy takes the additional monster.
        Begin(Room(room).Add(Monster("monster_ulk2_pinky", 200, 200)), -900);
        edict_t* patient = The("monster_ulk2_pinky");
        // The pinky is left with 0 health, above the -50 at which it would be gibbed, so there is
        // a body to raise.
        Kill(patient);
        // A medic enters itself as the owner of the corpse it claims.
        FramesUntil([&] { return patient->owner; });
        return patient;
    }
};

TEST_F(FireMedic, RaisesACorpseInFlames) {
    const edict_t* patient = BeginWithCorpse(Room().Add(Monster(MEDIC)));
    FramesUntil([&] { return patient->health > 0; }, 30);
    EXPECT_EQ(Count("flame"), 4);
    EXPECT_EQ(patient->health, 100);
    EXPECT_EQ(patient->deadflag, DEADSTATE_ALIVE);
    // The full height of a living pinky; a raised one must not keep the box of a corpse.
    EXPECT_EQ(patient->maxs.z, 25);
    // The kill stays counted and the raised pinky counts as a new monster, which makes 3 - 1 = 2
    // alive: medic and patient.
    EXPECT_EQ(level.total_monsters - level.killed_monsters, 2);

    Frames(10);
    EXPECT_EQ(Count("flame"), 0);
    // The claim has to be given up, as otherwise the pinky would still belong to the medic.
    EXPECT_EQ(patient->owner, nullptr);
    EXPECT_FALSE(The(MEDIC)->monsterinfo.aiflags & AIFLAG_MEDIC);
}

TEST_F(FireMedic, RaisesNothingOnceItsPatientIsGibbedOrItIsDistracted) {
    for (const bool gibbed : {true, false}) {
        edict_t* patient = BeginWithCorpse(Room().Add(Monster(MEDIC)));
        edict_t* medic = The(MEDIC);
        FramesUntil([&] { return medic->s.frame == 26; });
        // Keeps the medic from flinching, so that only the turn to a new enemy can interrupt its
        // work.
        medic->pain_debounce_time = level.time + 1;
        // From 0 health, 100 damage takes the pinky past -50 and gibs it. The medic has 500 and
        // survives, but now has the player to think of.
        Hurt(gibbed ? patient : medic, 100, player);
        Frames(4);
        EXPECT_EQ(level.total_monsters, 2);
        EXPECT_LE(patient->health, 0);
        // The flames were meant for the patient and must not strike the player instead.
        EXPECT_EQ(DamageTaken(), 0);
    }
}

TEST_F(FireMedic, LeavesItsPatientToAnotherWhenItDies) {
    edict_t* patient = BeginWithCorpse(Room().Add(Monster(MEDIC)).Add(Monster(MEDIC, 0, 400)));
    // Whichever of the two has claimed the corpse. Its death must free the claim, or the other
    // could never take over.
    Kill(patient->owner);
    FramesUntil([&] { return patient->health > 0; }, 40);
}

TEST_F(FireMedic, FlingsItsEnemyUpward) {
    edict_t* medic = Duel(MEDIC);
    Attack(medic);
    // All six flames are there one frame before they do harm.
    FramesUntil([&] { return Count("flame") == 6; }, 10);
    EXPECT_TRUE(medic->s.effects & EFFECT_HYPERBLASTER);
    EXPECT_EQ(DamageTaken(), 0);

    Frames();
    EXPECT_EQ(DamageTaken(), 30);
    EXPECT_NEAR(player->velocity.z, 400, 1);
    EXPECT_FALSE(medic->s.effects & EFFECT_HYPERBLASTER);
}

class Zink : public UlkTest {
protected:
    static constexpr char ZINK[] = "misc_ulk0_zink";
    static constexpr char RAYGUN_SOUND[] = "ulk3weapons/lightning/lstart.wav";
    static constexpr int TWO_WAVES = 84;

    void SaveAndLoad() {
        Console("save one");
        // The engine starts afresh, so only what is in the save can come back. Pointers from
        // before are of no use after this, and the tests look Zink up again.
        StartEngine(Coop());
        Console("load one");
        player = Connect(1);
    }
};

TEST_F(Zink, HandsOverHisRaygunOnceEvenAcrossASave) {
    Begin(Room().Add(Monster(ZINK)), 64, Coop());
    Frames(TWO_WAVES);
    EXPECT_EQ(Inventory(player, ITEM_RAYGUN), 0);

    // One unit closer than before: at 64 he hands over nothing, at 63 he does.
    Place(player, {63, 0, 24});
    Frames(TWO_WAVES);
    EXPECT_EQ(Inventory(player, ITEM_RAYGUN), 1);
    EXPECT_TRUE(IsItem(player->client->pers.weapon, ITEM_RAYGUN));

    SaveAndLoad();
    // A newcomer well within reach, who would get a second raygun if the save had lost the
    // handover.
    const edict_t* second = JoinAt({-40, 0, 24});
    Frames(TWO_WAVES);
    EXPECT_EQ(Inventory(second, ITEM_RAYGUN), 0);
    EXPECT_THAT(The(ZINK)->s.frame, AllOf(Ge(42), Le(71)));
}

// Without his gun he just stands, even when a monster hurts him.
TEST_F(Zink, CannotShootOnceHeHasHandedOverHisRaygun) {
    Begin(Room().Add(Monster(ZINK)).Add(Monster("monster_ulk1_sa", -600)).Add(Monster("monster_ulk1_dog", -600, 300)),
          63, Coop());
    Frames(TWO_WAVES);
    // The rest means something only if the gun has really left him.
    ASSERT_EQ(Inventory(player, ITEM_RAYGUN), 1);

    edict_t* zink = The(ZINK);
    // Two different attackers, so that a second hit or a new enemy cannot rouse him either.
    Hurt(zink, 1, The("monster_ulk1_sa"));
    Hurt(zink, 1, The("monster_ulk1_dog"));
    Frames(30);
    EXPECT_FALSE(Heard(RAYGUN_SOUND));
    EXPECT_THAT(zink->s.frame, AllOf(Ge(42), Le(77)));
}

TEST_F(Zink, RemembersAHitAndShootsBackAfterTheNext) {
    Begin(Room().Add(Monster(ZINK)).Add(Monster(ZINK, 0, 50)), 50, Coop());
    // The first hit does not make him shoot, but it costs the player the gift, even after a load.
    // The other Zink is about 71 units from the player, too far to hand over his.
    Hurt(Find(ZINK), 1, player);
    SaveAndLoad();
    Frames(TWO_WAVES);
    EXPECT_EQ(Inventory(player, ITEM_RAYGUN), 0);
    EXPECT_FALSE(Heard(RAYGUN_SOUND));

    Hurt(Find(ZINK), 1, player);
    FramesUntil([&] { return DamageTaken() > 0; }, 30);
    EXPECT_TRUE(Heard(RAYGUN_SOUND));

    Kill(Find(ZINK));
    // He is friendly, so neither his presence nor his death may show in the counts.
    EXPECT_EQ(level.total_monsters, 0);
    EXPECT_EQ(level.killed_monsters, 0);
}

TEST_F(UlkMonsters, TheMarinesSpawnFlagsChooseHisLook) {
    const struct {
        int spawnflags, skin;
        const char* weapon;
        float top;
    } cases[] = {
        {0, 1, "", 32},
        {4, 1, "models/objects/ulk2actor/chainsaw.md2", 32},
        {8, 0, "", -8},
        {4 | 16, 0, "models/objects/ulk2actor/chaingun.md2", 32},
    };
    // Flag 4 gives him a weapon, a chainsaw by itself and a chaingun together with 16. Flag 8
    // lowers the top of his box from 32 to -8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spawnflags);
        Begin(Room().Add(Monster("misc_ulk2_actor").Key("spawnflags", c.spawnflags)));
        edict_t* marine = The("misc_ulk2_actor");
        EXPECT_EQ(marine->s.skinnum, c.skin);
        EXPECT_EQ(ModelName(marine->s.modelindex2), c.weapon);
        EXPECT_EQ(marine->maxs.z, c.top);

        Frames(600);
        // Only flag 4 decides this, so the sound is expected with the chaingun as well.
        EXPECT_EQ(Heard("ulk2weapons/sawon.wav"), (c.spawnflags & 4) != 0);
        Kill(marine);
        // The weapon is a second model on the same entity and must not stay in a dead man's hands.
        EXPECT_EQ(marine->s.modelindex2, 0);
    }
}

}  // namespace
