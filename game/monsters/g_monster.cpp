/*
 * Runs a monster's think: one call shows one animation frame and lets it move the monster and act,
 * then refreshes its footing, its depth in liquid, the harm that follows, and its glow. The order
 * matters, since the harm depends on a depth that is measured once the monster has moved and
 * settled, and the first stage may remove the monster altogether. Callbacks steer the animation
 * through `monsterinfo`, where they switch the move, request a frame or hold the present one.
 */
#include "monsters/g_monster.h"

#include <algorithm>

#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "monsters/m_frames.h"
#include "player/g_combat.h"
#include "player/g_items.h"

namespace {

bool Contains(const mmove_t* move, int frame) {
    return frame >= move->firstframe && frame <= move->lastframe;
}

// Shows the next frame. False when the end of the animation has left nothing to animate.
bool AdvanceFrame(edict_t* self) {
    monsterinfo_t& info = self->monsterinfo;
    // Zero in `nextframe` means no request, so a move that starts at frame 0 needs
    // NEXTFRAME_RESTART to be restarted. A request outside the current move is left pending here.
    const int wanted = info.nextframe == NEXTFRAME_RESTART ? info.currentmove->firstframe : info.nextframe;
    if (info.nextframe != 0 && Contains(info.currentmove, wanted)) {
        self->s.frame = wanted;
        info.nextframe = 0;
        return true;
    }

    if (self->s.frame == info.currentmove->lastframe && info.currentmove->endfunc) {
        info.currentmove->endfunc(self);
        if (!IsMonster(self) || (self->svflags & SVFLAG_CORPSE_CLIP)) {
            return false;
        }
    }

    // Read again, because the end function may have switched moves. If a move of frames 77 to 79
    // gives way to one of 93 to 98, frame 79 lies outside it and 93 is shown; a move left in place
    // wraps to its own first frame.
    const mmove_t* move = info.currentmove;
    if (!Contains(move, self->s.frame)) {
        info.aiflags &= ~AIFLAG_HOLD_FRAME;
        self->s.frame = move->firstframe;
    } else if (!(info.aiflags & AIFLAG_HOLD_FRAME)) {
        self->s.frame = self->s.frame == move->lastframe ? move->firstframe : self->s.frame + 1;
    }
    return true;
}

void M_MoveFrame(edict_t* self) {
    const monsterinfo_t& info = self->monsterinfo;
    // Set before any callback runs, so that one which sets `nextthink` itself has the last word.
    self->nextthink = level.time + FRAMETIME;
    if (!info.currentmove || !AdvanceFrame(self)) {
        return;
    }

    // AdvanceFrame leaves the frame within the move, so the index is in range: frame 95 of a move
    // from 93 to 98 uses entry 2. The entry is fixed here, so its think function still runs if the
    // step switches moves.
    const mframe_t& entry = info.currentmove->frame[self->s.frame - info.currentmove->firstframe];
    const deadstate_t state_before = self->deadflag;
    if (entry.aifunc) {
        // A held frame covers no ground but still runs both its functions, which is how a burst
        // fires repeatedly from one frame.
        entry.aifunc(self, (info.aiflags & AIFLAG_HOLD_FRAME) ? 0 : entry.dist * info.scale);
    }

    // The step may have led into a trigger that killed, gibbed or removed the monster.
    if (IsMonster(self) && self->deadflag == state_before) {
        Perform(self, entry.thinkfunc);
    }
}

// Probes the feet, waist and head in turn, starting one unit above the bottom of the box. With
// `mins.z` at -24 the probes lie at -23, 3 and 25 from the origin. `watertype` keeps what is at
// the feet.
void M_CatagorizePosition(edict_t* ent) {
    const vec3_t feet = ent->s.origin + vec3_t{0, 0, ent->mins.z + 1};
    const contents_t contents = gi.pointcontents(feet);
    if (!(contents & TRACEMASK_LIQUID)) {
        ent->waterlevel = 0;
        ent->watertype = CONTBIT_NONE;
        return;
    }

    constexpr vec3_t TO_WAIST = {0, 0, 26};
    constexpr vec3_t TO_HEAD = {0, 0, 48};
    ent->watertype = contents;
    ent->waterlevel = !IsInLiquid(feet + TO_WAIST) ? 1 : !IsInLiquid(feet + TO_HEAD) ? 2 : 3;
}

void HurtByWorld(edict_t* ent, int damage, dmgflags_t dflags, means_of_death_t mod) {
    T_Damage(ent, World(), World(), vec3_origin, ent->s.origin, vec3_origin, damage, 0, dflags, mod);
}

void Breathe(edict_t* ent) {
    const bool swims = ent->flags & ENTFLAG_SWIMS;
    if (swims ? ent->waterlevel > 0 : ent->waterlevel < 3) {
        ent->air_finished = level.time + (swims ? 9 : 12);
        return;
    }
    if (ent->air_finished < level.time && ent->pain_debounce_time < level.time) {
        // The harm grows by 2 for each full second without air: 3.4 seconds late costs 8, and from
        // 7 seconds on the cap of 15 holds.
        const float damage = 2 + 2 * std::floor(level.time - ent->air_finished);
        HurtByWorld(ent, Truncate(std::min(damage, 15.0f)), DMGFLAG_NO_ARMOR, DEATH_WATER);
        ent->pain_debounce_time = level.time + 1;
    }
}

struct harmful_liquid_t {
    contents_t contents;
    entflags_t immunity;
    float interval;
    int damage_per_level;
    means_of_death_t mod;
};

constexpr harmful_liquid_t HARMFUL_LIQUIDS[] = {
    {CONTBIT_LAVA, ENTFLAG_LAVA_IMMUNE, 0.2f, 10, DEATH_LAVA},
    {CONTBIT_SLIME, ENTFLAG_SLIME_IMMUNE, 1, 4, DEATH_SLIME},
};

void Burn(edict_t* ent) {
    for (const harmful_liquid_t& liquid : HARMFUL_LIQUIDS) {
        // Both liquids share one debounce time, so lava that hurts, being first in the table,
        // shuts out slime for the same call.
        if ((ent->watertype & liquid.contents) && !(ent->flags & liquid.immunity) &&
            ent->damage_debounce_time < level.time) {
            ent->damage_debounce_time = level.time + liquid.interval;
            HurtByWorld(ent, liquid.damage_per_level * ent->waterlevel, DMGFLAG_NONE, liquid.mod);
        }
    }
}

const char* SplashSound(const edict_t* ent) {
    if (ent->watertype & CONTBIT_LAVA) {
        return frandom() <= 0.5f ? "player/lava1.wav" : "player/lava2.wav";
    }
    return "player/watr_in.wav";
}

void M_WorldEffects(edict_t* ent) {
    if (ent->health > 0) {
        Breathe(ent);
    }

    if (ent->waterlevel == 0) {
        if (ent->flags & ENTFLAG_IN_WATER) {
            PlaySound(ent, SNDCHAN_BODY, "player/watr_out.wav");
            ent->flags &= ~ENTFLAG_IN_WATER;
        }
        return;
    }

    Burn(ent);
    // The burn may have removed the monster, hence the test of `inuse`.
    if (ent->inuse && !(ent->flags & ENTFLAG_IN_WATER)) {
        if (!(ent->svflags & SVFLAG_CORPSE_CLIP)) {
            PlaySound(ent, SNDCHAN_BODY, SplashSound(ent));
        }
        ent->flags |= ENTFLAG_IN_WATER;
        ent->damage_debounce_time = 0;
    }
}

void M_SetEffects(edict_t* ent) {
    entity_state_t& s = ent->s;
    s.effects &= ~(EFFECT_COLOR_SHELL | EFFECT_POWERSCREEN);
    s.renderfx &= ~(RENDERFX_SHELL_RED | RENDERFX_SHELL_GREEN | RENDERFX_SHELL_BLUE);

    if (ent->monsterinfo.aiflags & AIFLAG_RESURRECTING) {
        s.effects |= EFFECT_COLOR_SHELL;
        s.renderfx |= RENDERFX_SHELL_RED;
    }
    if (ent->health <= 0 || ent->powerarmor_time <= level.time) {
        return;
    }
    if (ent->monsterinfo.power_armor_type == POWERARMORKIND_SCREEN) {
        s.effects |= EFFECT_POWERSCREEN;
    } else if (ent->monsterinfo.power_armor_type == POWERARMORKIND_SHIELD) {
        s.effects |= EFFECT_COLOR_SHELL;
        s.renderfx |= RENDERFX_SHELL_GREEN;
    }
}

}  // namespace

