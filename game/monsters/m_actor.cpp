// A friendly character that a map scripts, and the markers that lead him from one deed to the next.
#include "monsters/m_actor.h"

#include <iterator>

#include "core/g_print.h"
#include "monsters/m_common.h"
#include "world/g_mapent.h"

namespace {

constexpr int FLASH_MACHINE_GUN = 63;

constexpr int MARKERSPAWN_JUMP = 0x1;
constexpr int MARKERSPAWN_SHOOT = 0x2;
// Holding and brutality are read in Attack, so they have no effect on a marker without this flag.
constexpr int MARKERSPAWN_ATTACK = 0x4;
constexpr int MARKERSPAWN_HOLD = 0x10;
constexpr int MARKERSPAWN_BRUTAL = 0x20;

constexpr const char* NAMES[] = {"Barlow", "Quill", "Okafor", "Marsh", "Tolliver", "Reyes", "Lindqvist", "Pike"};
constexpr const char* RETORTS[] = {"Watch it", "#$@*&", "Idiot"};

const char* NameOf(const edict_t* actor) {
    // The slot picks the name, so an actor keeps his own for as long as he exists, and slots 8
    // apart share one. Slot 13 gives entry 5.
    return NAMES[SlotOf(actor) % std::size(NAMES)];
}

constexpr auto actor_frames_stand = Frames<128, 167>(ai_stand);
constexpr mmove_t actor_move_stand = Move(actor_frames_stand);

void actor_stand(edict_t* self) {
    Animate(self, saved<actor_move_stand>);
    if (level.time < 1) {
        StartOnRandomFrame(self);
    }
}

constexpr auto actor_frames_walk = Frames<251, 258>(ai_walk, {0, 6, 10, 3, 2, 7, 10, 1});
constexpr mmove_t actor_move_walk = Move(actor_frames_walk);

void actor_walk(edict_t* self) {
    Animate(self, saved<actor_move_walk>);
}

constexpr auto actor_frames_run = Frames<93, 98>(ai_run, {4, 15, 15, 8, 20, 15});
constexpr mmove_t actor_move_run = Move(actor_frames_run);

// The attack, pain and taunt moves all end here, so this decides what follows them: a walk or a
// stand when he is hurt and has no enemy, a stand when he is told to hold, or else the chase.
void actor_run(edict_t* self) {
    if (IsInPain(self) && !self->enemy) {
        Perform(self, self->movetarget ? actor_walk : actor_stand);
    } else if (HoldsPosition(self)) {
        actor_stand(self);
    } else {
        Animate(self, saved<actor_move_run>);
    }
}

void actorMachineGun(edict_t* self) {
    const vec3_t start = MuzzleStart(self, FLASH_MACHINE_GUN);
    vec3_t aim = TrailingAim(self, start);
    // A body lies lower than a standing enemy's eye, so for a dead one the aim drops to half the
    // height of its box.
    if (const edict_t* enemy = EnemyOf(self); enemy && enemy->health <= 0) {
        aim = Normalized(enemy->absmin + vec3_t{0, 0, enemy->size.z / 2} - start);
    }
    FireMachineGun(self, start, aim, 3, FLASH_MACHINE_GUN);
}

// The shot comes before the check of the time, so a burst fires at least once.
void actor_fire(edict_t* self) {
    actorMachineGun(self);
    ContinueBurst(self);
}

// Frame 0 is held while the burst lasts. Its step of -2 is taken at the first showing, since a
// held frame covers no distance; the other three frames follow once the hold is let go.
constexpr auto actor_frames_attack = Frames<0, 3>(ai_charge, {-2, -2, 3, 2}).On(0, actor_fire);
constexpr mmove_t actor_move_attack = Move(actor_frames_attack, actor_run);

void actor_attack(edict_t* self) {
    Animate(self, saved<actor_move_attack>);
    // With the default of 16 choices, the burst lasts 10 to 25 frames.
    StartBurst(self, 10);
}

// The steps add up to zero, as in the two moves below, so he flinches and comes back to his place.
constexpr auto actor_frames_pain1 = Frames<74, 76>(ai_move, {-5, 4, 1});
constexpr mmove_t actor_move_pain1 = Move(actor_frames_pain1, actor_run);

constexpr auto actor_frames_pain2 = Frames<77, 79>(ai_move, {-4, 4, 0});
constexpr mmove_t actor_move_pain2 = Move(actor_frames_pain2, actor_run);

constexpr auto actor_frames_pain3 = Frames<80, 82>(ai_move, {-1, 1, 0});
constexpr mmove_t actor_move_pain3 = Move(actor_frames_pain3, actor_run);

// No distances are given, for he stays put while ai_turn brings him round to the `ideal_yaw` that
// actor_pain set.
constexpr auto actor_frames_flipoff = Frames<39, 52>(ai_turn);
constexpr mmove_t actor_move_flipoff = Move(actor_frames_flipoff, actor_run);

constexpr auto actor_frames_taunt = Frames<234, 250>(ai_turn);
constexpr mmove_t actor_move_taunt = Move(actor_frames_taunt, actor_run);

constexpr animation_t PAINS[] = {saved<actor_move_pain1>, saved<actor_move_pain2>, saved<actor_move_pain3>};

void actor_pain(edict_t* self, edict_t* other, float, int) {
    if (!TakeWound(self)) {
        return;
    }
    // Of the wounds that TakeWound lets through, about two in five from a player earn a gesture
    // and a retort, which is printed to that player alone. All others get a plain flinch.
    if (other && other->client && frandom() < 0.4f) {
        self->ideal_yaw = YawToward(self, other->s.origin);
        AnimateEither(self, frandom() < 0.5f, saved<actor_move_flipoff>, saved<actor_move_taunt>);
        safe_cprintf(other, PRINTLVL_CHAT, "%s: %s!\n", NameOf(self), RandomOf(RETORTS));
    } else {
        Animate(self, RandomOf(PAINS));
    }
}

constexpr auto actor_frames_death1 = Frames<4, 10>(ai_move, {0, 0, -13, 14, 3, -2, 1});
constexpr mmove_t actor_move_death1 = Move(actor_frames_death1, M_Dead);

// The steps add up to -42, so he falls well behind the spot where he was hit, against 3 ahead in
// the other death.
constexpr auto actor_frames_death2 = Frames<11, 23>(ai_move, {0, 7, -6, -5, 1, 0, -1, -2, -1, -9, -13, -13, 0});
constexpr mmove_t actor_move_death2 = Move(actor_frames_death2, M_Dead);

constexpr gib_list_t SILENT_GIBS = {.sound = nullptr, .pieces = FLESH_GIBS.pieces};

void actor_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    if (BeginDeath(self, damage, SILENT_GIBS)) {
        AnimateEither(self, RandomBelow(2), saved<actor_move_death2>, saved<actor_move_death1>);
    }
}

