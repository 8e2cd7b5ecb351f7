// The medic fights with a blaster, and breaks off to raise the dead with its cable.
#include "monsters/m_medic.h"

#include "core/g_trace.h"
#include "monsters/m_common.h"
#include "monsters/m_heal.h"

namespace {

constexpr int FLASH_BLASTER = 60;

constexpr char SOUND_IDLE[] = "medic/idle.wav";
constexpr char SOUND_PAIN1[] = "medic/medpain1.wav";
constexpr char SOUND_PAIN2[] = "medic/medpain2.wav";
constexpr char SOUND_DIE[] = "medic/meddeth1.wav";
constexpr char SOUND_SIGHT[] = "medic/medsght1.wav";
constexpr char SOUND_SEARCH[] = "medic/medsrch1.wav";
constexpr char SOUND_HOOK_LAUNCH[] = "medic/medatck2.wav";
constexpr char SOUND_HOOK_HIT[] = "medic/medatck3.wav";
constexpr char SOUND_HOOK_HEAL[] = "medic/medatck4.wav";
constexpr char SOUND_HOOK_RETRACT[] = "medic/medatck5.wav";

// Called both as the idle hook and from frame 12 of the stand, so a standing medic looks for a
// patient on each pass through its 90 frames.
void medic_idle(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE, SNDATTN_IDLE);
    SeekPatientWhileIdle(self);
}

constexpr auto medic_frames_stand = Frames<12, 101>(ai_stand).On(12, medic_idle);
constexpr mmove_t medic_move_stand = Move(medic_frames_stand);

void medic_stand(edict_t* self) {
    Animate(self, saved<medic_move_stand>);
}

constexpr auto medic_frames_walk = Frames<0, 11>(ai_walk, {6.2, 18.1, 1, 9, 10, 9, 11, 11.6, 2, 9.9, 14, 9.3});
constexpr mmove_t medic_move_walk = Move(medic_frames_walk);

void medic_walk(edict_t* self) {
    Animate(self, saved<medic_move_walk>);
}

constexpr auto medic_frames_run = Frames<102, 107>(ai_run, {18, 22.5, 25.4, 23.4, 24, 35.6});
constexpr mmove_t medic_move_run = Move(medic_frames_run);

// Looks for a patient first, and picks a running or standing move only if there is none. The
// attack, duck and pain moves end here, so the search is repeated after each of them.
void medic_run(edict_t* self) {
    if (!SeekPatientWhileRunning(self)) {
        RunOrHold(self, saved<medic_move_run>, saved<medic_move_stand>);
    }
}

void medic_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SEARCH, SNDATTN_IDLE);
    SeekPatientWhileSearching(self);
}

void medic_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Both single shots glow, and every third of the hyperblaster's.
void medic_fire_blaster(edict_t* self) {
    const int frame = self->s.frame;
    // The single shots come on 185 and 188, below 195. In the burst, frames 195, 198, 201 and 204
    // glow and the other eight shots do not.
    const effects_t effect = frame < 195 ? EFFECT_BLASTER : (frame - 195) % 3 == 0 ? EFFECT_HYPERBLASTER : EFFECT_NONE;
    FireBlasterAtEnemy(self, FLASH_BLASTER, 2, 1000, effect);
}

// Fires on every frame from 195 to 206, twelve shots in all.
constexpr auto medic_frames_attackHyperBlaster = Frames<191, 206>(ai_charge).OnEach(195, 206, medic_fire_blaster);
constexpr mmove_t medic_move_attackHyperBlaster = Move(medic_frames_attackHyperBlaster, medic_run);

// Runs on the last frame of the single shots. A visible enemy gets the burst 95 percent of the
// time; otherwise the move ends as usual in medic_run.
void medic_continue(edict_t* self) {
    if (IsEnemyVisible(self) && frandom() <= 0.95f) {
        Animate(self, saved<medic_move_attackHyperBlaster>);
    }
}

constexpr auto medic_frames_attackBlaster =
    Frames<177, 190>(ai_charge).Steps(178, {5, 5, 3, 2}).On({185, 188}, medic_fire_blaster).On(190, medic_continue);
