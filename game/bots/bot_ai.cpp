/*
 * Turns the state of a bot into one client command for each think and passes it to ClientThink,
 * the way a human's command goes. BotAI_Think clears the enemy and movetarget, renews the
 * long-range goal when wandering has run out, and lets fighting, wandering or route following fill
 * the command. Those two pointers last for one think, while state, goal and timeouts stay in the
 * edict.
 */
#include "bots/bot_ai.h"

#include <algorithm>
#include <iterator>

#include "bots/bot_goals.h"
#include "bots/bot_items.h"
#include "bots/bot_movement.h"
#include "bots/bot_steer.h"
#include "bots/bot_weapons.h"
#include "core/g_cvars.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "monsters/g_ai.h"
#include "player/g_combat.h"
#include "player/p_death.h"
#include "player/p_think.h"

namespace {

// Both must be players, as their clients are read. Without red and blue, players of one class are
// mates, but in team play only.
bool AreTeamMates(const edict_t* self, const edict_t* other) {
    if (HasRedAndBlueTeams()) {
        return self->client->resp.team == other->client->resp.team;
    }
    return IsTeamPlay() && ClassOf(self) == ClassOf(other);
}

bool BotAI_FindEnemy(edict_t* self) {
    if (IsCoop()) {
        return false;
    }
    // The first player to pass is taken, not the nearest. The sight check comes last, after the
    // cheaper tests.
    for (edict_t* player : BotPlayers()) {
        if (player != self && player->solid != SOLID_NOT && !player->deadflag && !AreTeamMates(self, player) &&
            gi.inPVS(self->s.origin, player->s.origin) && visible(self, player)) {
            self->enemy = player;
            return true;
        }
    }
    return false;
}

// Dying is the one sure way out of a corner. In an intermission everybody stands still, and the scores are final.
void GiveUpWhenStuck(edict_t* self) {
    constexpr float PATIENCE = 10;
    if (VectorLength(self->velocity) > STUCK_SPEED) {
        self->suicide_timeout = level.time + PATIENCE;
    }
    // Each think at more than STUCK_SPEED pushes the timeout on: a bot that last moved at time 50
    // dies once 60 has passed.
    if (level.time > self->suicide_timeout && level.intermissiontime == 0) {
        BotAI_Suicide(self);
    }
}

void ChooseMove(edict_t* self, usercmd_t& cmd) {
    BotAI_PickShortRangeGoal(self);
    if (BotAI_FindEnemy(self)) {
        BotAI_ChooseWeapon(self);
        BotMove_Attack(self, cmd);
    } else if (self->state == BOTSTATE_WANDER) {
        BotMove_Wander(self, cmd);
    } else {
        BotMove_Move(self, cmd);
    }
}

// A draw of 0.5 gives 12 + 76 = 88 for msec.
void SendCommand(edict_t* self, usercmd_t& cmd) {
    // The uneven length of its commands gives a bot a ping to show.
    cmd.msec = static_cast<uint8_t>(Truncate(frandom() * 25) + 76);
    self->client->ping = cmd.msec;
    for (int axis = 0; axis < 3; axis++) {
        cmd.angles[axis] = AngleToShort(self->s.angles[axis]);
    }
    ClientThink(self, &cmd);
}

}  // namespace

void BotAI_Think(edict_t* self) {
    gclient_t* client = self->client;
    self->s.angles = client->ps.viewangles;
    // Player movement adds these deltas to the angles of a command. With zeros, the angles that
    // SendCommand fills in are the view itself.
    std::fill(std::begin(client->ps.pmove.delta_angles), std::end(client->ps.pmove.delta_angles), 0);
    self->enemy = self->movetarget = nullptr;

    usercmd_t cmd = {};
    if (self->deadflag) {
        // Only a fresh press brings a player back.
        client->buttons = CLIENTBUTTON_NONE;
        cmd.buttons = USERBUTTON_ATTACK;
    }
    if (self->state == BOTSTATE_WANDER && level.time > self->wander_timeout) {
        BotAI_PickLongRangeGoal(self);
    }
    GiveUpWhenStuck(self);
    ChooseMove(self, cmd);
    SendCommand(self, cmd);
    self->nextthink = level.time + FRAMETIME;
}

void BotAI_Suicide(edict_t* self) {
    // The health and the cause are set first, so that player_die finds them in place.
    self->health = 0;
    meansOfDeath = DEATH_SUICIDE;
    player_die(self, self, self, 100000, vec3_origin);
}
