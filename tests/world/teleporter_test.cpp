/*
 * A player is put on a teleporter pad at the room's centre, and the tests check where he arrives,
 * how he moves and what is seen and heard. The world's style and the pad's own style together
 * choose the behaviour, which the first test covers as a table. The others cover a destination
 * that is occupied and one that doesn't exist.
 */
#include "core/g_cvars.h"
#include "tests/world/world_test.h"

namespace {

// A player's feet are 24 units below his origin, so they are at 9, just above the pad.
constexpr vec3_t ON_PAD = {0, 0, 33};

Room RoomWithPads(int generation, int style) {
    return Room()
        .Key("style", generation)
        .Add(Entity("misc_teleporter").At({0, 0, 24}).Key("target", "there").Key("style", style))
        .Add(Entity("misc_teleporter_dest").At({500, 0, 24}).Key("targetname", "there").Key("angle", 90));
}

class Teleporters : public WorldTest {};

TEST_F(Teleporters, LookAndFeelLikeTheirGeneration) {
    // The pad's style can outweigh the world's, as {4, 2} behaves like {2, 0}; but {3, 2} differs
    // from both, so neither number decides alone.
    const struct {
        int generation, style;
        bool visible;
        const char* hum;
        int hold;
        float exit_speed;
        entity_event_t event;
        int host_sounds;
    } cases[] = {
        {4, 0, true, "world/amb10.wav", 20, 0, EV_PLAYER_TELEPORT, 2},
        {1, 0, false, "", 20, 0, EV_PLAYER_TELEPORT, 2},
        {2, 0, false, "", 30, 0, EV_NONE, 0},
        {4, 2, false, "", 30, 0, EV_NONE, 0},
        {3, 2, false, "ulk3world/hum1.wav", 20, 250, EV_PLAYER_TELEPORT, 0},
        {2, 1, false, "ulk3world/hum1.wav", 20, 250, EV_PLAYER_TELEPORT, 0},
    };
    for (const auto& c : cases) {
        // Names the failing row by its index.
        SCOPED_TRACE(&c - cases);
        Start(SinglePlayer(), RoomWithPads(c.generation, c.style));
        const edict_t* pad = The("misc_teleporter");
        EXPECT_EQ(pad->s.modelindex != 0, c.visible);
        EXPECT_EQ(SoundName(pad->s.sound), c.hum);
        EXPECT_EQ(Named("there")->solid == SOLID_BBOX, c.generation == 4);

        edict_t* player = JoinAt(ON_PAD);
        // Drops what was recorded while joining, so that the sounds counted below come from this
        // teleport.
        Forget();
        // Called directly, with no frame in between, so that movement can't alter the position and
        // velocity before they are checked.
        G_TouchTriggers(player);
        // Arrival is 10 units above the destination's origin: 24 + 10 = 34.
        EXPECT_EQ(player->s.origin, (vec3_t{500, 0, 34}));
        EXPECT_TRUE(Near(player->velocity, {0, c.exit_speed, 0}));
        // Counted in units of 8 ms, so 20 holds him for 160 ms.
        EXPECT_EQ(player->client->ps.pmove.pm_time, c.hold);
        EXPECT_EQ(pad->s.event, c.event);
        EXPECT_EQ(TimesHeard("misc/zvtele.wav"), c.host_sounds);
        Frames(4);
        EXPECT_TRUE(Near(player->client->v_angle, {0, 90, 0}));
    }
}

TEST_F(Teleporters, TelefragWhoeverStandsOnTheDestination) {
    Start(Deathmatch(), RoomWithPads(4, 0));
    // The occupant must be there first; the traveller is moved into him while finding his own
    // floor.
    const edict_t* occupant = StandAt({500, 0, 33});
    const edict_t* traveller = StandAt(ON_PAD);
    EXPECT_LT(occupant->health, 0);
    EXPECT_EQ(traveller->client->resp.score, 1);
}

TEST_F(Teleporters, WithoutADestinationLeaveThePlayerAlone) {
    Start(SinglePlayer(), Room().Add(Entity("misc_teleporter").At({0, 0, 24}).Key("target", "nowhere")));
    EXPECT_EQ(StandAt(ON_PAD)->s.origin.x, 0);
    EXPECT_THAT(ConsoleText(), HasSubstr("Couldn't find destination\n"));
}

}  // namespace
