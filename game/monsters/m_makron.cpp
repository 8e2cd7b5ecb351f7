// The makron on foot: a BFG, a sweeping hyperblaster and a railgun.
#include "monsters/m_makron.h"

#include "monsters/m_common.h"

namespace {

constexpr int FLASH_BFG = 101;
constexpr int FLASH_HYPERBLASTER = 102;  // followed by a muzzle for each frame of the sweep
// Comes right after the sweep's seventeen muzzles, 102 to 118.
constexpr int FLASH_RAILGUN = 119;

constexpr int FIRST_TORSO_FRAME = 346;
constexpr int LAST_TORSO_FRAME = 364;

constexpr char SOUND_PAIN4[] = "makron/pain3.wav";
constexpr char SOUND_PAIN5[] = "makron/pain2.wav";
constexpr char SOUND_PAIN6[] = "makron/pain1.wav";
constexpr char SOUND_DEATH[] = "makron/death.wav";
constexpr char SOUND_STEP_LEFT[] = "makron/step1.wav";
constexpr char SOUND_STEP_RIGHT[] = "makron/step2.wav";
constexpr char SOUND_BFG[] = "makron/bfg_fire.wav";
constexpr char SOUND_BRAIN_SPLORCH[] = "makron/brain1.wav";
constexpr char SOUND_PRERAILGUN[] = "makron/rail_up.wav";
constexpr char SOUND_POPUP[] = "makron/popup.wav";
constexpr char SOUND_TAUNT1[] = "makron/voice4.wav";
constexpr char SOUND_TAUNT2[] = "makron/voice3.wav";
constexpr char SOUND_TAUNT3[] = "makron/voice.wav";
constexpr char SOUND_HIT[] = "makron/bhit.wav";
constexpr char SOUND_TORSO[] = "makron/spine.wav";

// 0, 1 or 2; the last is the likeliest.
int RandomChoice() {
    const float r = frandom();
    return r <= 0.3f ? 0 : r <= 0.6f ? 1 : 2;
}

constexpr auto makron_frames_stand = Frames<MAKRON_FIRST_STAND_FRAME, MAKRON_LAST_STAND_FRAME>(ai_stand);
constexpr mmove_t makron_move_stand = Move(makron_frames_stand);

void makron_stand(edict_t* self) {
    Animate(self, saved<makron_move_stand>);
}

void makron_step_left(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_STEP_LEFT);
}

void makron_step_right(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_STEP_RIGHT);
}

// The ten distances belong to frames 477 to 486 in order, one for each frame.
constexpr auto makron_frames_run =
    Frames<477, 486>(ai_run, {3, 12, 8, 8, 8, 6, 12, 9, 6, 12}).On(477, makron_step_left).On(481, makron_step_right);
constexpr mmove_t makron_move_run = Move(makron_frames_run);

// Walking plays the running frames, ai_run included, so a change to makron_frames_run alters both
// gaits.
constexpr mmove_t makron_move_walk = Move(makron_frames_run);

void makron_walk(edict_t* self) {
    Animate(self, saved<makron_move_walk>);
}

void makron_run(edict_t* self) {
    RunOrHold(self, saved<makron_move_run>, saved<makron_move_stand>);
}

// Serves twice: as the move that MAKRON starts with after spawning and as the answer to sighting
// an enemy. Either way it ends in makron_run.
constexpr auto makron_frames_sight = Frames<188, 200>(ai_move);
constexpr mmove_t makron_move_sight = Move(makron_frames_sight, makron_run);

void makron_sight(edict_t* self, edict_t*) {
    Animate(self, saved<makron_move_sight>);
}

void makronBFG(edict_t* self) {
    FireBfgAtEnemy(self, FLASH_BFG, 300, SOUND_BFG);
}

// The single shot leaves on frame 204, the last one under ai_charge; the recovery from 205 on uses
// ai_move.
constexpr auto makron_frames_attack3 = Frames<201, 208>(ai_charge).Ai(205, 208, ai_move).On(204, makronBFG);
constexpr mmove_t makron_move_attack3 = Move(makron_frames_attack3, makron_run);

// Sweeps in from the left, then in from the right.
void MakronHyperblaster(edict_t* self) {
    const int frame = self->s.frame;
    // Frames 213 to 229 pick muzzles 102 to 118. Firing on a later frame would run into the
    // railgun's number.
    const vec3_t start = MuzzleStart(self, FLASH_HYPERBLASTER + frame - 213);
    // Frame 213 gives 80, shrinking by 10 a frame to 0 at 221. Frame 222 jumps to -70, and the
    // offset climbs back to 0 at 229.
    const int yaw_offset = 10 * (frame <= 221 ? 221 - frame : frame - 229);
    monster_fire_blaster(self, start, SweepingAim(self, start, float(yaw_offset)), 15, 1000, FLASH_HYPERBLASTER,
                         EFFECT_BLASTER);
}