// He is sent on his way once.
void actor_use(edict_t* self, edict_t*, edict_t*) {
    if (self->health <= 0 || !self->target) {
        return;
    }

    // The marker's touch function compares `movetarget` with itself, so it answers this actor and
    // not others who pass through.
    edict_t* marker = self->goalentity = self->movetarget = G_PickTarget(self->target);
    if (marker && HasClassname(marker, "target_actor")) {
        FaceAtOnce(self, marker->s.origin);
        actor_walk(self);
    } else {
        gi.dprintf("%s has bad target %s at %s\n", self->classname, self->target, vtos(self->s.origin).c_str());
        StandForever(self);
    }
    // Cleared so that a second use returns at once. monster_death_use, too, then has nothing to
    // fire unless there is a `deathtarget`.
    self->target = nullptr;
}

constexpr monster_kind_t ACTOR = {
    .model = "players/male/tris.md2",
    .box = HUMAN_BOX,
    .health = 100,
    .gib_health = -80,
    .mass = 200,
    .aiflags = AIFLAG_FRIENDLY,
    .first_move = saved<actor_move_stand>,
    .stand = saved<actor_stand>,
    .walk = saved<actor_walk>,
    .run = saved<actor_run>,
    .attack = saved<actor_attack>,
    .pain = saved<actor_pain>,
    .die = saved<actor_die>,
};

// `movedir.z` holds the upward speed itself and is not multiplied by `speed`. An actor already in
// the air gets the horizontal push alone.
void Jump(const edict_t* marker, edict_t* actor) {
    actor->velocity.x = marker->movedir.x * marker->speed;
    actor->velocity.y = marker->movedir.y * marker->speed;
    if (actor->groundentity) {
        actor->groundentity = nullptr;
        actor->velocity.z = marker->movedir.z;
        PlaySound(actor, SNDCHAN_VOICE, "player/male/jump1.wav");
    }
}

