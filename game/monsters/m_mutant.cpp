// The mutant claws what it can reach and leaps at what it cannot.
#include "monsters/m_mutant.h"

#include "monsters/m_common.h"
#include "monsters/m_move.h"
#include "player/g_combat.h"

namespace {

constexpr char SOUND_SWING[] = "mutant/mutatck1.wav";
constexpr char SOUND_HIT[] = "mutant/mutatck2.wav";
constexpr char SOUND_HIT2[] = "mutant/mutatck3.wav";
constexpr char SOUND_DEATH[] = "mutant/mutdeth1.wav";
constexpr char SOUND_IDLE[] = "mutant/mutidle1.wav";
constexpr char SOUND_PAIN1[] = "mutant/mutpain1.wav";
constexpr char SOUND_PAIN2[] = "mutant/mutpain2.wav";
constexpr char SOUND_SIGHT[] = "mutant/mutsght1.wav";
constexpr char SOUND_SEARCH[] = "mutant/mutsrch1.wav";
constexpr char SOUND_STEP1[] = "mutant/step1.wav";
constexpr char SOUND_STEP2[] = "mutant/step2.wav";
constexpr char SOUND_STEP3[] = "mutant/step3.wav";
constexpr char SOUND_THUD[] = "mutant/thud1.wav";

constexpr auto mutant_frames_stand = Frames<62, 112>(ai_stand);
constexpr mmove_t mutant_move_stand = Move(mutant_frames_stand);

void mutant_stand(edict_t* self) {
    Animate(self, saved<mutant_move_stand>);
}

// Called on frame 119 of the idle move. Three times in four it goes back to 116, so frames 116 to
// 119 play four times on average before the move runs on to 125 and mutant_stand takes over.
void mutant_idle_loop(edict_t* self) {
    if (frandom() < 0.75f) {
        self->monsterinfo.nextframe = 116;
    }
}

constexpr auto mutant_frames_idle = Frames<113, 125>(ai_stand).On(119, mutant_idle_loop);
constexpr mmove_t mutant_move_idle = Move(mutant_frames_idle, mutant_stand);

void mutant_idle(edict_t* self) {
    React(self, {SOUND_IDLE, saved<mutant_move_idle>, SNDATTN_IDLE});
}

// Each of the twelve frames, 130 to 141, has its own distance, 90 units in all; a changed frame
// range needs a list of the same length.
constexpr auto mutant_frames_walk = Frames<130, 141>(ai_walk, {3, 1, 5, 10, 13, 10, 0, 5, 6, 16, 15, 6});
constexpr mmove_t mutant_move_walk = Move(mutant_frames_walk);

void mutant_walk_loop(edict_t* self) {
    Animate(self, saved<mutant_move_walk>);
}

constexpr auto mutant_frames_start_walk = Frames<126, 129>(ai_walk, {5, 5, -2, 1});
constexpr mmove_t mutant_move_start_walk = Move(mutant_frames_start_walk, mutant_walk_loop);

void mutant_walk(edict_t* self) {
    Animate(self, saved<mutant_move_start_walk>);
}

void mutant_step(edict_t* self) {
    constexpr const char* STEPS[] = {SOUND_STEP1, SOUND_STEP2, SOUND_STEP3};
    // The one after the draw's own: the largest draw plus one would overflow.
    PlaySound(self, SNDCHAN_VOICE, STEPS[(RandomBelow(3) + 1) % 3]);
}

constexpr auto mutant_frames_run = Frames<56, 61>(ai_run, {40, 40, 24, 5, 17, 10}).On({57, 59}, mutant_step);
constexpr mmove_t mutant_move_run = Move(mutant_frames_run);

void mutant_run(edict_t* self) {
    RunOrHold(self, saved<mutant_move_run>, saved<mutant_move_stand>);
}

void mutant_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SEARCH);
}

void mutant_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Both claws come through here. `side` is an edge of the box, -32 for the left claw and 32 for the
// right, and the damage is 10 to 14. The sound has to wait for the strike, whose result tells a
// hit from a miss.
void Claw(edict_t* self, float side, const char* hit_sound) {
    const bool hit = Strike(self, side, 8, 10 + RandomBelow(5), 100);
    PlaySound(self, SNDCHAN_WEAPON, hit ? hit_sound : SOUND_SWING);
}

void mutant_hit_left(edict_t* self) {
    Claw(self, self->mins.x, SOUND_HIT);
}