constexpr auto makron_frames_attack4 =
    Frames<209, 234>(ai_charge).Ai(213, 234, ai_move).OnEach(213, 229, MakronHyperblaster);
constexpr mmove_t makron_move_attack4 = Move(makron_frames_attack4, makron_run);

void makron_prerailgun(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_PRERAILGUN);
}

void MakronRailgun(edict_t* self) {
    FireRailAtMark(self, FLASH_RAILGUN);
}

// The target is marked on 242, one frame before the shot on 243, so the two must keep that order.
// The warning sound starts on 235, eight frames ahead of the shot.
constexpr auto makron_frames_attack5 = Frames<235, 250>(ai_charge)
                                           .Ai(243, 250, ai_move)
                                           .On(235, makron_prerailgun)
                                           .On(242, MarkRailTarget)
                                           .On(243, MakronRailgun);
constexpr mmove_t makron_move_attack5 = Move(makron_frames_attack5, makron_run);

// Indexed by RandomChoice, so the order sets the odds: the BFG and the hyperblaster about 30
// percent each, the railgun about 40.
constexpr animation_t ATTACKS[] = {saved<makron_move_attack3>, saved<makron_move_attack4>, saved<makron_move_attack5>};

void makron_attack(edict_t* self) {
    Animate(self, ATTACKS[RandomChoice()]);
}

bool Makron_CheckAttack(edict_t* self) {
    return BossCheckAttack(self, MAKRON_CHANCES);
}

void makron_popup(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_POPUP, SNDATTN_NONE);
}

void makron_taunt(edict_t* self) {
    constexpr const char* TAUNTS[] = {SOUND_TAUNT1, SOUND_TAUNT2, SOUND_TAUNT3};
    PlaySound(self, SNDCHAN_AUTO, TAUNTS[RandomChoice()], SNDATTN_NONE);
}

constexpr auto makron_frames_pain4 = Frames<379, 382>(ai_move);
constexpr mmove_t makron_move_pain4 = Move(makron_frames_pain4, makron_run);

constexpr auto makron_frames_pain5 = Frames<383, 386>(ai_move);
constexpr mmove_t makron_move_pain5 = Move(makron_frames_pain5, makron_run);

// The longest of the three pain moves, 27 frames against four for each of the others, which leaves
// room for the popup sound and a taunt.
constexpr auto makron_frames_pain6 = Frames<387, 413>(ai_move).On(402, makron_popup).On(410, makron_taunt);
constexpr mmove_t makron_move_pain6 = Move(makron_frames_pain6, makron_run);

// Wounds are shown before any test, so the skin keeps up with health even when no reaction plays.
// BeginPain is reached only if the makron is not already in pain and a hit of 25 or less has not
// been shrugged off, which happens one time in five. It still runs on the hardest skill, because
// that test comes last.
void makron_pain(edict_t* self, edict_t*, float, int damage) {
    ShowWounds(self);
    if (IsInPain(self) || (damage <= 25 && frandom() < 0.2f) || !BeginPain(self) || IsHardestSkill()) {
        return;
    }
    // The size of the hit picks the move. The middle tier ends at 110; from there to 150 two rolls
    // give the long move about 64 percent of the time (1 - 0.55 * 0.65), and a harder hit plays
    // nothing.
    if (damage <= 40) {
        React(self, {SOUND_PAIN4, saved<makron_move_pain4>, SNDATTN_NONE});
    } else if (damage <= 110) {
        React(self, {SOUND_PAIN5, saved<makron_move_pain5>, SNDATTN_NONE});
    } else if (damage <= 150 && (frandom() <= 0.45f || frandom() <= 0.35f)) {
        React(self, {SOUND_PAIN6, saved<makron_move_pain6>, SNDATTN_NONE});
    }
}

// Steps through frames 346 to 364 and wraps, a cycle of 19. Each run sets nextthink again, which
// is what keeps the loop going.
void makron_torso_think(edict_t* self) {
    self->s.frame = self->s.frame < LAST_TORSO_FRAME ? self->s.frame + 1 : FIRST_TORSO_FRAME;
    self->nextthink = level.time + FRAMETIME;
}

// Spawns the severed torso as an entity of its own. It shares the makron's model, whose frames
// from 346 on show the torso, and carries a looping sound.
void makron_torso(const edict_t* makron) {
    edict_t* torso = G_Spawn();
    // The offset lies along the world's y axis, whichever way the makron faces.
    torso->s.origin = makron->s.origin - vec3_t{0, 84, 0};
    torso->s.angles = makron->s.angles;
    SetBox(torso, {{-8, -8, 0}, {8, 8, 8}});
    torso->s.modelindex = gi.modelindex(MODEL_RIDER);
    torso->s.frame = FIRST_TORSO_FRAME;
    torso->s.sound = gi.soundindex(SOUND_TORSO);
    SetThink(torso, saved<makron_torso_think>, 2 * FRAMETIME);
    gi.linkentity(torso);
}

