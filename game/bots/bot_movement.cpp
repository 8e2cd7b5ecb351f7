/*
 * Turns a bot's situation into the command for one frame, by following a route, wandering or
 * fighting. On a route, BotMove_Move tries the kinds of hop in turn: TakeRide for grapples and
 * platforms, LeaveTheFloor for jumps, ladders and water, then RunOn for what is left; the first
 * that claims the hop ends the search. Steering goes through self->move_vector and
 * BotMove_ChangeBotAngle, and some hops set the velocity directly as well. A route that can't be
 * followed hands the bot over to wandering.
 */
#include "bots/bot_movement.h"

#include <algorithm>
#include <iterator>

#include "bots/bot_debug.h"
#include "bots/bot_goals.h"
#include "bots/bot_items.h"
#include "bots/bot_nodes.h"
#include "bots/bot_steer.h"
#include "bots/bot_weapons.h"
#include "core/g_cvars.h"
#include "core/g_trace.h"
#include "core/q_math.h"
#include "generations/g_dyxgrapple.h"
#include "world/g_plat.h"

namespace {

// A bot cannot time a jump or hold on to a ladder as a human does, so it is simply given these speeds.
constexpr float LEAP_SPEED = 440;
constexpr float AIR_SPEED = 360;
constexpr float CLIMB_SPEED = 320;
constexpr float CLIMB_OFF_SPEED = 200;

// By skill: the width of the square around the enemy in which the aim falls. The best aim draws no chance.
constexpr float AIM_SCATTER[] = {100, 60, 20};

void Steer(edict_t* self, usercmd_t& cmd, int16_t speed) {
    BotMove_ChangeBotAngle(self);
    cmd.forwardmove = speed;
}

void TurnAtRandom(edict_t* self, float arc) {
    // An arc of 180 gives a turn between -90 and 90 degrees; a draw of 0.25 gives 45 - 90 = -45.
    self->s.angles[YAW] += frandom() * arc - arc / 2;
}

bool IsStuck(const edict_t* self) {
    return VectorLength(self->velocity) < STUCK_SPEED;
}

// True when the bot crouches or jumps; otherwise it has turned somewhere else.
bool GetUnstuck(edict_t* self, usercmd_t& cmd) {
    // About one time in ten the special move isn't even tried, so a bot that keeps crouching or
    // jumping at the same spot still turns away in the end.
    if (frandom() > 0.1f && BotMove_SpecialMove(self, cmd)) {
        return true;
    }
    TurnAtRandom(self, 180);
    return false;
}

void BotMove_MoveToGoal(edict_t* self, usercmd_t& cmd) {
    self->move_vector = self->movetarget->s.origin - self->s.origin;
    BotMove_ChangeBotAngle(self);
    if (!IsMissileToDodge(self->movetarget)) {
        cmd.forwardmove = BOTSPEED_FULL;
        return;
    }
    BotDebug("%s: Oh crap a rocket!\n", NameOf(self));
    if (BotMove_CanMove(self, BOTMOVE_RIGHT)) {
        cmd.sidemove = BOTSPEED_FULL;
    }
}

// A node doesn't know its platform, so the item records are searched for it. A platform that is
// moving counts as away, just like one at the top.
bool IsPlatformAway(int node) {
    const auto is_away = [=](const bot_item_t& record) {
        return record.node == node && IsPlat(record.ent) && record.ent->moveinfo.state != MOVESTATE_BOTTOM;
    };
    return std::any_of(BotItems().begin(), BotItems().end(), is_away);
}

void RidePlatform(edict_t* self, usercmd_t& cmd) {
    // Height is dropped so that only the distance from the platform's axis counts. An offset of
    // (6, 8, 120) becomes 10 long, which is near enough to stand still and be carried.
    self->move_vector.z = 0;
    if (VectorLength(self->move_vector) > 10) {
        cmd.forwardmove = BOTSPEED_WALK;
    }
    BotMove_ChangeBotAngle(self);
}

// True when the hop is made by grapple or by platform, or the bot has to wait for one.
bool TakeRide(edict_t* self, usercmd_t& cmd, nodetype_t from, nodetype_t to) {
    // Tested before the grapple's release, so that a hop from one grapple node to another fires
    // again instead of letting go.
    if (to == NODETYPE_GRAPPLE) {
        BotMove_ChangeBotAngle(self);
        BotItem_ChangeWeapon(self, ITEM_GRAPPLE);
        cmd.buttons = USERBUTTON_ATTACK;
    } else if (from == NODETYPE_GRAPPLE) {
        CTFPlayerResetGrapple(self);
    } else if (from == NODETYPE_PLATFORM && to == NODETYPE_PLATFORM) {
        RidePlatform(self, cmd);
    } else {
        return to == NODETYPE_PLATFORM && IsPlatformAway(self->next_node);
    }
    return true;
}

// True when the hop is one to jump, to climb or to swim.
bool LeaveTheFloor(edict_t* self, usercmd_t& cmd, nodetype_t from, const bot_node_t& to) {
    // Measured from the bot and not from its last node, so the climbing branches no longer apply
    // once the bot is level with the target. A hop down from one ladder node to another is left to
    // RunOn.
    const bool upwards = to.origin.z > self->s.origin.z;
    if (to.type == NODETYPE_JUMP || (from == NODETYPE_JUMP && to.type != NODETYPE_ITEM && upwards)) {
        Steer(self, cmd, BOTSPEED_FULL);
        cmd.upmove = BOTSPEED_FULL;
        self->velocity = self->move_vector * LEAP_SPEED;
    } else if (to.type == NODETYPE_LADDER && upwards) {
        Steer(self, cmd, BOTSPEED_FULL);
        self->velocity.z = CLIMB_SPEED;
    } else if (from == NODETYPE_LADDER && upwards) {
        Steer(self, cmd, BOTSPEED_FULL);
        cmd.upmove = BOTSPEED_WALK;
        self->velocity.z = CLIMB_OFF_SPEED;
    } else if (from == NODETYPE_WATER) {
        Steer(self, cmd, BOTSPEED_SWIM);
        if (to.type != NODETYPE_WATER && !IsInLiquid(to.origin)) {
            cmd.upmove = BOTSPEED_FULL;
        }
    } else {
        return false;
    }
    return true;
}

void RunOn(edict_t* self, usercmd_t& cmd) {
    if (!self->groundentity) {
        BotMove_ChangeBotAngle(self);
        // The vertical speed is kept, so a fall goes on under gravity while the bot is steered
        // sideways.
        self->velocity = {self->move_vector.x * AIR_SPEED, self->move_vector.y * AIR_SPEED, self->velocity.z};
    } else if (IsStuck(self)) {
        GetUnstuck(self, cmd);
        cmd.forwardmove = BOTSPEED_FULL;
    } else {
        Steer(self, cmd, BOTSPEED_FULL);
    }
}

bool IsOnMovingPlatform(const edict_t* self) {
    const edict_t* ground = self->groundentity;
    return IsPlat(ground) && (ground->moveinfo.state == MOVESTATE_UP || ground->moveinfo.state == MOVESTATE_DOWN);
}

void SwimForAir(edict_t* self, usercmd_t& cmd) {
    if (!IsInLiquid(self->s.origin + vec3_t{0, 0, 24})) {
        self->client->next_drown_time = 0;
        return;
    }
    const bool drowning = self->client->next_drown_time > 0;
    if (drowning) {
        self->s.angles[PITCH] = -45;
    }
    cmd.upmove = drowning ? 1 : 15;
    cmd.forwardmove = BOTSPEED_SWIM;
}

bool HoldsMeleeWeapon(const edict_t* self) {
    const gitem_t* weapon = self->client->pers.weapon;
    return IsItem(weapon, ITEM_ULK3_AXE) || IsItem(weapon, ITEM_ULK2_FISTS) || IsItem(weapon, ITEM_ULK2_SAW) ||
           IsItem(weapon, ITEM_ULK1_KNIFE);
}

void Weave(const edict_t* self, usercmd_t& cmd, int skill_level) {
    // One draw decides both axes. With room on all sides, 0.1 gives left and forward, 0.3 right
    // and forward, 0.5 forward alone, 0.7 back and 0.9 neither. A blocked direction passes the
    // draw on to the next test, so 0.1 beside a wall on the left goes right.
    const float chance = frandom();
    const int speed = 100 * (skill_level + 1);
    const auto takes = [&](float below, botmove_t direction) {
        return chance < below && BotMove_CanMove(self, direction);
    };
    cmd.sidemove = static_cast<int16_t>(takes(0.2f, BOTMOVE_LEFT) ? -speed : takes(0.4f, BOTMOVE_RIGHT) ? speed : 0);
    cmd.forwardmove = static_cast<int16_t>(takes(0.6f, BOTMOVE_FORWARD) ? speed
                                           : takes(0.8f, BOTMOVE_BACK)  ? -speed
                                                                        : 0);
    cmd.upmove = chance < 0.95f ? BOTSPEED_WALK : -BOTSPEED_WALK;
}

}  // namespace

