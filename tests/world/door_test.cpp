/*
 * Puts one or a few movers in a room, sets them going by use, shot or touch, and steps frames to
 * see where and when they arrive. The builders at the top return an entity by value, to which a
 * test adds keys; a later value for the same key is the one that counts. Start begins a new level,
 * so pointers to entities have to be looked up again after it.
 */
#include "core/g_cvars.h"
#include "host/engine.h"
#include "tests/world/world_test.h"

namespace {

// Across the way east from the room's centre. It rises by 120.
Entity Door(const std::string& classname = "func_door") {
    // An angle of -1 means up. The travel is the height of 128 less the usual lip of 8.
    return Entity(classname).Box({96, -64, 0}, {112, 64, 128}).Key("angle", -1);
}

Entity NamedDoor() {
    return Door().Key("targetname", "door");
}

// Comes down from 64 above the floor on whatever is at the room's centre.
Entity Press() {
    // An angle of -2 means down. The height of 72 less the lip of 8 gives a travel of 64, which
    // ends exactly on the floor.
    return Entity("func_door").Box({-64, -64, 64}, {64, 64, 136}).Key("angle", -2).Key("targetname", "door");
}

// It is 12 thick and keeps a lip of 4, so it goes in by 8.
Entity WallButton() {
    return Entity("func_button").Box({96, -32, 0}, {108, 32, 64}).Key("target", "bell");
}

class Doors : public WorldTest {};
class Buttons : public WorldTest {};
class SecretDoors : public WorldTest {};

TEST_F(Doors, ArriveExactlyAndOnTime) {
    // The frames are the travel over the speed, rounded up, and one more for the start. At 100 a
    // second, 120 units take 12 frames, hence 13. Deathmatch doubles the speed of a plain door,
    // hence 7; a lip of 3 gives 125 units, hence 14. A lip of 128 leaves no travel, and the door
    // is at the top in its first frame. Spawnflags 66 are 64 for the turn about the x axis and 2
    // for the reverse direction, which gives a roll of -45.
    const struct {
        Mode mode;
        Entity door;
        int frames;  // the first is the one in which a used door starts
        vec3_t origin, angles;
    } cases[] = {
        {SinglePlayer(), NamedDoor(), 13, {0, 0, 120}},
        {Deathmatch(), NamedDoor(), 7, {0, 0, 120}},
        {SinglePlayer(), NamedDoor().Key("lip", 3), 14, {0, 0, 125}},
        {SinglePlayer(), NamedDoor().Key("speed", 5000), 2, {0, 0, 120}},
        {SinglePlayer(), NamedDoor().Key("lip", 128), 1, {0, 0, 0}},
        // 3.3 a frame, which the physics rounds down.
        {SinglePlayer(), NamedDoor().Key("speed", 33).Key("lip", 29), 31, {0, 0, 99}},
        {SinglePlayer(), NamedDoor().Key("angle", 90), 13, {0, 120, 0}},
        {SinglePlayer(), NamedDoor().Key("spawnflags", 1), 13, {0, 0, 0}},
        {SinglePlayer(), Door("func_water").Key("targetname", "door"), 53, {0, 0, 128}},
        {Deathmatch(), Door("func_door_rotating").Key("angle", 0).Key("targetname", "door"), 10, {}, {0, 90, 0}},
        {SinglePlayer(),
         Door("func_door_rotating").Key("angle", 0).Key("targetname", "door").Key("distance", 45).Key("spawnflags", 66),
         6,
         {},
         {0, 0, -45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Start(c.mode, Room().Add(c.door));
        edict_t* door = Named("door");
        // Read before the use, as a door that starts open is not at zero: with spawnflags 1 it
        // rests at 120 and goes to 0.
        const vec3_t closed = door->s.origin;
        Use(door);
        EXPECT_EQ(FramesUntilState(door, MOVESTATE_TOP), c.frames);
        EXPECT_EQ(door->s.origin, c.origin);
        EXPECT_EQ(door->s.angles, c.angles);

        // A negative wait keeps the door at the top until it is used again. The others leave by
        // themselves after three seconds.
        if (door->wait < 0) {
            Use(door);
        } else {
            EXPECT_EQ(FramesUntil([&] { return door->moveinfo.state != MOVESTATE_TOP; }), 30);
        }
        FramesUntilState(door, MOVESTATE_BOTTOM);
        // Compared exactly, so that an error in one trip cannot add up over many.
        EXPECT_EQ(door->s.origin, closed);
        EXPECT_EQ(door->s.angles, vec3_origin);
    }
}

TEST_F(Doors, OfATeamArriveTogetherEvenIfOneHasNoTravel) {
    // The lips give travels of 120, 60 and 0.
    Start(SinglePlayer(), Room()
                              .Add(NamedDoor().Key("team", "t"))
                              .Add(Door().Key("team", "t").Key("lip", 68))
                              .Add(Door().Key("team", "t").Key("lip", 128)));
    const auto doors = FindAll("func_door");
    Use(doors[0]);
    // The shortest travel above zero sets the time for all: 60 units at 100 a second take six
    // frames, so the first door goes 20 a frame and the second 10. The first of the four frames
    // only starts them, which leaves three moves. If the travel of 0 counted, there would be no
    // time to share.
    Frames(4);
    EXPECT_EQ(doors[0]->s.origin.z, 60);
    EXPECT_EQ(doors[1]->s.origin.z, 30);
    EXPECT_EQ(FramesUntilState(doors[0], MOVESTATE_TOP), 3);
    EXPECT_EQ(doors[1]->moveinfo.state, MOVESTATE_TOP);
    EXPECT_EQ(doors[2]->s.origin.z, 0);
    // One start and one end for the whole team, not one for each door.
    EXPECT_THAT(SoundNames(), ElementsAre("doors/dr1_strt.wav", "doors/dr1_end.wav"));
}

TEST_F(Doors, SoundLikeTheirStyle) {
    // In the last case sounds is 1, which silences a plain door, yet style 8 still plays its own
    // two.
    const struct {
        Entity door;
        std::vector<std::string> sounds;
        const char* loop;
    } cases[] = {
        {NamedDoor(), {"doors/dr1_strt.wav", "doors/dr1_end.wav"}, "doors/dr1_mid.wav"},
        {NamedDoor().Key("sounds", 1), {}, ""},
        {NamedDoor().Key("style", 5), {}, ""},
        {NamedDoor().Key("style", 8).Key("sounds", 1), {"ulk1world/dooropen.wav", "ulk1world/doorclose.wav"}, ""},
    };
    for (const auto& c : cases) {
        Start(SinglePlayer(), Room().Add(c.door));
        edict_t* door = Named("door");
        Use(door);
        EXPECT_EQ(SoundName(door->s.sound), c.loop);
        FramesUntilState(door, MOVESTATE_TOP);
        EXPECT_EQ(SoundNames(door), c.sounds);
        // The loop has to be cleared on arrival, or it would go on at the open door.
        EXPECT_EQ(door->s.sound, 0);
    }
}

TEST_F(Doors, KeepTheirPortalOpenUntilTheyAreShut) {
    Start(SinglePlayer(), Room()
                              .Add(NamedDoor().Key("target", "portal"))
                              .Add(Entity("func_areaportal").Key("targetname", "portal").Key("style", 3)));
    Use(Named("door"));
    EXPECT_TRUE(Engine().PortalOpen(3));
    // The state changes as the door begins to close. The portal must still be open then, as one
    // can see through the gap until the door is down.
    FramesUntilState(Named("door"), MOVESTATE_DOWN);
    EXPECT_TRUE(Engine().PortalOpen(3));
    FramesUntilState(Named("door"), MOVESTATE_BOTTOM);
    EXPECT_FALSE(Engine().PortalOpen(3));
}

TEST_F(Doors, ThatStartOpenOpenTheirPortalAtOnce) {
    for (const int spawnflags : {0, 1}) {
        Start(SinglePlayer(), Room()
                                  .Add(Door().Key("target", "portal").Key("spawnflags", spawnflags))
                                  .Add(Entity("func_areaportal").Key("targetname", "portal").Key("style", 3)));
        // Nothing has used the door yet, so only the spawning can have opened the portal.
        EXPECT_EQ(Engine().PortalOpen(3), spawnflags == 1) << spawnflags;
    }
}

TEST_F(Doors, WithHealthOpenWhenShotAndHealWhenClosing) {
    Start(SinglePlayer(), Room().Add(Door().Key("health", 10)));
    edict_t* door = The("func_door");
    // One point short of its health leaves the door shut.
    Hurt(door, 9);
    EXPECT_EQ(door->moveinfo.state, MOVESTATE_BOTTOM);
    Hurt(door, 1);
    EXPECT_EQ(door->moveinfo.state, MOVESTATE_UP);
    // It takes no damage while it is open, and gets its full health back as soon as it starts to
    // close, so every opening costs the same 10 points.
    EXPECT_EQ(door->takedamage, DAMAGE_NO);
    FramesUntilState(door, MOVESTATE_DOWN);
    EXPECT_EQ(door->takedamage, DAMAGE_YES);
    EXPECT_EQ(door->health, 10);
}

// A door with a wait of -1 does not turn back, unless it has style 2; one with spawnflags 4
// crushes whatever its wait is.
TEST_F(Doors, ReverseOrCrushAPlayerInTheirWay) {
    const struct {
        Entity door;
        bool reverses;
    } cases[] = {
        {Press(), true},
        {Press().Key("spawnflags", 4), false},
        {Press().Key("wait", -1), false},
        {Press().Key("wait", -1).Key("style", 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Start(SinglePlayer(), Room().Add(c.door));
        const edict_t* player = StandAt({0, 0, 24});
        Use(Named("door"));
        // Enough for either end: at 2 points a frame, 100 health lasts 50 frames.
        Frames(80);
        if (c.reverses) {
            // A single hit of 2 before the door turned back. It is shut again and stays so, as it
            // was used only once.
            EXPECT_EQ(player->health, 98);
            EXPECT_EQ(Named("door")->s.origin.z, 0);
        } else {
            EXPECT_LE(player->health, 0);
        }
    }
}

TEST_F(Doors, CrushADeadMonsterLikeALivingOne) {
    Start(SinglePlayer(), Room().Add(Press()).Add(Entity("monster_soldier_light").At({0, 0, 24})));
    edict_t* monster = The("monster_soldier_light");
    Frames(3);
    Hurt(monster, 25);
    Frames(20);
    ASSERT_EQ(monster->deadflag, DEADSTATE_DEAD);
    // Read after the death is over, so that only the door can lower it further.
    const int health = monster->health;
    Use(Named("door"));
    FramesUntilState(Named("door"), MOVESTATE_BOTTOM);
    // The body turns the door back with one hit of 2, as a living player does, and is neither
    // removed nor blown up.
    EXPECT_EQ(monster->health, health - 2);
    EXPECT_TRUE(monster->inuse);
    EXPECT_THAT(TempEntities(TE_EXPLOSION1), IsEmpty());
}

TEST_F(Doors, WithAStyleSpareTheItemsOfEarlierGenerations) {
    // Sparing takes both the style of the door and the kind of the item; the second and third
    // cases each lack one of them.
    const struct {
        int style;
        const char* item;
        bool spared;
    } cases[] = {{2, "item_ulk2_armorG", true}, {0, "item_ulk2_armorG", false}, {2, "item_armor_jacket", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Start(SinglePlayer(), Room().Add(Press().Key("style", c.style)).Add(Entity(c.item).At({0, 0, 20})));
        Frames(3);
        const edict_t* item = The(c.item);
        Use(Named("door"));
        FramesUntil([&] { return item->solid == SOLID_NOT; });
        EXPECT_EQ(TempEntities(TE_EXPLOSION1).empty(), c.spared);
        if (c.spared) {
            // The spared item is gone for four seconds and then can be picked up again.
            EXPECT_EQ(FramesUntil([&] { return item->solid == SOLID_TRIGGER; }), 40);
        }
        Frames(50);
        EXPECT_EQ(Count(c.item), c.spared);
    }
}

TEST_F(Doors, DoNotExplodeWhatTheirCrushHasRemoved) {
    // A lip of 4 makes the travel 68, which ends 4 below the floor and leaves the gib no room.
    Start(SinglePlayer(), Room().Add(Press().Key("lip", 4)).Add(Entity("misc_gib_arm").At({0, 0, 8})));
    The("misc_gib_arm")->svflags &= ~SVFLAG_MONSTER;  // like the gibs that a death throws
    Use(Named("door"));
    FramesUntil([&] { return Count("misc_gib_arm") == 0; }, 20);
    // The damage alone removes the gib. An explosion would mean that the door went on to handle an
    // entity already freed.
    EXPECT_THAT(TempEntities(TE_EXPLOSION1), IsEmpty());
}

TEST_F(Doors, WithAMessageTellItEveryFiveSecondsUntilTheyOpen) {
    Start(SinglePlayer(), Room().Add(NamedDoor().Key("message", "Locked.")));
    edict_t* player = StandAt({60, 0, 24});
    Forget();
    Input(player, {.forward = 400});
    Frames(60);
    // The push lasts six seconds, so the message comes at the first touch and once more five
    // seconds later.
    EXPECT_THAT(CenterTextsTo(player), ElementsAre("Locked.", "Locked."));
    EXPECT_EQ(TimesHeard("misc/talk1.wav"), 2);

    // He stops pushing while the door goes up and comes down, so the second push meets a shut door
    // that has been open once.
    Input(player, {});
    Use(Named("door"));
    FramesUntilState(Named("door"), MOVESTATE_BOTTOM);
    Forget();
    Input(player, {.forward = 400});
    Frames(60);
    EXPECT_THAT(CenterTextsTo(player), IsEmpty());
}

// Compares the class by its number, so the test relies on CLASS_BRIK and CLASS_HASK coming no
// later than CLASS_HASK and the other two after it.
TEST_F(Doors, AndButtonsWantTheUseKeyOnlyFromTheTwoOldestClasses) {
    for (const bool option : {false, true}) {
        for (const player_class_t player_class : {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV}) {
            // This door has no name, so a touch is enough to set it off, as with the button.
            for (const Entity& entity : {Door().Key("target", "bell"), WallButton()}) {
                SCOPED_TRACE(testing::Message() << "option " << option << ", class " << player_class);
                Start(SinglePlayer().With("dyxflags", option ? DYXFLAG_USE_KEY : DYXFLAG_NONE),
                      Room().Add(entity).Add(Bell()));
                edict_t* player = StandAt({0, 0, 24}, player_class);
                Input(player, {.forward = 400});
                Frames(10);
                EXPECT_EQ(Rings(), option && player_class <= CLASS_HASK ? 0 : 1);
                Input(player, {.forward = 400, .use = true});
                Frames(10);
                // Those who had to press the key ring the bell now. For the others it has rung
                // already, and pressing the key must not ring it again.
                EXPECT_EQ(Rings(), 1);
            }
        }
    }
}

TEST_F(Buttons, InTheFloorNeedNoUseKey) {
    // The angle of -2 makes it go down under whoever stands on it.
    const Entity plate = Entity("func_button").Box({-32, -32, 0}, {32, 32, 8}).Key("angle", -2).Key("target", "bell");
    Start(SinglePlayer().With("dyxflags", DYXFLAG_USE_KEY), Room().Add(plate).Add(Bell()));
    // Drops a player of a class that would need the key at a wall button.
    JoinAt({0, 0, 40}, CLASS_BRIK);
    Frames(10);
    EXPECT_EQ(Rings(), 1);
}

TEST_F(Buttons, FireWhenPushedInAndComeBackAfterTheirWait) {
    Start(SinglePlayer(), Room().Add(WallButton().Key("health", 5).Key("style", 3)).Add(Bell()));
    edict_t* button = The("func_button");
    Hurt(button, 5);
    EXPECT_EQ(FramesUntil([&] { return Rings() == 1; }), 3);
    EXPECT_EQ(button->s.origin, (vec3_t{8, 0, 0}));
    EXPECT_EQ(button->s.effects, EFFECT_ANIM23);
    EXPECT_EQ(button->s.frame, 1);

    // It is still pushed in here. The use must neither ring the bell again nor lengthen the wait:
    // 32 frames are the three seconds and the way back.
    Use(button);
    EXPECT_EQ(FramesUntilState(button, MOVESTATE_BOTTOM), 32);
    EXPECT_EQ(Rings(), 1);
    EXPECT_EQ(button->s.effects, EFFECT_ANIM01);
    // It can be shot again once it is back.
    EXPECT_EQ(button->takedamage, DAMAGE_YES);
    EXPECT_THAT(SoundNames(button), ElementsAre("ulk3world/switchon.wav"));
}

// It is 16 thick, 64 wide and 96 high, and these sizes set the lengths of its moves.
Entity SecretDoor() {
    return Entity("func_door_secret").Box({96, -32, 0}, {112, 32, 96});
}

TEST_F(SecretDoors, GoRoundTheirCornerAndBackEachTimeTheyAreShot) {
    // The first move goes to one side by the width, to the other side with flag 2, or down by the
    // height with flag 4.
    const struct {
        int spawnflags;
        vec3_t corner;
    } cases[] = {{0, {0, -64, 0}}, {2, {0, 64, 0}}, {4, {0, 0, -96}}};
    for (const auto& c : cases) {
        Start(SinglePlayer(), Room().Add(SecretDoor().Key("spawnflags", c.spawnflags).Key("style", 1)));
        // The spawned door carries this class name, not func_door_secret.
        edict_t* door = The("func_door");
        for (int round = 0; round < 2; round++) {
            Forget();
            Hurt(door, 1);
            // Past the corner it goes back by its thickness of 16, then returns the same way. The
            // second round shows that it can be shot again.
            for (const vec3_t& stop : {c.corner, c.corner + vec3_t{16, 0, 0}, c.corner, vec3_origin}) {
                EXPECT_GT(FramesUntil([&] { return door->s.origin == stop; }), 0);
            }
            EXPECT_THAT(SoundNames(door), ElementsAre("doors/dr1_strt.wav", "doors/dr1_end.wav", "doors/dr1_strt.wav",
                                                      "doors/dr1_end.wav"));
        }
    }
}

TEST_F(SecretDoors, OfStyleTwoLoopTheStartSoundAtTheFirstCorner) {
    for (const int style : {1, 2}) {
        SCOPED_TRACE(style);
        Start(SinglePlayer(), Room().Add(SecretDoor().Key("style", style)));
        edict_t* door = The("func_door");
        Forget();
        Hurt(door, 1);
        FramesUntil([&] { return door->s.origin == vec3_t{0, -64, 0}; });
        // The sound is looked at one frame after the arrival.
        Frames();
        EXPECT_EQ(SoundName(door->s.sound), style == 2 ? "doors/dr1_strt.wav" : "");
        // With style 2 the sound exists only as the loop on the entity, and is never played as a
        // sound of its own.
        EXPECT_EQ(TimesHeard("doors/dr1_strt.wav"), style == 2 ? 0 : 1);
    }
}

TEST_F(SecretDoors, CrushTwiceASecondAndNeverGiveWay) {
    // The wall begins at y -66 and the door's near side stops at -32. The player is 32 wide and
    // stands from -65 to -33, so he has nowhere to go.
    Start(SinglePlayer(), Room().Box({0, -100, 0}, {200, -66, 96}).Add(SecretDoor()));
    edict_t* player = StandAt({104, -49, 24});
    edict_t* door = The("func_door");
    Hurt(door, 1);
    FramesUntil([&] { return player->health < 100; });
    Frames(14);
    // Three hits of 2: at the first contact and five and ten frames after it. The next would come
    // at fifteen.
    EXPECT_EQ(player->health, 94);

    Place(player, {300, 0, 24});
    // With the way clear it finishes the move that was stopped, instead of going home.
    FramesUntil([&] { return door->s.origin.y == -64; }, 20);
}

TEST_F(SecretDoors, WithANameOpenToAShotOnlyIfTheyHaveHealth) {
    for (const int health : {0, 5}) {
        Start(SinglePlayer(), Room().Add(SecretDoor().Key("targetname", "door").Key("health", health)));
        Hurt(Named("door"), 5);
        // Long enough to reach the corner. The second move is along x, so y stays at -64 through
        // it.
        Frames(20);
        EXPECT_EQ(Named("door")->s.origin.y, health ? -64 : 0);
    }
}

}  // namespace