void makron_hit(edict_t* self) {
    PlaySound(self, SNDCHAN_AUTO, SOUND_HIT, SNDATTN_NONE);
}

void makron_brainsplorch(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_BRAIN_SPLORCH);
}

// The corpse box is twice as wide as the standing one, 60 to each side instead of 30, and 72 high
// instead of 90.
void makron_dead(edict_t* self) {
    BecomeCorpse(self, {{-60, -60, 0}, {60, 60, 72}});
}

// It staggers back, lurches forward and totters before it falls, moving with its footfalls.
constexpr auto makron_frames_death2 = Frames<251, 345>(ai_move)
                                          .Steps(252, {-6, -10, -8})
                                          .Steps(266, {9, 20, 14})
                                          .Steps(284, {-4, -9, -5})
                                          .Steps(305, {-5, -8, -4, -7})
                                          .Steps(314, {6, 12, 5, 10, 0, -6, -9, 0, 4, 7})
                                          .On({254, 286, 308, 317, 323}, makron_step_left)
                                          .On({268, 306, 315, 320}, makron_step_right)
                                          .On(341, makron_hit)
                                          .On(343, makron_brainsplorch);
// makron_dead runs after frame 345, so the corpse box is set only once the fall has played out.
constexpr mmove_t makron_move_death2 = Move(makron_frames_death2, makron_dead);

constexpr gib_list_t MAKRON_GIBS = {
    .pieces = {{GIB_MEAT}, {GIB_METAL, 4, GIBKIND_METALLIC}},
    .head = {.model = GIB_GEAR, .kind = GIBKIND_METALLIC},
};

void makron_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // Cleared before BeginDeath, so a looping sound stops however the death turns out.
    self->s.sound = 0;
    // When BeginDeath returns false there is neither a fall nor a torso.
    if (BeginDeath(self, damage, MAKRON_GIBS)) {
        React(self, {SOUND_DEATH, saved<makron_move_death2>, SNDATTN_NONE});
        makron_torso(self);
    }
}

// With 3000 health and a gib limit of -2000, it takes 5000 damage in all to reach that limit. The
// sounds include the torso's, as the torso has no kind of its own to list it.
constexpr monster_kind_t MAKRON = {
    .model = MODEL_RIDER,
    .sounds = {SOUND_PAIN4, SOUND_PAIN5, SOUND_PAIN6, SOUND_DEATH, SOUND_STEP_LEFT, SOUND_STEP_RIGHT, SOUND_BFG,
               SOUND_BRAIN_SPLORCH, SOUND_PRERAILGUN, SOUND_POPUP, SOUND_TAUNT1, SOUND_TAUNT2, SOUND_TAUNT3, SOUND_HIT,
               SOUND_TORSO},
    .box = {{-30, -30, 0}, {30, 30, 90}},
    .health = 3000,
    .gib_health = -2000,
    .mass = 500,
    .first_move = saved<makron_move_sight>,
    .stand = saved<makron_stand>,
    .walk = saved<makron_walk>,
    .run = saved<makron_run>,
    .sight = saved<makron_sight>,
    .attack = saved<makron_attack>,
    .checkattack = saved<Makron_CheckAttack>,
    .pain = saved<makron_pain>,
    .die = saved<makron_die>,
};

// The classname is set by hand because the entity comes from G_Spawn in MakronToss and not from a
// map.
void SP_monster_makron(edict_t* self) {
    self->classname = "monster_makron";
    SpawnMonster(self, MAKRON);
}

// Runs as the rider's think, 0.8 seconds after MakronToss. It turns the entity into a makron, then
// makes it leap at the player in sight.
void MakronSpawn(edict_t* self) {
    SP_monster_makron(self);
    const edict_t* player = level.sight_client;
    // The spawn may have freed the entity, and there may be no player in sight. In the second case
    // the makron stays, without the leap.
    if (!self->inuse || !player) {
        return;
    }
    self->s.angles[YAW] = YawToward(self, player->s.origin);
    self->velocity = Normalized(player->s.origin - self->s.origin) * 400;
    // Replaces the vertical part of the aimed velocity. For a player 300 ahead and 400 above, the
    // 400 splits into 240 forward and 320 up, and the 320 becomes 200.
    self->velocity.z = 200;
    // Off the ground, CanStep refuses it any walking step, so the leap is not disturbed before it
    // lands.
    self->groundentity = nullptr;
}

}  // namespace

// The makron appears in the middle of play, so its model and sounds have to be loaded beforehand.
void MakronPrecache() {
    PrecacheMonster(MAKRON);
}

// Copies what it needs from the jorg at once. MakronSpawn never looks back at it, so the jorg may
// be gone when the delay ends.
void MakronToss(edict_t* jorg) {
    edict_t* rider = G_Spawn();
    rider->s.origin = jorg->s.origin;
    rider->target = jorg->target;
    SetThink(rider, saved<MakronSpawn>, 0.8f);
}