constexpr mmove_t medic_move_attackBlaster = Move(medic_frames_attackBlaster, medic_run);

// The cable's timetable. medic_cable_attack compares the current frame with the hook, heal and
// raise frames, so these must stay within 219 to 227, where it is called.
constexpr int FRAME_LAUNCH = 218;
constexpr int FRAME_HOOK = 219;
constexpr int FRAME_HEAL = 220;
constexpr int FRAME_RAISE = 226;

// From the launch on.
constexpr vec3_t CABLE_OFFSETS[] = {
    {45, -9.2, 15.5},  {48.4, -9.7, 15.2},  {47.8, -9.8, 15.8},  {47.3, -9.3, 14.3},  {45.4, -10.1, 13.1},
    {41.9, -12.7, 12}, {37.8, -15.8, 11.2}, {34.3, -18.4, 10.7}, {32.7, -19.7, 10.4}, {32.7, -19.7, 10.4},
};

// The line counts as open when nothing stops it, or when what stops it is the patient itself. The
// range test comes first and spares the trace when it fails.
bool CableReaches(const edict_t* self, const vec3_t& start, const edict_t* patient) {
    if (!TetherReaches(start, patient->s.origin, 45)) {
        return false;
    }
    const trace_t trace = TraceLine(start, patient->s.origin, self, TRACEMASK_SHOT);
    return trace.fraction == 1 || trace.ent == patient;
}

// The raised monster goes for the player whom the medic was fighting.
void Raise(edict_t* self) {
    edict_t* monster = ResurrectPatient(self);
    // Without a raised monster there is nothing to flag or to set on the player.
    if (!monster) {
        return;
    }
    monster->monsterinfo.aiflags |= AIFLAG_RESURRECTING;
    // An old enemy that is not a player is ignored, and the monster's enemy is then left as
    // ResurrectPatient set it.
    if (self->oldenemy && self->oldenemy->client) {
        monster->enemy = self->oldenemy;
        FoundTarget(monster);
    }
}

// Runs on each frame from 219 to 227 and checks patient and reach afresh each time. A frame that
// fails skips its own step and the beam, so a cable blocked on 226 raises nobody in this pass.
void medic_cable_attack(edict_t* self) {
    edict_t* patient = PatientOf(self);
    // Frame 219 reads entry 1 and 227 reads entry 9, the last. Letting the cable run longer needs
    // more offsets.
    const vec3_t start = ProjectFrom(self, CABLE_OFFSETS[self->s.frame - FRAME_LAUNCH]);
    if (!patient || !CableReaches(self, start, patient)) {
        return;
    }

    // Only three frames have a step of their own; the rest just draw the cable.
    if (self->s.frame == FRAME_HOOK) {
        PlaySound(patient, SNDCHAN_AUTO, SOUND_HOOK_HIT);
        patient->monsterinfo.aiflags |= AIFLAG_RESURRECTING;
    } else if (self->s.frame == FRAME_HEAL) {
        PlaySound(self, SNDCHAN_WEAPON, SOUND_HOOK_HEAL);
    } else if (self->s.frame == FRAME_RAISE) {
        Raise(self);
    }

    // The beam meets the patient at the middle height of its box, not at its origin. The start is
    // pushed 8 units forward for drawing only; the reach test used the plain one.
    const vec3_t end = {patient->s.origin.x, patient->s.origin.y, AbsCenter(patient).z};
    SendBeam(TE_MEDIC_CABLE_ATTACK, self, start + Forward(self) * 8, end);
}

void medic_hook_launch(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_HOOK_LAUNCH);
}

// Comes on 228, straight after the last cable frame, and ends the resurrection whether or not it
// succeeded.
void medic_hook_retract(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_HOOK_RETRACT);
    EndResurrection(self);
}

