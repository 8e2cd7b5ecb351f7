// The infantryman fires bursts from a machine gun, and clubs with it up close.
#include "monsters/m_infantry.h"

#include "monsters/m_common.h"

namespace {

constexpr int FLASH_DYING = 27;  // the first of one for each shot

constexpr char SOUND_PAIN1[] = "infantry/infpain1.wav";
constexpr char SOUND_PAIN2[] = "infantry/infpain2.wav";
constexpr char SOUND_DIE1[] = "infantry/infdeth1.wav";
constexpr char SOUND_DIE2[] = "infantry/infdeth2.wav";
constexpr char SOUND_COCK[] = "infantry/infatck3.wav";
constexpr char SOUND_PUNCH_SWING[] = "infantry/infatck2.wav";
constexpr char SOUND_PUNCH_HIT[] = "infantry/melee2.wav";
constexpr char SOUND_SIGHT[] = "infantry/infsght1.wav";
constexpr char SOUND_IDLE[] = "infantry/infidle1.wav";

constexpr auto infantry_frames_stand = Frames<50, 71>(ai_stand);
constexpr mmove_t infantry_move_stand = Move(infantry_frames_stand);

// The steps add up to nothing, so that he keeps his post.
constexpr auto infantry_frames_fidget =
    Frames<1, 49>(ai_stand).Steps(3, {1, 2, 6, 3, 1}).Steps(20, {-1, -2, -1}).Steps(40, {-1, -3, -3, -2});
// From frame 3 he goes 13 forward, then 4 back from frame 20 and 9 back from frame 40, which makes
// 0. Any change to one group of steps has to be balanced in another.
constexpr mmove_t infantry_move_fidget = Move(infantry_frames_fidget, infantry_stand);

void infantry_fidget(edict_t* self) {
    React(self, {SOUND_IDLE, saved<infantry_move_fidget>, SNDATTN_IDLE});
}

constexpr auto infantry_frames_walk = Frames<74, 85>(ai_walk, {5, 4, 4, 5, 4, 5, 6, 4, 4, 4, 4, 5});
constexpr mmove_t infantry_move_walk = Move(infantry_frames_walk);

void infantry_walk(edict_t* self) {
    Animate(self, saved<infantry_move_walk>);
}

// The eight steps add up to 115, about 14 a frame, against 54 over twelve frames, or 4.5 a frame,
// when he walks.
constexpr auto infantry_frames_run = Frames<92, 99>(ai_run, {10, 20, 5, 7, 30, 35, 2, 6});
constexpr mmove_t infantry_move_run = Move(infantry_frames_run);

void infantry_run(edict_t* self) {
    RunOrHold(self, saved<infantry_move_run>, saved<infantry_move_stand>);
}

void infantry_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

void infantry_set_firetime(edict_t* self) {
    StartBurst(self, 5);
}

// The shot is tied to the single frame 186, so a burst goes on only as long as ContinueBurst keeps
// him there.
void infantry_fire(edict_t* self) {
    SprayBullet(self, 3);
    ContinueBurst(self);
}

void infantry_cock_gun(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_COCK);
}

// The burst must be set up on frame 184, before the first shot on 186 asks ContinueBurst whether
// to go on. The gun is cocked on 192, once the firing frame has been left.
constexpr auto infantry_frames_attack1 =
    Frames<184, 198>(ai_charge, {10, 6, 0, 0, 1, -7, -6, -1, 0, 0, 0, 0, 0, -1, -1})
        .On(184, infantry_set_firetime)
        .On(186, infantry_fire)
        .On(192, infantry_cock_gun);
constexpr mmove_t infantry_move_attack1 = Move(infantry_frames_attack1, infantry_run);

void infantry_swing(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_PUNCH_SWING);
}

void infantry_smack(edict_t* self) {
    // The damage is 5 to 9, as RandomBelow(5) gives 0 to 4. The swing has already been heard three
    // frames earlier, hit or miss; this second sound needs a blow that landed.
    if (Strike(self, 0, 0, 5 + RandomBelow(5), 50)) {
        PlaySound(self, SNDCHAN_WEAPON, SOUND_PUNCH_HIT);
    }
}

constexpr auto infantry_frames_attack2 =
    Frames<199, 206>(ai_charge, {3, 6, 0, 8, 5, 8, 6, 3}).On(201, infantry_swing).On(204, infantry_smack);
constexpr mmove_t infantry_move_attack2 = Move(infantry_frames_attack2, infantry_run);

// The monster table has no melee entry, so the choice between club and gun is made here, once at
// the start of each attack.
void infantry_attack(edict_t* self) {
    AnimateEither(self, IsEnemyInMeleeRange(self), saved<infantry_move_attack2>, saved<infantry_move_attack1>);
}

// He is down from frame 120 and rises on 123, so DuckDown is paired with DuckUp within one move.
// The steps, 7 back and 7 forward, leave him where he began.
constexpr auto infantry_frames_duck =
    Frames<120, 124>(ai_move, {-2, -5, 3, 4, 0}).On(120, DuckDown).On(121, DuckHold).On(123, DuckUp);
constexpr mmove_t infantry_move_duck = Move(infantry_frames_duck, infantry_run);

// The time until the shot arrives is not used; DecideToDodge settles the matter from the attacker
// alone.
void infantry_dodge(edict_t* self, edict_t* attacker, float) {
    if (DecideToDodge(self, attacker)) {
        Animate(self, saved<infantry_move_duck>);
    }
}

