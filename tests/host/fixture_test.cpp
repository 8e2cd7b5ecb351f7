// The promises of the fixture that the other tests rely on without checking them.
#include <stdexcept>

#include "tests/support/game_test.h"

namespace {

class Fixture : public GameTest {};

TEST_F(Fixture, JoinsAPlayerReadyToActInEveryMode) {
    for (const Mode& mode : {SinglePlayer(), Coop(), Deathmatch(), TeamPlay(), RedVersusBlue(), CaptureTheFlag()}) {
        for (const player_class_t player_class : {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV}) {
            SCOPED_TRACE(testing::PrintToString(mode.cvars) + " class " + std::to_string(player_class));
            Start(mode);
            edict_t* player = JoinAt({0, 0, 24}, player_class, CTF_TEAM2);
            EXPECT_EQ(player->client->resp.player_class, player_class);
            EXPECT_EQ(player->solid, SOLID_BBOX);

            // The eyes are 22 above the origin, at 46, so the target lies 100 ahead and 100 below:
            // pitch 45, yaw 90.
            LookAt(player, {0, 100, -54});
            Input(player, {.forward = 400});
            Frames(2);
            // Two frames of 0.1 seconds at 300 units a second make 60.
            EXPECT_TRUE(Near(player->s.origin, {0, 60, 24}));
            EXPECT_TRUE(Near(player->client->v_angle, {45, 90, 0}));
            EXPECT_EQ(player->health, 100);
        }
    }
    // The mode left running is the last of the list, where the team asked for in JoinAt counts.
    EXPECT_EQ(The("player")->client->resp.team, CTF_TEAM2);
}

TEST_F(Fixture, AFailureEndsTheTestUnlessItIsExpected) {
    Start(SinglePlayer());
    EXPECT_EQ(FatalErrorOf([&] { Frames(); }), "");
    EXPECT_EQ(FatalErrorOf([&] { gi.error("called directly"); }), "called directly");

    // The fatal error above ended the module, so the next checks need a new start.
    Start(SinglePlayer());
    EXPECT_THROW(FramesUntil([] { return false; }), std::runtime_error);
    // The message is begun and never sent, which the host treats as a violation. FatalErrorOf must
    // throw then and not return the text as if the module had called error.
    gi.WriteByte(SVCMSG_LAYOUT);
    EXPECT_THROW(FatalErrorOf([&] { Frames(); }), std::runtime_error) << "a violation is no fatal error";
}

}  // namespace
