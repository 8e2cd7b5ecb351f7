/*
 * Checks what a player feels, sees and hears at the end of a frame: falls, burning and drowning,
 * view movement, model animation, damage flashes and powerup effects, and how these differ between
 * the classes. Settled starts a new game for a case and waits until the weapon is up, so that its
 * raising does not disturb the measurements. The test then changes one thing, such as a position,
 * a timer or an input, runs frames or calls ClientEndServerFrame itself, and reads the entity and
 * the client's view state. Forget clears the sounds heard so far where a later check must not see
 * them.
 */
#include "player/p_view.h"
#include "tests/player/player_test.h"

namespace {

class PlayerView : public PlayerTest {
protected:
    // The liquid reaches from the floor up to depth and 200 units to each side of the origin.
    static Room Pool(const char* liquid, float depth) { return Room().Box({-200, -200, 0}, {200, 200, depth}, liquid); }

    // A player who stands still with his weapon up.
    edict_t* Settled(player_class_t player_class, const Mode& mode = Deathmatch(), const Room& room = Room()) {
        Start(mode, room);
        // At x 500 he stands outside a pool, which ends at 200. A test puts him at the origin to
        // get him in and back at 500 to get him out.
        edict_t* player = JoinAt({500, 0, 24}, player_class);
        Frames(10);
        return player;
    }