void mutant_hit_right(edict_t* self) {
    Claw(self, self->maxs.x, SOUND_HIT2);
}

// Runs on frame 14, the last of the attack. Going back to 8 gives another left and right claw;
// without that the move ends and mutant_run follows.
void mutant_check_refire(edict_t* self) {
    if (IsEnemyAlive(self) && PressesAttack(self)) {
        self->monsterinfo.nextframe = 8;
    }
}

constexpr auto mutant_frames_attack =
    Frames<8, 14>(ai_charge).On(10, mutant_hit_left).On(13, mutant_hit_right).On(14, mutant_check_refire);
constexpr mmove_t mutant_move_attack = Move(mutant_frames_attack, mutant_run);

void mutant_melee(edict_t* self) {
    Animate(self, saved<mutant_move_attack>);
}

constexpr int FRAME_CROUCH = 1;
constexpr int FRAME_AIRBORNE = 4;
constexpr float HURTFUL_SPEED = 400;
constexpr float SHORTEST_LEAP = 100;

// Set at takeoff, it stays in place through touches in mid-air, so one leap can hurt more than
// once. It removes itself when the mutant is dead, has firm footing, or must leap again from an
// edge.
void mutant_jump_touch(edict_t* self, edict_t* other, const cplane_t&, const csurface_t&) {
    if (self->health <= 0) {
        self->touch = nullptr;
        return;
    }

    if (other->takedamage != DAMAGE_NO && VectorLength(self->velocity) > HURTFUL_SPEED) {
        const vec3_t normal = Normalized(self->velocity);
        // From 40 to about 50: a draw of 0.55 gives 45.5, cut to 45. The hit point lies maxs.x, 32
        // units, ahead of the origin along the flight.
        const int damage = Truncate(40 + 10 * frandom());
        T_Damage(other, self, self, self->velocity, self->s.origin + normal * self->maxs.x, normal, damage, damage,
                 DMGFLAG_NONE, DEATH_UNSPECIFIED);
    }

    if (M_CheckBottom(self)) {
        self->touch = nullptr;
    } else if (self->groundentity) {
        // It has come down on an edge, and only another leap will get it off.
        self->monsterinfo.nextframe = FRAME_CROUCH;
        // mutant_jump_takeoff puts it back on frame 2 of the new leap.
        self->touch = nullptr;
    }
}

// It counts as ducked in the air, so that pain cannot break off the leap.
void mutant_jump_takeoff(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
    // Lifted off the floor and with no groundentity, it does not count as landed when
    // mutant_check_landing looks on frame 4.
    self->s.origin.z += 1;
    self->velocity = Forward(self) * 600;
    self->velocity.z = 250;
    self->groundentity = nullptr;
    self->monsterinfo.aiflags |= AIFLAG_DUCKED;
    // A time limit on the leap: if it has not landed in three seconds, mutant_check_landing sends
    // it back to crouch and leap again.
    self->monsterinfo.attack_finished = level.time + 3;
    self->touch = saved<mutant_jump_touch>;
}

// While the mutant is in the air this sends the move back to its own frame, 4, and so gets called
// again until there is ground below. On landing it sets no next frame, and the move runs on
// through 7 to mutant_run.
void mutant_check_landing(edict_t* self) {
    monsterinfo_t& info = self->monsterinfo;
    if (!self->groundentity) {
        info.nextframe = level.time > info.attack_finished ? FRAME_CROUCH : FRAME_AIRBORNE;
        return;
    }
    PlaySound(self, SNDCHAN_WEAPON, SOUND_THUD);
    // Ends the time limit and the ducking that takeoff began; left set, the flag would outlast the
    // leap.
    info.attack_finished = 0;
    info.aiflags &= ~AIFLAG_DUCKED;
}

constexpr auto mutant_frames_jump = Frames<0, 7>(ai_charge, {0, 17, 15, 15, 15, 0, 3, 0})
                                        .On(2, mutant_jump_takeoff)
                                        .On(FRAME_AIRBORNE, mutant_check_landing);
constexpr mmove_t mutant_move_jump = Move(mutant_frames_jump, mutant_run);

void mutant_jump(edict_t* self) {
    Animate(self, saved<mutant_move_jump>);
}