void monster_think(edict_t* self) {
    M_MoveFrame(self);
    if (!IsMonster(self)) {
        return;
    }
    // `linkcount` changes when the engine relinks the entity, so the ground trace is spared while
    // the monster has not been moved.
    if (self->linkcount != self->monsterinfo.linkcount) {
        self->monsterinfo.linkcount = self->linkcount;
        M_CheckGround(self);
    }
    M_CatagorizePosition(self);
    M_WorldEffects(self);
    M_SetEffects(self);
}

void monster_use(edict_t* self, edict_t*, edict_t* activator) {
    if (self->enemy || self->health <= 0 || !activator || (activator->flags & ENTFLAG_NOTARGET)) {
        return;
    }
    if (activator->client || (activator->monsterinfo.aiflags & AIFLAG_FRIENDLY)) {
        self->enemy = activator;
        FoundTarget(self);
    }
}

void M_DropItem(edict_t* self) {
    if (self->item) {
        Drop_Item(self, self->item);
        self->item = nullptr;
    }
}

void monster_death_use(edict_t* self) {
    self->flags &= ~(ENTFLAG_FLIES | ENTFLAG_SWIMS);
    // The mask keeps AIFLAG_FRIENDLY and drops all else, such as a hold on the frame or on the
    // position.
    self->monsterinfo.aiflags &= AIFLAG_FRIENDLY;
    M_DropItem(self);

    if (self->deathtarget) {
        self->target = self->deathtarget;
    }
    if (self->target) {
        G_UseTargets(self, self->enemy);
    }
}

