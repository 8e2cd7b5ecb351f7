/*
 * Picks what a bot goes after and steers it along the graph. A long-range goal is a node, reached
 * by way of current_node and next_node, and BotNode_FollowPath moves these on as the bot arrives.
 * A short-range goal sets movetarget and leaves the route alone. A bot that finds no node nearby
 * or no goal wanders for a second, after which its think picks again. Reaching a goal picks the
 * next one at once, so following a path can change the whole route or end it.
 */
#include "bots/bot_goals.h"

#include "bots/bot_debug.h"
#include "bots/bot_items.h"
#include "bots/bot_needs.h"
#include "bots/bot_nodes.h"
#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxctf.h"
#include "monsters/g_ai.h"

namespace {

// The ranges are in world units, while FRAMES_FOR_A_HOP counts calls of BotNode_FollowPath.
constexpr float SHORT_RANGE = 200;
constexpr float ROUTE_START_RANGE = 384;
constexpr float ARRIVAL_RANGE = 32;
constexpr int FRAMES_FOR_A_HOP = 30;
constexpr int MOST_TRIES = 3;

// What is fewer hops away than this is left to the bot's eyes.
constexpr int FEWEST_HOPS_TO_ITEM = 2;
constexpr int FEWEST_HOPS_TO_PLAYER = 3;

// A null ent means that nothing has been chosen.
struct goal_t {
    float weight = 0;
    int node = NO_NODE;
    const edict_t* ent = nullptr;
};

int NodeOf(const edict_t* ent) {
    return BotNode_FindClosestReachableNode(ent, NODE_SPACING, NODETYPE_ANY);
}

// A goal weighs need times chance over hops. What is out of reach or too near is given no chance at all.
void Weigh(goal_t& best, const edict_t* self, const edict_t* ent, int node, float need, int fewest_hops) {
    const int hops = BotNode_FindCost(self->current_node, node);
    if (hops < fewest_hops) {
        return;
    }
    // Both callers ask for at least two hops, so the divisor is never 0. A need of 0.6 with a draw
    // of 0.5 over four hops weighs 0.075. As best starts at 0 and only a greater weight wins, a
    // need of 0 is never chosen.
    const float weight = need * frandom() / static_cast<float>(hops);
    if (weight > best.weight) {
        best = {weight, node, ent};
    }
}

// A carrier wants his own flag, which is where he scores.
float LongRangeNeed(const edict_t* self, int code) {
    const team_t other_team = CTFOtherTeam(self->client->resp.team);
    const bool is_flag = code == ITEM_FLAG_TEAM1 || code == ITEM_FLAG_TEAM2;
    if (is_flag && IsCtf() && other_team != TEAM_UNSET && CTFCarriesFlag(self, other_team)) {
        return FLAG_NEED;
    }
    return BotItem_ItemNeed(self, code);
}

float NeedToHunt(const edict_t* player) {
    return IsCtf() && (CTFCarriesFlag(player, CTF_TEAM1) || CTFCarriesFlag(player, CTF_TEAM2)) ? 2.0f : 0.3f;
}

goal_t BestGoal(const edict_t* self) {
    goal_t best;
    for (const bot_item_t& record : BotItems()) {
        // An item that is not solid has been taken or is not there yet, so it is no goal.
        if (record.ent->solid != SOLID_NOT) {
            Weigh(best, self, record.ent, record.node, LongRangeNeed(self, record.item), FEWEST_HOPS_TO_ITEM);
        }
    }
    // Players are not hunted in coop.
    if (IsCoop()) {
        return best;
    }
    for (const edict_t* player : BotPlayers()) {
        if (player != self) {
            Weigh(best, self, player, NodeOf(player), NeedToHunt(player), FEWEST_HOPS_TO_PLAYER);
        }
    }
    return best;
}

void BotNode_SetGoal(edict_t* self, int goal_node) {
    self->goal_node = goal_node;
    // The start may be farther off than NODE_SPACING allows, since the bot can have strayed from
    // its route. If there is none, the old nodes and the timeout stay as they were.
    const int start = BotNode_FindClosestReachableNode(self, ROUTE_START_RANGE, NODETYPE_ANY);
    if (!IsNode(start)) {
        return;
    }
    BotDebug("%s new start node selected %d\n", NameOf(self), start);
    // Both are the start, so the bot first walks to that node and only then takes a hop.
    self->current_node = self->next_node = start;
    self->node_timeout = 0;
}

void ReachNextNode(edict_t* self) {
    self->node_timeout = 0;
    // On a route 4, 7, 9 the bot starts with next_node 4. Arriving there makes it 7, then 9, and
    // arriving at 9 picks a new goal.
    if (self->next_node == self->goal_node) {
        BotDebug("%s reached goal!\n", NameOf(self));
        BotAI_PickLongRangeGoal(self);
    } else {
        self->current_node = self->next_node;
        self->next_node = NextHop(self->current_node, self->goal_node);
    }
}

}  // namespace

