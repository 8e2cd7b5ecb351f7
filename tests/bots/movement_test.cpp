// The commands that a bot makes up.
#include <cstdlib>

#include "bots/bot_movement.h"
#include "bots/bot_steer.h"
#include "player/g_itemlist.h"
#include "tests/bots/bot_test.h"

namespace {

class Movement : public BotTest {
protected:
    // Running along +x, on its way from a node behind it to one at the point.
    static usercmd_t Hop(edict_t* bot, nodetype_t from, nodetype_t to, const vec3_t& point) {
        // The path is a single link, with the point as both next node and goal. The timeout and
        // the velocity are set anew because a think changes them, and one row must not affect the
        // next.
        bot->current_node = AddNode({-50, 0, 24}, from);
        bot->next_node = bot->goal_node = AddNode(point, to);
        bot->node_timeout = 0;
        bot->velocity = {100, 0, 0};
        usercmd_t cmd = {};
        BotMove_Move(bot, cmd);
        return cmd;
    }
};

TEST_F(Movement, EachKindOfHopHasItsOwnCommand) {
    Start(Deathmatch());
    edict_t* bot = BotAt({0, 0, 24});
    // The bot stands at a height of 24, so these points are 60 above and 60 below him.
    constexpr vec3_t ABOVE = {80, 0, 84}, BELOW = {80, 0, -36}, RUNNING = {100, 0, 0};
    // The first two rows differ only in whether the bot is on the ground: in the air he gives no
    // forward command and his velocity is set directly. A jump node at either end makes him leap,
    // except on the way to an item.
    const struct {
        nodetype_t from, to;
        vec3_t point;
        int forward, up;
        vec3_t velocity;
        bool airborne = false;
    } cases[] = {
        {NODETYPE_MOVE, NODETYPE_MOVE, ABOVE, 400, 0, RUNNING},
        {NODETYPE_MOVE, NODETYPE_MOVE, ABOVE, 0, 0, {288, 0, 0}, true},
        {NODETYPE_MOVE, NODETYPE_JUMP, ABOVE, 400, 400, {352, 0, 264}},
        {NODETYPE_JUMP, NODETYPE_MOVE, ABOVE, 400, 400, {352, 0, 264}},
        {NODETYPE_JUMP, NODETYPE_ITEM, ABOVE, 400, 0, RUNNING},
        {NODETYPE_MOVE, NODETYPE_LADDER, ABOVE, 400, 0, {100, 0, 320}},
        {NODETYPE_LADDER, NODETYPE_MOVE, ABOVE, 400, 200, {100, 0, 200}},
        {NODETYPE_LADDER, NODETYPE_LADDER, BELOW, 400, 0, RUNNING},
        {NODETYPE_WATER, NODETYPE_WATER, ABOVE, 300, 0, RUNNING},
        {NODETYPE_WATER, NODETYPE_MOVE, ABOVE, 300, 400, RUNNING},
        {NODETYPE_PLATFORM, NODETYPE_PLATFORM, ABOVE, 200, 0, RUNNING},
        {NODETYPE_PLATFORM, NODETYPE_PLATFORM, {9, 0, 200}, 0, 0, RUNNING},
        {NODETYPE_GRAPPLE, NODETYPE_MOVE, ABOVE, 0, 0, RUNNING},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        bot->groundentity = row.airborne ? nullptr : World();
        const usercmd_t cmd = Hop(bot, row.from, row.to, row.point);
        EXPECT_EQ(cmd.forwardmove, row.forward);
        EXPECT_EQ(cmd.upmove, row.up);
        EXPECT_TRUE(Near(bot->velocity, row.velocity));
    }

    // The bot has no grapple during the rows above, so this hop comes last. He must both switch to
    // it and fire.
    Inventory(bot, ITEM_GRAPPLE) = 1;
    EXPECT_EQ(Hop(bot, NODETYPE_MOVE, NODETYPE_GRAPPLE, ABOVE).buttons, USERBUTTON_ATTACK);
    EXPECT_TRUE(IsItem(bot->client->newweapon, ITEM_GRAPPLE));
}

TEST_F(Movement, ABotWaitsForAPlatThatIsAway) {
    Start(Deathmatch(), Room().Add(Entity("func_plat").Box({100, -64, 0}, {228, 64, 136})));
    edict_t* bot = BotAt({0, 0, 24});
    bot->groundentity = World();
    bot->current_node = AddNode({0, 0, 24});
    // The plat took nodes 1 and 2 when the bot entered, and 2 is the lower one.
    bot->next_node = 2;
    // The state is forced, so the plat itself need not move. The bot stands still while it is
    // coming down and steps forward once it is at the bottom.
    for (const movestate_t state : {MOVESTATE_DOWN, MOVESTATE_BOTTOM}) {
        The("func_plat")->moveinfo.state = state;
        usercmd_t cmd = {};
        BotMove_Move(bot, cmd);
        EXPECT_EQ(cmd.forwardmove, state == MOVESTATE_BOTTOM ? 400 : 0);
    }
}

TEST_F(Movement, ANodeThatCannotBeReachedIsGivenUpAfterFourTries) {
    Start(Deathmatch());
    edict_t* bot = BotAt({0, 0, 24});
    Hop(bot, NODETYPE_MOVE, NODETYPE_MOVE, {500, 0, 24});
    bot->state = BOTSTATE_MOVE;
    // Hop has already done the first think.
    int thinks = 1;
    // No frames run in between, so the bot comes no closer to a node 500 away. The cap of 200 ends
    // the loop if he should fail to give up.
    for (usercmd_t cmd = {}; bot->state == BOTSTATE_MOVE && thinks < 200; thinks++) {
        BotMove_Move(bot, cmd);
    }
    EXPECT_EQ(thinks, 4 * 32);
}

TEST_F(Movement, ABotTurnsTheShortWayAndNoFasterThanItMay) {
    Start(Deathmatch());
    edict_t* bot = BotAt({0, 0, 24});
    // From 350 to 45 the short way is 55 degrees up through 360. From 20 to 225 it is 155 degrees
    // down, of which one call turns 100: 20 - 100 = -80, which is 280.
    const vec3_t cases[] = {{350, 45, 45}, {10, 270, 270}, {20, 180, 120}, {20, 225, 280}};  // from, ideal, result
    for (const auto& [from, ideal, result] : cases) {
        bot->s.angles = {0, from, 0};
        bot->move_vector = AngleVectors({0, ideal + 0.5f, 0}).forward;
        BotMove_ChangeBotAngle(bot);
        EXPECT_NEAR(bot->s.angles[YAW], result, 1.1);
    }
}

TEST_F(Movement, ABotAvoidsDropsAndLava) {
    // The bot faces +x, so the lava at y = 20 to 60 is on his left.
    Start(Deathmatch(), Room().Box({-16, 20, 0}, {16, 60, 8}, "lava"));
    edict_t* bot = BotAt({0, 0, 24});
    EXPECT_FALSE(BotMove_CanMove(bot, BOTMOVE_LEFT));
    EXPECT_TRUE(BotMove_CanMove(bot, BOTMOVE_RIGHT));
    // The origin is 24 above the feet, so a height of 100 means a drop of 76, which is allowed,
    // and 150 means one of 126, which is not.
    for (const auto& [height, allowed] : {std::pair{100.0f, true}, {150.0f, false}, {410.0f, true}}) {
        Place(bot, {0, 0, height});
        EXPECT_EQ(BotMove_CanMove(bot, BOTMOVE_FORWARD), allowed) << height;
    }
}

TEST_F(Movement, AStuckBotCrouchesOrJumpsIfThatHelps) {
    const struct {
        float bottom, top;
        // Zero stands for two cases: a step of 16, which needs no special move, and a wall from 0
        // to 200, which none gets past. A block of 32 is jumped, and a gap of 32 below a block is
        // crouched through. The boxes start one unit in front of the bot.
        int up;
    } obstacles[] = {{0, 16, 0}, {0, 32, 400}, {32, 200, -400}, {0, 200, 0}};
    for (const auto& row : obstacles) {
        Start(Deathmatch(), Room().Box({17, -64, row.bottom}, {200, 64, row.top}));
        usercmd_t cmd = {};
        EXPECT_EQ(BotMove_SpecialMove(BotAt({0, 0, 24}), cmd), row.up != 0);
        EXPECT_EQ(cmd.upmove, row.up) << row.bottom << " to " << row.top;
    }
}

TEST_F(Movement, AWanderingBotKeepsGoingBetweenWalls) {
    Start(Deathmatch());
    // He starts facing a wall a little over 200 away, so he has to turn to get anywhere.
    const edict_t* bot = BotAt({800, 0, 24});
    float travelled = 0;
    for (int frame = 0; frame < 300; frame++) {
        const vec3_t before = bot->s.origin;
        Frames();
        travelled += Distance(before, bot->s.origin);
    }
    // An average of 20 units a frame, which a bot that stops at a wall would not reach. The score
    // of 0 shows that he did not kill himself for being stuck.
    EXPECT_GT(travelled, 6000);
    EXPECT_EQ(bot->client->resp.score, 0);
}

TEST_F(Movement, AWanderingBotSwimsUpForAirAndLeapsOutOfLava) {
    // An upward command of 400 also marks the lava row, and the loop uses it to choose the pool.
    // The lava is 8 deep, and an origin at 30 puts the feet at 6, just inside it.
    const struct {
        const char* where;
        float z;
        bool drowning;
        int up;
        float pitch;
    } cases[] = {
        {"under water", 24, false, 15, 0},
        {"drowning", 24, true, 1, -45},
        {"in lava", 30, false, 400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Start(Deathmatch(),
              Room().Box({-1024, -1024, 0}, {-512, 1024, 200}, "water").Box({512, -1024, 0}, {1024, 1024, 8}, "lava"));
        edict_t* bot = BotAt({c.up == 400 ? 700.0f : -700.0f, 0, c.z});
        // One second of air left makes him look up 45 degrees; with the clock at 0 he swims level.
        bot->client->next_drown_time = c.drowning ? level.time + 1 : 0;
        usercmd_t cmd = {};
        BotMove_Wander(bot, cmd);
        EXPECT_EQ(cmd.upmove, c.up);
        EXPECT_EQ(bot->s.angles[PITCH], c.pitch);
        if (c.up == 400) {
            EXPECT_EQ(cmd.forwardmove, 400);
            EXPECT_NE(bot->s.angles[YAW], 0);
        }
    }

    // Out of the water the drowning clock is forgotten.
    edict_t* bot = BotAt({0, 0, 24});
    // The origin lies between the two pools, on dry floor.
    bot->client->next_drown_time = level.time + 1;
    usercmd_t cmd = {};
    BotMove_Wander(bot, cmd);
    EXPECT_EQ(bot->client->next_drown_time, 0);
    EXPECT_EQ(cmd.upmove, 0);
}

TEST_F(Movement, SkillSteadiesTheAimAndQuickensTheWeaving) {
    Start(Deathmatch());
    edict_t* bot = BotAt({0, 0, 24});
    bot->enemy = JoinAt({500, 0, 24});
    // The scatter falls by 20 for each step of skill, 50, 30, 10, and ends at 0; the sidestep is
    // 100 * (skill + 1) except with the knife, which has none. The scatter takes two draws and the
    // sidestep one, so skill 3 leaves one draw and the knife leaves two.
    const struct {
        int skill;
        item_id_t weapon;
        float scatter;
        int sidestep;
        int draws;  // of chance, for each think
    } cases[] = {{0, ITEM_BLASTER, 50, 100, 3},
                 {2, ITEM_BLASTER, 10, 300, 3},
                 {3, ITEM_BLASTER, 0, 400, 1},
                 {1, ITEM_ULK1_KNIFE, 30, 0, 2}};
    for (const auto& row : cases) {
        SetCvar("skill", row.skill);
        bot->client->pers.weapon = &itemlist[row.weapon];
        // Counts the draws of one think: the next value must equal the one found by starting again
        // from the same seed and dropping row.draws values.
        std::srand(7);
        usercmd_t once = {};
        BotMove_Attack(bot, once);
        const int after = std::rand();
        std::srand(7);
        for (int i = 0; i < row.draws; i++) {
            std::rand();
        }
        EXPECT_EQ(after, std::rand()) << row.skill << ": not " << row.draws << " draws";

        float scatter = 0;
        int sidestep = 0;
        for (int i = 0; i < 300; i++) {
            usercmd_t cmd = {};
            BotMove_Attack(bot, cmd);
            // The enemy is straight ahead along +x, so a y component can come from the scatter
            // alone. The largest of 300 tries comes close to its limit, hence the tolerance of 1
            // below.
            scatter = std::max(scatter, std::abs(bot->move_vector.y));
            sidestep = std::max<int>(sidestep, cmd.sidemove);
        }
        EXPECT_NEAR(scatter, row.scatter, 1) << row.skill;
        EXPECT_EQ(sidestep, row.sidestep) << row.skill;
    }
}

}  // namespace