// The medic steps forward on 209 to 216 and backs off from 228, by 15 units at first. No distance
// is given for the frames between, while the cable is out.
constexpr auto medic_frames_attackCable = Frames<209, 236>(ai_move)
                                              .Steps(209, {2, 3, 5, 4.4, 4.7, 5, 6, 4})
                                              .Steps(228, {-15, -1.5, -1.2, -3, -2, 0.3, 0.7, 1.2, 1.3})
                                              .Ai(213, 217, ai_charge)
                                              .On(FRAME_LAUNCH, medic_hook_launch)
                                              .OnEach(FRAME_HOOK, 227, medic_cable_attack)
                                              .On(228, medic_hook_retract);
constexpr mmove_t medic_move_attackCable = Move(medic_frames_attackCable, medic_run);

// AIFLAG_MEDIC means that the medic is after a patient, and chooses the cable over the blaster.
void medic_attack(edict_t* self) {
    const bool healing = self->monsterinfo.aiflags & AIFLAG_MEDIC;
    AnimateEither(self, healing, saved<medic_move_attackCable>, saved<medic_move_attackBlaster>);
}

// The -1 makes the medic edge backward on every frame of the duck.
constexpr auto medic_frames_duck = Frames<131, 146>(ai_move, -1).On(133, DuckDown).On(134, DuckHold).On(137, DuckUp);
constexpr mmove_t medic_move_duck = Move(medic_frames_duck, medic_run);

void medic_dodge(edict_t* self, edict_t* attacker, float) {
    if (DecideToDodge(self, attacker)) {
        Animate(self, saved<medic_move_duck>);
    }
}

constexpr auto medic_frames_pain1 = Frames<108, 115>(ai_move);
constexpr mmove_t medic_move_pain1 = Move(medic_frames_pain1, medic_run);

constexpr auto medic_frames_pain2 = Frames<116, 130>(ai_move);
constexpr mmove_t medic_move_pain2 = Move(medic_frames_pain2, medic_run);

constexpr reaction_t PAINS[] = {{SOUND_PAIN1, saved<medic_move_pain1>}, {SOUND_PAIN2, saved<medic_move_pain2>}};

void medic_pain(edict_t* self, edict_t*, float, int) {
    // TakeWound comes first, so it runs on the hardest skill too, where only the reaction is left
    // out.
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, PAINS[frandom() < 0.5f ? 0 : 1]);
    }
}

constexpr auto medic_frames_death = Frames<147, 176>(ai_move);
constexpr mmove_t medic_move_death = Move(medic_frames_death, M_Dead);

void medic_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // A medic killed with its cable out never gets to frame 228, where the resurrection would end,
    // so the patient has to be let go here.
    ReleasePatient(self);
    Fall(self, damage, FLESH_GIBS, {SOUND_DIE, saved<medic_move_death>});
}

// With 300 health and a gib limit of -130, it takes 430 damage in all to reach that limit. The
// last sound is given by path, as no code here plays it by name.
constexpr monster_kind_t MEDIC = {
    .spawn = SP_monster_medic,
    .model = "models/monsters/medic/tris.md2",
    .sounds = {SOUND_IDLE, SOUND_PAIN1, SOUND_PAIN2, SOUND_DIE, SOUND_SIGHT, SOUND_SEARCH, SOUND_HOOK_LAUNCH,
               SOUND_HOOK_HIT, SOUND_HOOK_HEAL, SOUND_HOOK_RETRACT, "medic/medatck1.wav"},
    .box = {{-24, -24, -24}, {24, 24, 32}},
    .health = 300,
    .gib_health = -130,
    .mass = 400,
    .stand = saved<medic_stand>,
    .walk = saved<medic_walk>,
    .run = saved<medic_run>,
    .idle = saved<medic_idle>,
    .search = saved<medic_search>,
    .sight = saved<medic_sight>,
    .dodge = saved<medic_dodge>,
    .attack = saved<medic_attack>,
    .checkattack = saved<medic_checkattack>,
    .pain = saved<medic_pain>,
    .die = saved<medic_die>,
};

}  // namespace

void SP_monster_medic(edict_t* self) {
    SpawnMonster(self, MEDIC);
}
