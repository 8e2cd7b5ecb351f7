/*
 * Checks the grappling hook both as an off-hand tool, through the hook and unhook commands, and as
 * a weapon held by the attack button. A hook flies, pulls once it has caught something and lets
 * the player hang when he arrives; the client keeps this state together with a pointer to the hook
 * entity. The tests wait for a state, disturb one end and see whether the hook follows or goes.
 * Both client fields and the entities in the world are checked, since either could be left behind.
 */
#include "core/g_utils.h"
#include "tests/generations/team_test.h"

namespace {

using testing::ElementsAre;

class Grapple : public TeamTest {
public:
    edict_t* StartIn(const Room& room) {
        Start(WithoutTechs(), room);
        edict_t* player = Red({0, 0, 24});
        Frames(10);
        Forget();
        return player;
    }

    static Room Slab(const Entity& entity) { return Room().Add(Entity(entity).Box({400, -200, 0}, {416, 200, 300})); }

    // Counting by model finds hooks that no client points to any more.
    int Hooks() const {
        int count = 0;
        for (const edict_t* ent : EntitiesInUse()) {
            count += ModelName(ent->s.modelindex) == "models/weapons/grapple/hook/tris.md2";
        }
        return count;
    }

    void UntilState(const edict_t* player, grapplestate_t state) {
        FramesUntil([&] { return player->client->ctf_grapplestate == state; }, 100);
    }