// Both flinches end where they began: this one goes 10 back and 10 forward, the next 9 and 9.
constexpr auto infantry_frames_pain1 = Frames<100, 109>(ai_move, {-3, -2, -1, -2, -1, 1, -1, 1, 6, 2});
constexpr mmove_t infantry_move_pain1 = Move(infantry_frames_pain1, infantry_run);

constexpr auto infantry_frames_pain2 = Frames<110, 119>(ai_move, {-3, -3, 0, -1, -2, 0, 0, 2, 5, 2});
constexpr mmove_t infantry_move_pain2 = Move(infantry_frames_pain2, infantry_run);

// Each cry is kept together with its move, so that one draw picks both.
constexpr reaction_t PAINS[] = {{SOUND_PAIN1, saved<infantry_move_pain1>}, {SOUND_PAIN2, saved<infantry_move_pain2>}};

void infantry_pain(edict_t* self, edict_t*, float, int) {
    // TakeWound stands first, so that it runs on the hardest skill as well, where he neither cries
    // out nor flinches.
    if (TakeWound(self) && !IsHardestSkill()) {
        React(self, RandomOf(PAINS));
    }
}

// He falls with his finger on the trigger, spraying upward and to his right.
void InfantryMachineGun(edict_t* self) {
    // One entry of pitch and yaw for each frame from 155 to 166, twelve in all.
    constexpr vec3_t SPRAY[] = {{0, 5, 0},   {10, 15, 0}, {20, 25, 0}, {25, 35, 0}, {30, 40, 0}, {30, 45, 0},
                                {25, 50, 0}, {20, 40, 0}, {15, 35, 0}, {40, 35, 0}, {70, 35, 0}, {90, 35, 0}};
    // Frame 155 gives shot 0 and frame 166 gives shot 11, the last entry of SPRAY. On any other
    // frame the index would fall outside the table, so the 155 here, the range given to OnEach and
    // the length of SPRAY must change together. The muzzle flashes run alongside, from 27 to 38.
    const int shot = self->s.frame - 155;
    const int flash = FLASH_DYING + shot;
    // A lower pitch points up and a lower yaw points right, hence the subtraction. Facing yaw 90
    // with level pitch, shot 2 goes out at pitch -20 and yaw 65.
    FireMachineGun(self, MuzzleStart(self, flash), AngleVectors(self->s.angles - SPRAY[shot]).forward, 3, flash);
}

constexpr auto infantry_frames_death1 = Frames<125, 144>(ai_move).Steps(125, {-4, -2, -1}).Steps(134, {2, 4, 9, 6, 3});
constexpr mmove_t infantry_move_death1 = Move(infantry_frames_death1, M_DeadWithFlies);

// The only one of the three deaths that fires the gun. The steps and the shots overlap from frame
// 160 to 165, so he slides back while shooting.
constexpr auto infantry_frames_death2 = Frames<145, 169>(ai_move)
                                            .Steps(146, {2, 5, 2})
                                            .Steps(160, {-2, -4, -7, -10, -6, -3})
                                            .OnEach(155, 166, InfantryMachineGun);
constexpr mmove_t infantry_move_death2 = Move(infantry_frames_death2, M_DeadWithFlies);

constexpr auto infantry_frames_death3 = Frames<170, 178>(ai_move, {0, 0, 0, -6, -11, -3, -11, 0, 0});
constexpr mmove_t infantry_move_death3 = Move(infantry_frames_death3, M_DeadWithFlies);

constexpr reaction_t DEATHS[] = {
    {SOUND_DIE2, saved<infantry_move_death1>},
    {SOUND_DIE1, saved<infantry_move_death2>},
    {SOUND_DIE2, saved<infantry_move_death3>},
};

// The stand and die entries are the two functions declared in the header, which an infantryman
// shares with a turret's driver.
constexpr monster_kind_t INFANTRY = {
    .spawn = SP_monster_infantry,
    .model = MODEL_INFANTRY,
    .sounds = {SOUND_PAIN1, SOUND_PAIN2, SOUND_DIE1, SOUND_DIE2, SOUND_COCK, SOUND_PUNCH_SWING, SOUND_PUNCH_HIT,
               SOUND_SIGHT, SOUND_IDLE, "infantry/infatck1.wav", "infantry/infsrch1.wav"},
    .box = HUMAN_BOX,
    .health = 100,
    .gib_health = -40,
    .mass = 200,
    .stand = saved<infantry_stand>,
    .walk = saved<infantry_walk>,
    .run = saved<infantry_run>,
    .idle = saved<infantry_fidget>,
    .sight = saved<infantry_sight>,
    .dodge = saved<infantry_dodge>,
    .attack = saved<infantry_attack>,
    .pain = saved<infantry_pain>,
    .die = saved<infantry_die>,
};

}  // namespace

void SP_monster_infantry(edict_t* self) {
    SpawnMonster(self, INFANTRY);
}

void infantry_stand(edict_t* self) {
    Animate(self, saved<infantry_move_stand>);
}

void infantry_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // On false there is nothing left to do here: neither a cry nor a death move is started.
    if (BeginDeath(self, damage, FLESH_GIBS)) {
        React(self, RandomOf(DEATHS));
    }
}

// For whoever uses infantry_die without spawning an infantryman, whose own table would register
// the cries. It covers both cries in DEATHS and the gib sound; a new cry there has to be added
// here too.
void PrecacheInfantryDeath() {
    for (const char* sound : {SOUND_DIE1, SOUND_DIE2, FLESH_GIBS.sound}) {
        gi.soundindex(sound);
    }
}