void BotMove_Move(edict_t* self, usercmd_t& cmd) {
    if (!BotNode_FollowPath(self)) {
        BotAI_StartWandering(self);
        return;
    }
    if (self->movetarget) {
        BotMove_MoveToGoal(self, cmd);
    }

    const nodetype_t from = nodes[self->current_node].type;
    const bot_node_t& to = nodes[self->next_node];
    if (!TakeRide(self, cmd, from, to.type) && !LeaveTheFloor(self, cmd, from, to)) {
        RunOn(self, cmd);
    }
}

void BotMove_Wander(edict_t* self, usercmd_t& cmd) {
    if (level.time < self->next_move_time) {
        return;
    }
    if (IsOnMovingPlatform(self)) {
        self->velocity = vec3_origin;
        self->next_move_time = level.time + 0.5f;
        return;
    }
    if (self->movetarget) {
        BotMove_MoveToGoal(self, cmd);
    }
    SwimForAir(self, cmd);

    if (gi.pointcontents(self->s.origin - vec3_t{0, 0, 24}) & (CONTBIT_LAVA | CONTBIT_SLIME)) {
        TurnAtRandom(self, 360);
        cmd.forwardmove = cmd.upmove = BOTSPEED_FULL;
        return;
    }
    if (BotMove_CheckEyes(self, cmd)) {
        return;
    }
    // GetUnstuck runs only for a stuck bot. Forward speed is withheld in one case: the bot was
    // stuck on the ground and has just turned, so it first faces the new way.
    if (!IsStuck(self) || GetUnstuck(self, cmd) || !self->groundentity) {
        cmd.forwardmove = BOTSPEED_FULL;
    }
}

void BotMove_Attack(edict_t* self, usercmd_t& cmd) {
    // The variable can be set to anything in the middle of a level.
    const int skill_level = std::clamp(SkillLevel(), 0, 3);
    if (!HoldsMeleeWeapon(self)) {
        Weave(self, cmd, skill_level);
    } else if (BotMove_CanMove(self, BOTMOVE_FORWARD)) {
        cmd.forwardmove = BOTSPEED_FULL;
    }
    cmd.buttons = USERBUTTON_ATTACK;

    vec3_t aim = self->enemy->s.origin;
    // The offset is at most half the width to either side: up to 50 units on each axis for skill
    // 0, 30 for skill 1 and 10 for skill 2. Skill 3 lies past the table's end and aims exactly.
    if (skill_level < std::ssize(AIM_SCATTER)) {
        aim.x += (frandom() - 0.5f) * AIM_SCATTER[skill_level];
        aim.y += (frandom() - 0.5f) * AIM_SCATTER[skill_level];
    }
    self->move_vector = aim - self->s.origin;
    self->s.angles = vectoangles(self->move_vector);
}
