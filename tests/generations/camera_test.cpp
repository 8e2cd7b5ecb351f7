/*
 * Drives the chase camera with console commands and server frames, then reads back the client's
 * view. Two entities make the effect: a chasecam that holds the viewpoint and a chasebody that
 * shows the player model while the real player is not sent. The chasecam command is a toggle, so a
 * test must know whether the camera is on before sending it.
 */
#include <gmock/gmock.h>

#include "player/g_combat.h"
#include "tests/support/game_test.h"

namespace {

class Camera : public GameTest {
public:
    edict_t* StartWithCamera(const Mode& mode, const Room& room = Room()) {
        Start(mode, room);
        edict_t* player = JoinAt({0, 0, 24});
        Frames(10);
        EXPECT_EQ(Command(player, "chasecam"), "Starting Chasecam mode.\n");
        return player;
    }

    static vec3_t ViewOf(const edict_t* player) { return FromFixed(player->client->ps.pmove.origin); }

    // Two frames let the camera and the body follow what the caller has just done. The body takes
    // the player's place and model but must keep its own entity number, its index in g_edicts.
    void ExpectCameraOn(const edict_t* player) {
        Frames(2);
        const edict_t* body = The("chasebody");
        EXPECT_EQ(player->client->oldplayer, body);
        EXPECT_TRUE(Near(body->s.origin, player->s.origin));
        EXPECT_EQ(body->s.modelindex, MODELINDEX_PLAYER);
        EXPECT_EQ(body->s.number, body - g_edicts);
        EXPECT_TRUE(Near(ViewOf(player), The("chasecam")->s.origin, 0.2f));
        EXPECT_TRUE(player->svflags & SVFLAG_NOT_SENT);
        EXPECT_EQ(player->client->ps.gunindex, 0);
    }

    void ExpectNoCamera() { EXPECT_EQ(Count("chasecam") + Count("chasebody"), 0); }
};

TEST_F(Camera, EasesBackBehindThePlayerAsFarAsTheWallsAllow) {
    edict_t* player = StartWithCamera(Deathmatch(), Room().Box({-100, 50, 0}, {100, 66, 200}));
    Frames(50);
    EXPECT_TRUE(Near(ViewOf(player), {-88, 0, 44}, 2));
    EXPECT_TRUE(Near(player->s.origin, {0, 0, 24}, 0.2f));
    ExpectCameraOn(player);

    // Yaw 270 looks along negative y, so the view backs off towards positive y. The box begins
    // there at 50 and stops it near 48, where open space allowed 88.
    Face(player, 270);
    Frames(30);
    EXPECT_TRUE(Near(ViewOf(player), {0, 48, 42}, 3));
}

TEST_F(Camera, GivesThePlayerHisLooksBackEvenWithinOneFrame) {
    // With 0 frames nothing runs between the two commands, so the second has to restore model,
    // flags and view weapon by itself.
    for (const int frames : {0, 5}) {
        edict_t* player = StartWithCamera(SinglePlayer());
        EXPECT_TRUE(player->client->ps.pmove.pm_flags & PMFLAG_NO_PREDICTION);
        Frames(frames);
        EXPECT_EQ(Command(player, "chasecam"), "Leaving Chasecam mode.\n");
        ExpectNoCamera();
        EXPECT_EQ(player->s.modelindex, MODELINDEX_PLAYER);
        EXPECT_FALSE(player->svflags & SVFLAG_NOT_SENT);
        EXPECT_FALSE(player->client->ps.pmove.pm_flags & PMFLAG_NO_PREDICTION);
        EXPECT_EQ(ModelName(player->client->ps.gunindex), player->client->pers.weapon->view_model);
    }
}

TEST_F(Camera, StaysOnThroughADeath) {
    edict_t* player = StartWithCamera(Deathmatch());
    T_Damage(player, g_edicts, g_edicts, {}, {}, {}, 100, 0, DMGFLAG_NONE, DEATH_LAVA);
    // The command prints nothing for a dead player and must leave the camera on for the next life.
    EXPECT_EQ(Command(player, "chasecam"), "");
    Frames(11);
    Input(player, {.attack = true});
    FramesUntil([&] { return player->health > 0; });
    ExpectCameraOn(player);
}

TEST_F(Camera, StaysOnThroughALoad) {
    StartWithCamera(SinglePlayer());
    Frames(20);
    Console("save one");
    StartEngine(SinglePlayer());
    Console("load one");
    edict_t* player = Connect(1);
    ExpectCameraOn(player);
    Command(player, "chasecam");
    ExpectNoCamera();
}

TEST_F(Camera, GoesWithItsPlayerOrItsLevel) {
    const std::function<void(edict_t*)> endings[] = {
        [&](edict_t* player) { Disconnect(player); },
        [&](edict_t* player) { Userinfo(player, "\\spectator\\1"); },
        [&](edict_t*) { Console("gamemap room"); },
    };
    for (const auto& end : endings) {
        edict_t* player = StartWithCamera(Deathmatch());
        Frames(50);
        end(player);
        Frames();
        ExpectNoCamera();
        EXPECT_EQ(player->client->chasetoggle, 0);
        EXPECT_EQ(player->client->chasecam, nullptr);
    }
}

TEST_F(Camera, IsNotCrushedByADoor) {
    // The view would rest near x -88, within the doorway from -120 to -60. The door opens, waits 5
    // seconds and shuts inside the 70 frames; back at its origin, it was not held up by the
    // camera.
    Entity door = Entity("func_door").Box({-120, -64, 0}, {-60, 64, 128}).Key("targetname", "door");
    edict_t* player = StartWithCamera(
        Deathmatch(),
        Room().Box({-200, -200, -200}, {200, 200, 0}).Add(door.Key("angle", -1).Key("speed", 1000).Key("wait", 5)));
    Named("door")->use(Named("door"), player, player);
    Frames(70);
    EXPECT_EQ(Named("door")->s.origin, vec3_origin);
    ExpectCameraOn(player);
}

TEST_F(Camera, ForAWatcherFollowsTheFirstPlayer) {
    Start(CaptureTheFlag());
    edict_t* undecided = Connect();
    edict_t* watcher = Connect("\\spectator\\1");
    Command(watcher, "chasecam");
    EXPECT_EQ(watcher->client->chase_target, nullptr);

    const edict_t* player = Join();
    for (edict_t* ent : {undecided, watcher}) {
        Command(ent, "chasecam");
        EXPECT_EQ(ent->client->chase_target, player);
        Command(ent, "chasecam");
        EXPECT_EQ(ent->client->chase_target, nullptr);
    }

    // A class without a team does not yet make him a player here, so he gets no camera of his own.
    Command(undecided, "class axe");
    Command(undecided, "chasecam");
    ExpectNoCamera();
}

}  // namespace
