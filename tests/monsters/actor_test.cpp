/*
 * Drives misc_actor along a chain of target_actor markers and checks what he does at them. A test
 * builds a room with a marker named "first", starts the actor with that as his target, and sets
 * him going through his use callback. From there the tests run frames until a condition holds and
 * read his state, the console, the player's text or the level's count of secrets.
 */
#include "tests/monsters/monster_test.h"

namespace {

using testing::HasSubstr;

class Actor : public MonsterTest {
protected:
    static Entity Marker(const char* name, float x) {
        return Entity("target_actor").At({x, 0, 24}).Key("targetname", name);
    }
    // The room must hold a marker named "first", since the actor is always given that target.
    edict_t* StartActor(const Room& room) { return StartWith(Monster("misc_actor").Key("target", "first"), room); }
    static void Use(edict_t* actor) { actor->use(actor, World(), nullptr); }
};

TEST_F(Actor, NeedsANameAndATarget) {
    // The first actor has no name and the second, bob, has no target. Either lack is enough to
    // have him reported and removed.
    Start(SinglePlayer(), Room().Add(Monster("misc_actor")).Add(Monster("misc_actor", 99).Key("targetname", "bob")));
    EXPECT_EQ(Count("misc_actor"), 0);
    EXPECT_THAT(ConsoleText(),
                HasSubstr("untargeted misc_actor at (0 0 50)\nmisc_actor with no target at (99 0 50)\n"));
}

TEST_F(Actor, WalksHisMarkersSpeakingFiringAndJumping) {
    Room room;
    // The percent sign shows that the message is printed as plain text: used as a format string,
    // "% c" would be read as a conversion.
    room.Add(Marker("first", 100).Key("message", "100% clear").Key("pathtarget", "prize").Key("target", "second"));
    // Shooting is left to the map, so the last marker neither turns him on its path target nor fires it.
    room.Add(Marker("second", 200).Key("spawnflags", 1 + 2 + 4).Key("pathtarget", "spare"));
    // Two secrets share the name "prize" and one is "spare", so a count of 2 means that the first
    // marker fired both of its targets and the second fired none.
    room.Add(Entity("target_secret").Key("targetname", "prize"))
        .Add(Entity("target_secret").Key("targetname", "prize"))
        .Add(Entity("target_secret").Key("targetname", "spare"));
    edict_t* actor = StartActor(room);
    const edict_t* player = JoinVictim({-500, 0, 24});
    // Until he is used he must stay where he is, even with a player in the room.
    Frames(20);
    EXPECT_EQ(actor->s.origin.x, 0);

    Use(actor);
    // A second use while he is already walking must not upset the walk.
    Use(actor);
    FramesUntil([&] { return actor->movetarget == Named("second"); });
    EXPECT_THAT(TextTo(player), HasSubstr(": 100% clear\n"));
    EXPECT_EQ(level.found_secrets, 2);
    EXPECT_THAT(ConsoleText(), testing::Not(HasSubstr("bad target")));

    FramesUntil([&] { return Heard("player/male/jump1.wav"); });
    // The marker sets no speeds of its own, so these are the defaults, pointing along x as the
    // markers do.
    EXPECT_EQ(actor->velocity, (vec3_t{200, 0, 200}));
    EXPECT_EQ(actor->enemy, nullptr);
    EXPECT_EQ(level.found_secrets, 2);
}

TEST_F(Actor, ABrutalAttackGoesOnUntilNothingIsLeft) {
    Room room;
    room.Add(Marker("first", 50).Key("spawnflags", 4 + 16 + 32).Key("pathtarget", "victim"));
    room.Add(Monster("misc_insane", 200).Key("targetname", "victim").Key("spawnflags", 16 + 32));
    edict_t* actor = StartActor(room);
    const edict_t* victim = Named("victim");
    Use(actor);
    // Waits until the victim is no monster any more, which asks for more than its death. The actor
    // must still be near his marker at 50 by then and not have walked up to the victim at 200.
    FramesUntil([&] { return !IsMonster(victim); }, 1500);
    EXPECT_LT(actor->s.origin.x, 100);
}

TEST_F(Actor, IsNotRevivedByAUse) {
    edict_t* actor = StartActor(Room().Add(Marker("first", 100)));
    Kill(actor);
    Use(actor);
    // If the use set him walking again, his death would not run on to a corpse within these 20
    // frames.
    FramesUntil([&] { return IsCorpse(actor); }, 20);
}

TEST_F(Actor, AnswersAPlayerWhoShootsHimButNeverTurnsOnHim) {
    edict_t* actor = StartActor(Room().Add(Marker("first", 100)));
    edict_t* player = JoinVictim({-500, 0, 24});
    // The hits cost him 15 health in all and come 31 frames apart, 3.1 seconds at ten frames a
    // second. Which of the three replies he gives is left open, and one in the whole text is
    // enough.
    for (int i = 0; i < 15; i++) {
        Hurt(actor, 1, player);
        Frames(31);
    }
    EXPECT_THAT(TextTo(player),
                testing::AnyOf(HasSubstr(": Watch it!\n"), HasSubstr(": #$@*&!\n"), HasSubstr(": Idiot!\n")));
    EXPECT_EQ(actor->enemy, nullptr);
}

}  // namespace