    void Raise(edict_t* player, const std::string& weapon) {
        EXPECT_EQ(Command(player, "use " + weapon), "");
        // Both conditions are needed. Until the pending weapon is taken up the old one is still in
        // hand and not activating, so the second condition alone would end the wait at once.
        FramesUntil([&] { return !player->client->newweapon && player->client->weaponstate != WEAPON_ACTIVATING; });
    }
};

TEST_F(Grapple, PullsAPlayerUpToTheLedge) {
    InstallData();
    StartMap(WithoutTechs(), "dyxctf1");
    edict_t* player = Red({0, 128, 25});
    Frames(10);
    Forget();
    LookAt(player, {0, 512, 330});
    Command(player, "hook");
    // The second command must not send out another hook while the first is in use.
    Command(player, "hook");
    EXPECT_EQ(Hooks(), 1);

    UntilState(player, CTF_GRAPPLE_STATE_HANG);
    Frames(20);
    EXPECT_GT(player->s.origin.z, 250);
    EXPECT_TRUE(player->client->ps.pmove.pm_flags & PMFLAG_NO_PREDICTION);
    EXPECT_EQ(TempEntities(TE_SPARKS).size(), 1u);
    EXPECT_EQ(TempEntities(TE_GRAPPLE_CABLE).at(0).fields.at(2).number, 1);

    Command(player, "unhook");
    EXPECT_THAT(SoundNames(player), ElementsAre("weapons/grapple/grfire.wav", "weapons/grapple/grpull.wav",
                                                "weapons/grapple/grhang.wav", "weapons/grapple/grreset.wav"));
    EXPECT_EQ(Hooks(), 0);
    EXPECT_FALSE(player->client->ps.pmove.pm_flags & PMFLAG_NO_PREDICTION);
    FramesUntil([&] { return player->groundentity; });
    // Let go from above 250, the player lands at 184 and not at the 25 he started from, so he is
    // standing on the ledge.
    EXPECT_NEAR(player->s.origin.z, 184, 1);
}

TEST_F(Grapple, AsAWeaponHoldsWhileTheButtonIsDownOrAnotherWeaponIsUp) {
    edict_t* player = StartIn(Room());
    Raise(player, "grapple");
    Input(player, {.attack = true});
    UntilState(player, CTF_GRAPPLE_STATE_HANG);
    EXPECT_GT(player->s.origin.x, 950);

    Raise(player, "blaster");
    Input(player, {});
    Frames(10);
    EXPECT_EQ(player->client->ctf_grapplestate, CTF_GRAPPLE_STATE_HANG);

    // The button has to be down before the grapple comes up again, because with the grapple in
    // hand a released button lets go.
    Input(player, {.attack = true});
    Frames();
    Raise(player, "grapple");
    Frames(10);
    EXPECT_EQ(player->client->ctf_grapplestate, CTF_GRAPPLE_STATE_HANG);
    Input(player, {});
    Frames();
    EXPECT_EQ(Hooks(), 0);
    EXPECT_EQ(player->client->weaponstate, WEAPON_READY);
}

TEST_F(Grapple, HurtsAPlayerAndSlipsOffTheSky) {
    edict_t* player = StartIn(Room().Box({-200, 200, 0}, {200, 216, 300}, "sky"));
    const edict_t* enemy = Blue({200, 0, 24});
    // Yaw 0 hits the enemy for 10 points and yaw 90 hits the sky. In both cases the hook vanishes
    // without pulling.
    for (const float yaw : {0.0f, 90.0f}) {
        Face(player, yaw);
        Command(player, "hook");
        FramesUntil([&] { return Hooks() == 0; }, 5);
    }
    EXPECT_EQ(enemy->health, 90);
    EXPECT_FALSE(Heard("weapons/grapple/grpull.wav"));
}

TEST_F(Grapple, SticksAtOnceInAWallThatTheMuzzleIsBehind) {
    edict_t* player = StartIn(Room().Box({17, -200, 0}, {20, 200, 300}));
    Command(player, "hook");
    EXPECT_EQ(player->client->ctf_grapplestate, CTF_GRAPPLE_STATE_PULL);
    // The wall begins at x 17, closer than the muzzle reaches. The hook must stay on the player's
    // side of it, at 14, and catch in the command itself, as no frame has run.
    EXPECT_TRUE(Near(player->client->ctf_grapple->s.origin, {14, -8, 40}, 0.2f));
}

TEST_F(Grapple, RidesAlongWithAMover) {
    edict_t* player = StartIn(Slab(Entity("func_door").Key("targetname", "slab").Key("angle", 90).Key("speed", 25)));
    Command(player, "hook");
    UntilState(player, CTF_GRAPPLE_STATE_HANG);
    Named("slab")->use(Named("slab"), player, player);
    Frames(20);
    // Doors move at twice their speed in deathmatch, so 25 becomes 50 units a second. Twenty
    // frames carry the hook about 100 units from its start slightly below 0.
    EXPECT_NEAR(player->client->ctf_grapple->s.origin.y, 90, 15);
}

TEST_F(Grapple, HoldsToTheMiddleOfABoxThatIsMoved) {
    edict_t* player = StartIn(Room().Add(Entity("misc_teleporter_dest").At({300, 0, 64})));
    Command(player, "hook");
    UntilState(player, CTF_GRAPPLE_STATE_PULL);
    edict_t* pad = The("misc_teleporter_dest");
    pad->s.origin = {300, 100, 64};
    // Relinking brings the pad's absolute bounds to its new place after the origin was written
    // directly.
    gi.linkentity(pad);
    Frames();
    // The pad's box lies between 24 and 16 below its origin, so its middle is at 64 - 20 = 44.
    EXPECT_TRUE(Near(player->client->ctf_grapple->s.origin, {300, 100, 44}));
}

TEST_F(Grapple, LetsGoWhenEitherEndIsGone) {
    const std::function<void(edict_t*)> mishaps[] = {
        [&](edict_t*) { G_FreeEdict(The("func_wall")); },
        [&](edict_t* player) { G_FreeEdict(player->client->ctf_grapple); },
        [&](edict_t* player) { Hurt(player, World(), 100); },
        [&](edict_t* player) { Disconnect(player); },
        [&](edict_t* player) { Userinfo(player, "\\spectator\\1"); },
    };
    for (const auto& mishap : mishaps) {
        edict_t* player = StartIn(Slab(Entity("func_wall")));
        Frames(50);
        Command(player, "hook");
        UntilState(player, CTF_GRAPPLE_STATE_PULL);
        mishap(player);
        Frames();
        EXPECT_EQ(Hooks(), 0);
        EXPECT_EQ(player->client->ctf_grapple, nullptr);
        // FLY is also the state of a client without a hook, so it means rest only together with
        // the null pointer.
        EXPECT_EQ(player->client->ctf_grapplestate, CTF_GRAPPLE_STATE_FLY);
    }
}

TEST_F(Grapple, OffHandIsForThoseWhoPlayCaptureTheFlag) {
    edict_t* dead = StartIn(Room());
    // A dead player and one who has only connected get no hook, even in the right mode.
    Hurt(dead, World(), 100);
    Command(dead, "hook");
    Command(Connect(), "hook");
    EXPECT_EQ(Hooks(), 0);

    Start(Deathmatch());
    Command(Join(), "hook");
    EXPECT_EQ(Hooks(), 0);
}

TEST_F(Grapple, IsGivenBackToItsPlayerByALoad) {
    edict_t* player = StartIn(Room());
    Command(player, "hook");
    UntilState(player, CTF_GRAPPLE_STATE_PULL);
    Console("save one");
    StartEngine(WithoutTechs());
    Console("load one");
    // Nobody has connected since the load, so the client is reached through its fixed slot.
    ASSERT_NE(g_edicts[1].client->ctf_grapple, nullptr);
    EXPECT_EQ(g_edicts[1].client->ctf_grapple->enemy, World());

    // In deathmatch a player who comes back starts afresh.
    Connect(1);
    EXPECT_EQ(Hooks(), 0);
}

}  // namespace