void BotAI_PickLongRangeGoal(edict_t* self) {
    // The goal is cleared first, so a search that fails does not leave the old one behind.
    self->goal_node = NO_NODE;
    self->current_node = NodeOf(self);
    if (!IsNode(self->current_node)) {
        BotAI_StartWandering(self);
        return;
    }

    const goal_t goal = BestGoal(self);
    if (!goal.ent) {
        BotDebug("%s did not find a LR goal, wandering.\n", NameOf(self));
        BotAI_StartWandering(self);
        return;
    }
    self->state = BOTSTATE_MOVE;
    // The tries are counted for each goal, and a restart of the route does not reset them.
    self->tries = 0;
    BotDebug("%s selected a %s at node %d for LR goal.\n", NameOf(self), TextOf(goal.ent->classname).data(), goal.node);
    BotNode_SetGoal(self, goal.node);
}

void BotAI_PickShortRangeGoal(edict_t* self) {
    edict_t* best = nullptr;
    float best_need = 0;
    for (edict_t* ent : EntitiesInRadius(self->s.origin, SHORT_RANGE)) {
        if (!ent->classname) {
            break;
        }
        // A missile beats items of whatever need and ends the search. goalentity keeps the last
        // item.
        if (IsMissileToDodge(ent)) {
            BotDebug("ROCKET ALERT!\n");
            self->movetarget = ent;
            return;
        }
        const float need = BotItem_ItemNeed(self, BotItem_ClassnameToIndex(ent->classname));
        // The need is compared first, so the view and reach checks run only for an item that would
        // win.
        if (need > best_need && infront(self, ent) && BotItem_IsReachable(self, ent->s.origin)) {
            best = ent;
            best_need = need;
        }
    }

    if (!best) {
        return;
    }
    // movetarget is cleared at each think but goalentity is not, which keeps the message from
    // repeating while the choice stays the same.
    if (best != self->goalentity) {
        BotDebug("%s selected a %s for SR goal.\n", NameOf(self), best->classname);
    }
    self->movetarget = self->goalentity = best;
}

void BotAI_StartWandering(edict_t* self) {
    self->state = BOTSTATE_WANDER;
    self->wander_timeout = level.time + 1;
}

bool BotNode_FollowPath(edict_t* self) {
    // From 0, 31 calls pass without a new node; the next one starts the route again from a node
    // nearby. After three such tries the route is given up.
    if (self->node_timeout <= FRAMES_FOR_A_HOP) {
        self->node_timeout++;
    } else if (self->tries < MOST_TRIES) {
        self->tries++;
        BotNode_SetGoal(self, self->goal_node);
    } else {
        return false;
    }

    if (IsNode(self->next_node) && Distance(self->s.origin, nodes[self->next_node].origin) < ARRIVAL_RANGE) {
        ReachNextNode(self);
    }
    // This check comes after ReachNextNode, which may have found no further hop or begun wandering
    // without a node.
    if (!IsNode(self->current_node) || !IsNode(self->next_node)) {
        return false;
    }
    // The vector is not normalized: its length is the distance left.
    self->move_vector = nodes[self->next_node].origin - self->s.origin;
    return true;
}

bool IsMissileToDodge(const edict_t* ent) {
    return HasClassname(ent, "rocket") || HasClassname(ent, "grenade");
}