    // Stands in for a fall. The speed is given as that of the last frame while he now stands
    // still, and the frame's end takes the difference for an impact. Speed is positive downwards.
    static void Land(edict_t* player, float speed) {
        player->client->oldvelocity.z = -speed;
        ClientEndServerFrame(player);
    }
};

TEST_F(PlayerView, TheSameFallHurtsEachClassDifferently) {
    // Indexed by class number less one, which holds as long as the classes are numbered from 1.
    const int damage[] = {0, 0, 5, 17};
    for (const player_class_t player_class : CLASSES) {
        SCOPED_TRACE(player_class);
        edict_t* player = Settled(player_class);
        // Ten frames of gravity bring him to 800 units a second, just above the floor.
        Place(player, {0, 0, 24 + 445});
        // He still counts as standing on the floor he was taken from. Left set, this could end the
        // wait below before he has fallen.
        player->groundentity = nullptr;
        // Gravity adds 80 units a second in each frame, so he falls 8, 16 and so on up to 80
        // units. That makes 440 of the 445 after ten frames, and the floor stops him in the next.
        FramesUntil([&] { return player->groundentity != nullptr; });
        EXPECT_EQ(100 - player->health, damage[player_class - 1]);
        // The dip of the view is timed for classes that take no damage as well.
        EXPECT_GT(player->client->fall_time, level.time);
    }
}

TEST_F(PlayerView, LandingsAreHeardByTheirForce) {
    // The ZV rows fit a force of speed squared / 10000, with half of what exceeds 30 as damage. A
    // speed of 380 gives 14.4, a footstep, and 400 gives 16, a short fall. 550 gives 30.25, whose
    // tiny excess still costs 1, and 775 gives 60 and so 15.
    const struct {
        player_class_t player_class;
        float speed;
        entity_event_t event;
        int damage;
    } cases[] = {
        {CLASS_ZV, 90, EV_NONE, 0},         {CLASS_ZV, 380, EV_FOOTSTEP, 0},   {CLASS_ZV, 400, EV_FALLSHORT, 0},
        {CLASS_ZV, 550, EV_FALL, 1},        {CLASS_ZV, 775, EV_FALLFAR, 15},   {CLASS_ZW, 240, EV_NONE, 0},
        {CLASS_ZW, 250, EV_FALLSHORT, 0},   {CLASS_ZW, 630, EV_FALL, 3},       {CLASS_HASK, 340, EV_NONE, 0},
        {CLASS_HASK, 350, EV_FALLSHORT, 0}, {CLASS_BRIK, 2000, EV_FALLFAR, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        edict_t* player = Settled(c.player_class);
        // Cleared so that the event read below can come only from this landing.
        player->s.event = EV_NONE;
        Land(player, c.speed);
        EXPECT_EQ(player->s.event, c.event);
        EXPECT_EQ(100 - player->health, c.damage);
    }

    // The speed that would cost ZV far more than 100 health costs nothing under this flag.
    edict_t* player = Settled(CLASS_ZV, Deathmatch().With("dmflags", DMFLAG_NO_FALLING));
    Land(player, 2000);
    EXPECT_EQ(player->health, 100);
}

TEST_F(PlayerView, TheSameLavaAndSlimeHurtEachClassDifferently) {
    const struct {
        const char* liquid;
        bool suited;
        player_class_t player_class;
        int hit;
        // The period of the damage: one hit in this many frames. Rows without damage leave it at
        // 0, and the loop moves on before using it.
        int frames_between;
    } cases[] = {
        {"lava", false, CLASS_BRIK, 20, 2}, {"lava", false, CLASS_HASK, 20, 4}, {"lava", false, CLASS_ZW, 20, 2},
        {"lava", false, CLASS_ZV, 6, 1},    {"lava", true, CLASS_BRIK, 20, 10}, {"lava", true, CLASS_HASK, 0},
        {"lava", true, CLASS_ZV, 2, 1},     {"slime", false, CLASS_ZW, 20, 10}, {"slime", false, CLASS_ZV, 2, 1},
        {"slime", true, CLASS_ZW, 0},       {"slime", true, CLASS_ZV, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.liquid << ", class " << c.player_class << ", suit " << c.suited);
        // The surface at 36 lies above the waist and below the eyes at 46, which gives a water
        // level of 2. He burns but does not drown, so the losses have one cause.
        edict_t* player = Settled(c.player_class, Deathmatch(), Pool(c.liquid, 36));
        // A frame number, not a duration. The longest row runs about 210 frames, so the suit does
        // not give out.
        player->client->enviro_framenum = c.suited ? 1000 : 0;
        // Enough for the 400 that twenty hits of 20 take, with no death to cut the count short.
        player->health = 1000;
        Forget();
        Place(player, {0, 0, 24});
        Frames();
        ASSERT_EQ(player->waterlevel, 2);
        EXPECT_EQ(1000 - player->health, c.hit);
        // The burning sound belongs to lava that does harm. Slime and a suit that holds are
        // silent.
        EXPECT_EQ(Heard("player/burn1.wav") || Heard("player/burn2.wav"),
                  c.hit != 0 && std::string_view(c.liquid) == "lava");
        if (c.hit == 0) {
            continue;
        }
        // One frame has already run and brought the first hit. With a period of 2, hits fall on
        // frames 1, 3 and so on to 39, which is twenty in 40 frames, so 39 more are needed.
        Frames(c.frames_between * 20 - 1);
        EXPECT_EQ(1000 - player->health, c.hit * 20);
    }
}

TEST_F(PlayerView, DrowningGrowsToTheLimitOfTheClass) {
    for (const auto& [player_class, seventh] : {std::pair{CLASS_ZV, 15}, {CLASS_ZW, 10}}) {
        edict_t* player = Settled(player_class, Deathmatch(), Pool("water", 200));
        // The hits below are counted in health alone, so they show that armor does not soften
        // drowning.
        Inventory(player, ITEM_ARMOR_BODY) = 200;
        Place(player, {0, 0, 24});
        // Twelve seconds of air are 120 frames, so one frame before that the health is still
        // whole.
        Frames(119);
        EXPECT_EQ(player->health, 100);
        EXPECT_TRUE(player->client->ps.rdflags & RDFLAG_UNDERWATER);
        EXPECT_FLOAT_EQ(player->client->ps.blend[3], 0.4f);

        std::vector<int> hits;
        while (hits.size() < 7) {
            const int health = player->health;
            FramesUntil([&] { return player->health < health; }, 12);
            hits.push_back(health - player->health);
        }
        // The damage grows by 2 a time. The seventh would be 16, over the limit of 15: ZV is held
        // at 15, while ZW drops back to 10. The hits add up to 69 at most, so he lives through
        // them.
        EXPECT_THAT(hits, ElementsAre(4, 6, 8, 10, 12, 14, seventh));

        Forget();
        Place(player, {500, 0, 24});
        Frames();
        // Other sounds may come with these two, so they are looked for among the rest.
        EXPECT_THAT(SoundNames(player), testing::IsSupersetOf({"player/watr_out.wav", "player/gasp1.wav"}));
    }
}

TEST_F(PlayerView, ComingUpForAirGaspsByHowLongTheBreathWasHeld) {
    const struct {
        int frames_under;
        std::vector<std::string> gasps;
    } cases[] = {{5, {}}, {20, {"player/gasp2.wav"}}, {130, {"player/gasp1.wav"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames_under);
        edict_t* player = Settled(CLASS_ZV, Deathmatch(), Pool("water", 200));
        player->health = 1000;
        Place(player, {0, 0, 24});
        Frames(c.frames_under);
        ASSERT_EQ(player->waterlevel, 3);
        Forget();
        Place(player, {500, 0, 24});
        Frames();
        std::vector<std::string> gasps;
        for (const std::string& name : SoundNames(player)) {
            // Leaves out the sounds of water and pain, so that the list can be compared exactly
            // and an unwanted gasp would show.
            if (name.starts_with("player/gasp")) {
                gasps.push_back(name);
            }
        }
        EXPECT_EQ(gasps, c.gasps);
    }
}

TEST_F(PlayerView, EachClassLeansAndBobsInItsOwnWay) {
    const float lean[] = {0, 0, 10, 8};
    // 1 stands for a view that rises while walking, -1 for one that sinks and 0 for one that stays
    // level.
    const int bob[] = {0, -1, 0, 1};
    for (const player_class_t player_class : CLASSES) {
        SCOPED_TRACE(player_class);
        edict_t* player = Settled(player_class);
        Input(player, {.side = 400});
        // The eyes rest 22 above the origin, so both extremes start there.
        float lowest = 22, highest = 22;
        bool stepped = false;
        for (int i = 0; i < 12; i++) {
            Frames();
            lowest = std::min(lowest, player->client->ps.viewoffset.z);
            highest = std::max(highest, player->client->ps.viewoffset.z);
            stepped |= player->s.event == EV_FOOTSTEP;
        }
        EXPECT_FLOAT_EQ(player->s.angles[ROLL], lean[player_class - 1]);
        // A unit to either side of 22 is allowed before it counts as movement. Each comparison
        // gives 0 or 1, and their difference is the sign used in the table.
        EXPECT_EQ((highest > 23) - (lowest < 21), bob[player_class - 1]);
        EXPECT_EQ(stepped, player_class == CLASS_ZV);
    }
}

TEST_F(PlayerView, OnlyDovevsGunLagsBehindATurn) {
    for (const player_class_t player_class : CLASSES) {
        SCOPED_TRACE(player_class);
        edict_t* player = Settled(player_class);
        // Starts from zero, so that the angles read below come from this one turn.
        player->client->ps.gunangles = vec3_origin;
        Input(player, {.yaw = 10});
        Frames();
        // The gun stays behind by a fifth of the 10 degrees in yaw and a tenth in roll, against
        // the direction of the turn. For the other classes it stays straight.
        const vec3_t expected = player_class == CLASS_ZV ? vec3_t{0, -2, -1} : vec3_origin;
        EXPECT_TRUE(Near(player->client->ps.gunangles, expected)) << player->client->ps.gunangles[YAW];
    }
}

TEST_F(PlayerView, ZodizRunsFasterOnlyOnALan) {
    const auto run = [&](player_class_t player_class, int on_lan) {
        edict_t* player = Settled(player_class, Deathmatch().Set("lan", on_lan));
        // He faces along positive x, so running backwards takes him from 500 towards the middle of
        // the room, and the distance is 500 less his x.
        Input(player, {.forward = -400});
        Frames(10);
        return 500 - player->s.origin.x;
    };
    const float ordinary = run(CLASS_ZV, 1);
    // Without a LAN the class covers exactly the distance of ZV, who is measured with the cvar on
    // and so serves as the yardstick.
    EXPECT_EQ(run(CLASS_HASK, 0), ordinary);
    EXPECT_GT(run(CLASS_HASK, 1), ordinary * 1.2f);
}

TEST_F(PlayerView, TheModelRunsJumpsLandsAndCrouches) {
    // Running and crouching go round in a cycle of frames, so the test accepts a range and does
    // not depend on where the cycle is.
    const auto between = [](int first, int last) { return testing::AllOf(testing::Ge(first), testing::Le(last)); };
    edict_t* player = Settled(CLASS_ZV);
    Input(player, {.forward = -400});
    Frames(8);
    EXPECT_THAT(player->s.frame, between(40, 45));

    Input(player, {.up = 400});
    Frames(3);
    EXPECT_EQ(player->s.frame, 67);
    EXPECT_TRUE(Heard("*jump1.wav"));
    Input(player, {});
    // While he is in the air the jump stays on frame 67. Landing moves it on to 68.
    FramesUntil([&] { return player->groundentity != nullptr; });
    EXPECT_EQ(player->s.frame, 68);

    Input(player, {.up = -400});
    Frames(10);
    EXPECT_THAT(player->s.frame, between(135, 153));

    player = Settled(CLASS_ZW);
    Command(player, "use Axe");
    // Time for the Boomstick to go down and the Axe to come up. With the Axe the model stands in
    // frames of its own.
    Frames(50);
    EXPECT_THAT(player->s.frame, between(198, 209));
}

TEST_F(PlayerView, AHitFlashesCriesAndKicks) {
    for (const player_class_t player_class : {CLASS_ZV, CLASS_HASK}) {
        edict_t* player = Settled(player_class);
        // The blow comes from a point 16 units in front of him and pushes him back along x.
        T_Damage(player, World(), World(), {-1, 0, 0}, player->s.origin + vec3_t{16, 0, 0}, vec3_origin, 40, 12,
                 DMGFLAG_NONE, DEATH_BLASTER);
        // The push would otherwise leave him moving, and a moving player's view tilts too.
        // Standing still, the kick angles show the damage alone.
        player->velocity = vec3_origin;
        Forget();
        ClientEndServerFrame(player);

        // A reference, so the wait at the end sees the blend change from frame to frame.
        const player_state_t& ps = player->client->ps;
        EXPECT_THAT(ps.blend, ElementsAre(1, 0, 0, testing::FloatEq(0.4f)));
        EXPECT_EQ(Stat(player, HUDSTAT_FLASHES), 1);
        // 40 of 100 health are lost, and the 60 left fall between 50 and 75, which picks the
        // sound.
        EXPECT_THAT(SoundNames(player), ElementsAre(testing::StartsWith("*pain75_")));
        EXPECT_NEAR(ps.kick_angles[PITCH], player_class == CLASS_ZV ? -6 : 0, 0.01);
        // Both flashes start at 0.4, but the one of HASK takes twice as long to fade.
        EXPECT_EQ(FramesUntil([&] { return ps.blend[3] == 0; }), player_class == CLASS_ZV ? 7 : 14);
    }
}

TEST_F(PlayerView, InvulnerabilityGlowsAndFadesByClass) {
    const struct {
        player_class_t player_class;
        effects_t glow;
        float alpha;
        const char* fade;
    } cases[] = {
        {CLASS_BRIK, EFFECT_FLAG1_GLOW, 0.08f, "ulk3items/powerups/invis.wav"},
        {CLASS_HASK, EFFECT_HYPERBLASTER, 0.3f, "ulk2items/powerups/godfade.wav"},
        {CLASS_ZV, EFFECT_INVULNERABILITY_GLOW, 0.08f, "items/protect2.wav"},
    };
    for (const auto& c : cases) {
        edict_t* player = Settled(c.player_class);
        // The warning is expected after 10 frames, that is with 30 left.
        player->client->invincible_framenum = level.framenum + 40.0f;
        EXPECT_EQ(FramesUntil([&] { return Heard(c.fade); }), 10);
        EXPECT_EQ(player->s.effects, c.glow);
        EXPECT_FLOAT_EQ(player->client->ps.blend[3], c.alpha);
        Frames(3);
        // 27 frames are left, so this is the blinking before the end and not the end itself. It
        // fits a test of the bit worth 4, which is set in 30 and not in 27.
        EXPECT_EQ(player->s.effects, EFFECT_NONE);
        EXPECT_EQ(player->client->ps.blend[3], 0);
    }
}

TEST_F(PlayerView, PowerupsTintTheScreenAndAreHeardAsTheyFade) {
    const struct {
        player_class_t player_class;
        // A pointer to member lets one loop set a different timer for each row.
        float gclient_t::*timer;
        // Null where the powerup runs out without a warning.
        const char* fade;
        vec3_t color;
        float alpha;
    } cases[] = {
        {CLASS_HASK, &gclient_t::quad_framenum, nullptr, {0.9f, 0, 0}, 0.08f},
        {CLASS_ZV, &gclient_t::quad_framenum, "items/damage2.wav", {0, 0, 1}, 0.08f},
        {CLASS_HASK, &gclient_t::invis_framenum, "ulk2items/powerups/invisfade.wav", {}, 0},
        {CLASS_BRIK, &gclient_t::invis_framenum, "ulk3items/powerups/invisfade.wav", {0.8f, 0.8f, 0.8f}, 0.25f},
        {CLASS_ZW, &gclient_t::enviro_framenum, "ulk3items/powerups/envsuitfade.wav", {0, 1, 0}, 0.08f},
        {CLASS_BRIK, &gclient_t::enviro_framenum, "items/airout.wav", {0, 1, 0}, 0.08f},
        {CLASS_ZV, &gclient_t::breather_framenum, "items/airout.wav", {0.4f, 1, 0.4f}, 0.04f},
        {CLASS_ZW, &gclient_t::breather_framenum, nullptr, {0.4f, 1, 0.4f}, 0.04f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.player_class << ", " << (c.fade ? c.fade : "silent"));
        edict_t* player = Settled(c.player_class);
        player->client->*c.timer = level.framenum + 40.0f;
        Forget();
        // Leaves 30 of the 40 frames, the moment of the warning, when the tint is still on.
        Frames(10);
        const player_state_t& ps = player->client->ps;
        // Compares the whole list, so a second sound or one from another class fails as well.
        EXPECT_EQ(SoundNames(player), c.fade ? std::vector<std::string>{c.fade} : std::vector<std::string>{});
        EXPECT_FLOAT_EQ(ps.blend[3], c.alpha);
        // With an alpha of 0 the color cannot be seen, so rows without a tint are not held to one.
        for (int channel = 0; c.alpha != 0 && channel < 3; channel++) {
            EXPECT_FLOAT_EQ(ps.blend[channel], c.color[channel]);
        }
    }
}

TEST_F(PlayerView, PowerArmourGlowsForAMomentAfterItStopsAHit) {
    const struct {
        item_id_t power;
        effects_t glow;
        renderfx_t shell;
    } cases[] = {
        {ITEM_POWER_SCREEN, EFFECT_POWERSCREEN, RENDERFX_NONE},
        {ITEM_POWER_SHIELD, EFFECT_COLOR_SHELL, RENDERFX_SHELL_GREEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        edict_t* player = Settled(CLASS_ZV);
        Inventory(player, c.power) = 1;
        Inventory(player, ITEM_CELLS) = 50;
        player->flags |= ENTFLAG_POWER_ARMOR_ON;
        // Power armor that is switched on but has stopped nothing does not glow.
        Frames();
        EXPECT_EQ(player->s.effects, EFFECT_NONE);

        // The blow comes from the front, because a power screen stops just what comes from where
        // the player looks.
        T_Damage(player, World(), World(), {-1, 0, 0}, player->s.origin + vec3_t{16, 0, 0}, vec3_origin, 30, 0,
                 DMGFLAG_NONE, DEATH_BLASTER);
        // Fewer cells mean that the power armor took part in the hit. Without that the glow below
        // would have no cause.
        ASSERT_LT(Inventory(player, ITEM_CELLS), 50);
        Frames();
        EXPECT_EQ(player->s.effects, c.glow);
        EXPECT_EQ(player->s.renderfx, c.shell);
        // The glow lasts a moment, and both the effect and the shell are gone two frames later.
        Frames(2);
        EXPECT_EQ(player->s.effects, EFFECT_NONE);
        EXPECT_EQ(player->s.renderfx, RENDERFX_NONE);
    }
}

TEST_F(PlayerView, AnInvisibleAxeIsAPairOfEyesThatStillWalks) {
    edict_t* player = Settled(CLASS_ZW, SinglePlayer());
    // A copy of the whole state, since the entity changes while he is invisible and the old skin
    // is needed afterwards.
    const entity_state_t before = player->s;
    const int gun = player->client->ps.gunindex;
    player->client->invis_framenum = level.framenum + 20.0f;
    Frames(3);
    EXPECT_EQ(ModelName(player->s.modelindex), "models/items/ulk3powerups/invis/eyes/tris.md2");
    EXPECT_EQ(player->client->ps.gunindex, 0);
    // The player now has a model other than MODELINDEX_PLAYER, which movement code commonly takes
    // for a gib. He has to keep walking as a normal player.
    EXPECT_EQ(player->client->ps.pmove.pm_type, PM_NORMAL);
    EXPECT_TRUE(player->flags & ENTFLAG_NOTARGET);

    // When the player model returns, the skin and the gun must return with it, and monsters may
    // target him again.
    EXPECT_EQ(FramesUntil([&] { return player->s.modelindex == MODELINDEX_PLAYER; }), 15);
    EXPECT_EQ(player->s.skinnum, before.skinnum);
    EXPECT_EQ(player->client->ps.gunindex, gun);
    EXPECT_FALSE(player->flags & (ENTFLAG_NOTARGET | ENTFLAG_INVISIBLE));
}

}  // namespace