void M_CheckGround(edict_t* ent) {
    if (ent->flags & (ENTFLAG_SWIMS | ENTFLAG_FLIES)) {
        return;
    }
    if (ent->velocity.z > 100) {
        ent->groundentity = nullptr;
        return;
    }

    constexpr float MIN_GROUND_NORMAL = 0.7f;
    const trace_t trace = TraceEntity(ent, ent->s.origin, ent->s.origin - vec3_t{0, 0, 0.25f}, TRACEMASK_MONSTER);
    // A trace that hits nothing has a zero normal, so it ends up here together with slopes steeper
    // than about 45 degrees. One that starts in solid leaves the ground entity as it was.
    if (trace.plane.normal.z < MIN_GROUND_NORMAL && !trace.startsolid) {
        ent->groundentity = nullptr;
    } else if (!trace.startsolid && !trace.allsolid) {
        ent->s.origin = trace.endpos;
        SetGround(ent, trace.ent);
        ent->velocity.z = 0;
    }
}

void M_droptofloor(edict_t* ent) {
    // Lifted by one unit so that a monster placed flush with the floor does not start the trace
    // inside it.
    ent->s.origin.z += 1;
    const trace_t trace = TraceEntity(ent, ent->s.origin, ent->s.origin - vec3_t{0, 0, 256}, TRACEMASK_MONSTER);
    if (trace.fraction == 1 || trace.allsolid) {
        return;
    }
    ent->s.origin = trace.endpos;
    gi.linkentity(ent);
    M_CheckGround(ent);
    M_CatagorizePosition(ent);
}
