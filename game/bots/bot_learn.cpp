/*
 * Builds the bots' node graph from the trail that a player leaves. BotNode_PathMap samples at most
 * one player in each interval and turns the sample into a ladder, jump or ordinary node, reusing a
 * node in range before it adds another. New stops are linked from the player's last_node, which
 * carries the trail from one sample to the next. BotNode_GrapFired adds the spot to which a hook
 * is pulling its owner.
 */
#include "bots/bot_learn.h"

#include "bots/bot_debug.h"
#include "bots/bot_nodes.h"
#include "core/g_cvars.h"
#include "world/g_plat.h"

namespace {

constexpr float RECORD_INTERVAL = 0.15f;
constexpr float JUMP_NODE_SPACING = 64;

// One mark for all players.
float next_record_time;

int FindOrAddNode(const edict_t* ent, float range, nodetype_t type) {
    const int node = BotNode_FindClosestReachableNode(ent, range, type);
    return IsNode(node) ? node : BotNode_AddNode(ent, type);
}

// Where a full graph has no node to give, the trail breaks off, and no link spans the gap.
void ArriveAt(edict_t* player, int node) {
    BotNode_UpdateNodeEdge(player->last_node, node);
    player->last_node = node;
}

bool BotNode_CheckForLadder(edict_t* self) {
    if (self->velocity.z <= 0 || !(gi.pointcontents(self->s.origin) & CONTBIT_LADDER)) {
        return false;
    }
    ArriveAt(self, FindOrAddNode(self, NODE_SPACING, NODETYPE_LADDER));
    return true;
}

bool HasSafeFooting(const edict_t* self) {
    return (self->groundentity || self->waterlevel != 0) &&
           !(gi.pointcontents(self->s.origin - vec3_t{0, 0, 18}) & (CONTBIT_LAVA | CONTBIT_SLIME));
}

bool IsPulled(const edict_t* player) {
    return player->client->ctf_grapplestate == CTF_GRAPPLE_STATE_PULL;
}

void RecordStep(edict_t* self) {
    const int node = BotNode_FindClosestReachableNode(self, NODE_SPACING, NODETYPE_ANY);
    if (IsNode(node)) {
        ArriveAt(self, node);
    } else if (!IsPlat(self->groundentity)) {
        ArriveAt(self, BotNode_AddNode(self, self->waterlevel != 0 ? NODETYPE_WATER : NODETYPE_MOVE));
    }
}

}  // namespace

void BotNode_RestartLearning() {
    // A mark left by a level that ended at 900 seconds would otherwise stop all recording on the
    // new clock until it reached 900.
    next_record_time = 0;
}

void BotNode_PathMap(edict_t* self) {
    if (level.time < next_record_time) {
        return;
    }
    next_record_time = level.time + RECORD_INTERVAL;

    if (debug_mode) {
        BotNode_DrawPath();
    }
    if (BotNode_CheckForLadder(self) || !HasSafeFooting(self)) {
        return;
    }
    // HasSafeFooting ends the sample in mid-air, so a jump is recorded at the first sample with
    // footing. Clearing the flag keeps one jump to one record.
    if (self->is_jumping) {
        BotNode_UpdateNodeEdge(self->last_node, FindOrAddNode(self, JUMP_NODE_SPACING, NODETYPE_JUMP));
        self->is_jumping = false;
    } else if (!IsCtf() || !IsPulled(self)) {
        RecordStep(self);
    }
}

void BotNode_GrapFired(edict_t* hook) {
    edict_t* owner = hook->owner;
    if (!IsPulled(owner)) {
        return;
    }
    // The search starts from the hook, so later frames of the same pull find the node that the
    // first one added.
    const int node = BotNode_FindClosestReachableNode(hook, NODE_SPACING, NODETYPE_GRAPPLE);
    if (IsNode(node)) {
        owner->last_node = node;
    } else {
        ArriveAt(owner, BotNode_AddNode(hook, NODETYPE_GRAPPLE));
    }
}