// The two must overlap in height: with an enemy standing at 0 and 56 tall, the mutant's feet may
// be at 42 at most and its head no lower than 14. Closer than 100 units it never leaps, and beyond
// that only about one check in ten says yes.
bool mutant_check_jump(const edict_t* self, const edict_t* enemy) {
    if (self->absmin.z > enemy->absmin.z + 0.75f * enemy->size.z ||
        self->absmax.z < enemy->absmin.z + 0.25f * enemy->size.z) {
        return false;
    }
    vec3_t across = enemy->s.origin - self->s.origin;
    across.z = 0;
    const float distance = VectorLength(across);
    return distance == SHORTEST_LEAP || (distance > SHORTEST_LEAP && frandom() >= 0.9f);
}

bool mutant_checkattack(edict_t* self) {
    if (!IsEnemyAlive(self)) {
        return false;
    }
    // Claws come first: in melee range the leap is not even considered, and no random draw is
    // spent on it.
    const bool melee = IsEnemyInMeleeRange(self);
    if (!melee && !mutant_check_jump(self, self->enemy)) {
        return false;
    }
    self->monsterinfo.attack_state = melee ? ATTACKSTATE_MELEE : ATTACKSTATE_MISSILE;
    return true;
}

// The steps of each of the three pain moves add up to 0, so a mutant with room to move ends where
// it was.
constexpr auto mutant_frames_pain1 = Frames<34, 38>(ai_move, {4, -3, -8, 2, 5});
constexpr mmove_t mutant_move_pain1 = Move(mutant_frames_pain1, mutant_run);

constexpr auto mutant_frames_pain2 = Frames<39, 44>(ai_move, {-24, 11, 5, -2, 6, 4});
constexpr mmove_t mutant_move_pain2 = Move(mutant_frames_pain2, mutant_run);

constexpr auto mutant_frames_pain3 = Frames<45, 55>(ai_move, {-22, 3, 3, 2, 1, 1, 6, 3, 2, 0, 1});
constexpr mmove_t mutant_move_pain3 = Move(mutant_frames_pain3, mutant_run);

constexpr reaction_t PAINS[] = {
    {SOUND_PAIN1, saved<mutant_move_pain1>},
    {SOUND_PAIN2, saved<mutant_move_pain2>},
    {SOUND_PAIN1, saved<mutant_move_pain3>},
};

// TakeWound stands first in the test so that the skin and the pain timer are kept up on the
// hardest skill too, where the mutant neither cries nor flinches.
void mutant_pain(edict_t* self, edict_t*, float, int) {
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, PAINS[RandomThird()]);
    }
}

constexpr auto mutant_frames_death1 = Frames<15, 23>(ai_move);
constexpr mmove_t mutant_move_death1 = Move(mutant_frames_death1, M_DeadWithFlies);

constexpr auto mutant_frames_death2 = Frames<24, 33>(ai_move);
constexpr mmove_t mutant_move_death2 = Move(mutant_frames_death2, M_DeadWithFlies);

void mutant_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    if (BeginDeath(self, damage, FLESH_GIBS)) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_DEATH);
        self->s.skinnum = 1;
        AnimateEither(self, frandom() < 0.5f, saved<mutant_move_death1>, saved<mutant_move_death2>);
    }
}

// A sound added above belongs in `.sounds` too, where all the others are.
constexpr monster_kind_t MUTANT = {
    .spawn = SP_monster_mutant,
    .model = "models/monsters/mutant/tris.md2",
    .sounds = {SOUND_SWING, SOUND_HIT, SOUND_HIT2, SOUND_DEATH, SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2, SOUND_SIGHT,
               SOUND_SEARCH, SOUND_STEP1, SOUND_STEP2, SOUND_STEP3, SOUND_THUD},
    .box = {{-32, -32, -24}, {32, 32, 48}},
    .health = 300,
    .gib_health = -120,
    .mass = 300,
    .stand = saved<mutant_stand>,
    .walk = saved<mutant_walk>,
    .run = saved<mutant_run>,
    .idle = saved<mutant_idle>,
    .search = saved<mutant_search>,
    .sight = saved<mutant_sight>,
    .attack = saved<mutant_jump>,
    .melee = saved<mutant_melee>,
    .checkattack = saved<mutant_checkattack>,
    .pain = saved<mutant_pain>,
    .die = saved<mutant_die>,
};

}  // namespace

void SP_monster_mutant(edict_t* self) {
    SpawnMonster(self, MUTANT);
}