void Attack(const edict_t* marker, edict_t* actor) {
    actor->enemy = G_PickTarget(marker->pathtarget);
    if (!actor->enemy) {
        return;
    }

    monsterinfo_t& info = actor->monsterinfo;
    // SendOnward leaves a goal that is already set, so the next marker goes into `movetarget`
    // alone and the fight comes before the journey.
    actor->goalentity = actor->enemy;
    if (marker->spawnflags & MARKERSPAWN_BRUTAL) {
        info.aiflags |= AIFLAG_BRUTAL;
    }
    if (marker->spawnflags & MARKERSPAWN_HOLD) {
        info.aiflags |= AIFLAG_HOLD_POSITION;
    }
    Perform(actor, (marker->spawnflags & MARKERSPAWN_HOLD) ? info.stand : info.run);
}

void SendOnward(edict_t* actor, const char* next) {
    actor->movetarget = G_PickTarget(next);
    if (!actor->goalentity) {
        actor->goalentity = actor->movetarget;
    }
    if (!actor->movetarget && !actor->enemy) {
        StandForever(actor);
    } else if (actor->movetarget && actor->movetarget == actor->goalentity) {
        actor->ideal_yaw = YawToward(actor, actor->movetarget->s.origin);
    }
}

void target_actor_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    if (other->movetarget != self || other->enemy) {
        return;
    }
    // Cleared before anything is fired, so that further contact with this marker fails the test
    // above and does not repeat the deed.
    other->goalentity = other->movetarget = nullptr;

    if (self->message) {
        for (edict_t* player : ClientsInUse()) {
            safe_cprintf(player, PRINTLVL_CHAT, "%s: %s\n", NameOf(other), self->message);
        }
    }
    if (self->spawnflags & MARKERSPAWN_JUMP) {
        Jump(self, other);
    }

    // What the marker fires may remove it, or be the end of the actor.
    const char* next = self->target;
    // `pathtarget` thus names either an enemy or something to fire, not both in one touch.
    const int deed = self->spawnflags & (MARKERSPAWN_SHOOT | MARKERSPAWN_ATTACK);
    if (deed == MARKERSPAWN_ATTACK) {
        Attack(self, other);
    } else if (deed == 0) {
        UsePathTarget(self, other);
    }
    if (other->health > 0) {
        SendOnward(other, next);
    }
}

bool IsScripted(const edict_t* actor) {
    // An actor waits to be used, which takes a `targetname`, and then needs a `target` to walk to;
    // lacking either, he is removed by the caller.
    if (!actor->targetname) {
        gi.dprintf("untargeted %s at %s\n", actor->classname, vtos(actor->s.origin).c_str());
    } else if (!actor->target) {
        gi.dprintf("%s with no target at %s\n", actor->classname, vtos(actor->s.origin).c_str());
    }
    return actor->targetname && actor->target;
}

}  // namespace

void SP_misc_actor(edict_t* self) {
    if (IsDeathmatch() || !IsScripted(self)) {
        G_FreeEdict(self);
        return;
    }

    // A copy, so that health set in the map changes this one actor and not the kind.
    monster_kind_t kind = ACTOR;
    if (self->health != 0) {
        kind.health = self->health;
    }
    SpawnMonster(self, kind);
    self->use = saved<actor_use>;
}

void SP_target_actor(edict_t* self) {
    if (!self->targetname) {
        gi.dprintf("%s with no targetname at %s\n", self->classname, vtos(self->s.origin).c_str());
    }

    self->solid = SOLID_TRIGGER;
    self->touch = saved<target_actor_touch>;
    SetBox(self, {{-8, -8, -8}, {8, 8, 8}});
    self->svflags = SVFLAG_NOT_SENT;

    if (self->spawnflags & MARKERSPAWN_JUMP) {
        constexpr int DEFAULT_JUMP = 200;
        SetDefault(self->speed, DEFAULT_JUMP);
        SetDefault(st.height, DEFAULT_JUMP);
        G_SetMovedir(self->s.angles, self->movedir);
        // G_SetMovedir yields a unit direction, whose z then gives way to the jump's upward speed:
        // at yaw 90 and the default height the result is (0, 1, 200). `st` holds the values of the
        // entity now being spawned, so the height must be saved here.
        self->movedir.z = float(st.height);
    }
    gi.linkentity(self);
}
