// The tank and its commander choose by distance between a blaster, a sweeping machine gun and rockets.
#include "monsters/m_tank.h"

#include "monsters/m_common.h"

namespace {

// The first of one for each shot of the animation.
constexpr int FLASH_BLASTER = 1;
// The ranges adjoin: three blaster shots use 1 to 3, nineteen machine gun shots 4 to 22, and three
// rockets 23 to 25.
constexpr int FLASH_MACHINE_GUN = 4;
constexpr int FLASH_ROCKET = 23;

constexpr char SOUND_PAIN[] = "tank/tnkpain2.wav";
constexpr char SOUND_THUD[] = "tank/tnkdeth2.wav";
constexpr char SOUND_IDLE[] = "tank/tnkidle1.wav";
constexpr char SOUND_DIE[] = "tank/death.wav";
constexpr char SOUND_STEP[] = "tank/step.wav";
constexpr char SOUND_WINDUP[] = "tank/tnkatck4.wav";
constexpr char SOUND_STRIKE[] = "tank/tnkatck5.wav";
constexpr char SOUND_SIGHT[] = "tank/sight1.wav";

// Declared early because the moves below name these functions as their ends, while the functions
// themselves choose among those moves.
think_fn tank_run, tank_reattack_blaster, tank_refire_rocket;

bool IsRelentless() {
    return SkillLevel() >= 2;
}

constexpr auto tank_frames_stand = Frames<0, 29>(ai_stand);
constexpr mmove_t tank_move_stand = Move(tank_frames_stand);

void tank_stand(edict_t* self) {
    Animate(self, saved<tank_move_stand>);
}

void tank_footstep(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_STEP);
}

// One distance for each of the sixteen frames from 34 to 49, 75 units in all. The run uses them
// too, so a change here alters both gaits.
constexpr float STRIDE[] = {4, 5, 3, 2, 5, 5, 4, 4, 3, 5, 4, 5, 7, 7, 6, 6};

constexpr auto tank_frames_walk = Frames<34, 49>(ai_walk, STRIDE).On({41, 49}, tank_footstep);
constexpr mmove_t tank_move_walk = Move(tank_frames_walk);

void tank_walk(edict_t* self) {
    Animate(self, saved<tank_move_walk>);
}

// Four frames that bring the tank from rest up to speed and then call tank_run again.
constexpr auto tank_frames_start_run = Frames<30, 33>(ai_run, {0, 6, 6, 11}).On(33, tank_footstep);
constexpr mmove_t tank_move_start_run = Move(tank_frames_start_run, tank_run);

// Only the AI function differs from the walk; the distances and both footsteps are carried over.
constexpr auto tank_frames_run = tank_frames_walk.Ai(34, 49, ai_run);
constexpr mmove_t tank_move_run = Move(tank_frames_run);

void tank_run(edict_t* self) {
    // Cleared first, so that the flag does not outlast a change from a player to some other enemy.
    self->monsterinfo.aiflags &= ~AIFLAG_BRUTAL;
    if (self->enemy && self->enemy->client) {
        self->monsterinfo.aiflags |= AIFLAG_BRUTAL;
    }
    // A tank coming out of an attack or a pain plays the start of the run first. When that ends,
    // this function finds it still playing and goes on to the full run; a walking tank skips it.
    const bool under_way = IsPlaying(self, tank_move_walk) || IsPlaying(self, tank_move_start_run);
    RunOrHold(self, Either(under_way, saved<tank_move_run>, saved<tank_move_start_run>), saved<tank_move_stand>);
}

void tank_idle(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE, SNDATTN_IDLE);
}

void tank_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void TankBlaster(edict_t* self) {
    // Frames 64, 67 and 70 give flashes 1, 2 and 3.
    FireBlasterAtEnemy(self, FLASH_BLASTER + (self->s.frame - 64) / 3, 30, 800, EFFECT_BLASTER);
}

constexpr auto tank_frames_attack_blast =
    Frames<55, 70>(ai_charge).Steps(59, {-1, -2, -1, -1}).On({64, 67, 70}, TankBlaster);
constexpr mmove_t tank_move_attack_blast = Move(tank_frames_attack_blast, tank_reattack_blaster);

// Begins just after the first shot of the full attack, so a repeat fires two bolts instead of
// three and does not raise the arm again.
constexpr auto tank_frames_reattack_blast = Frames<65, 70>(ai_charge).On({67, 70}, TankBlaster);
constexpr mmove_t tank_move_reattack_blast = Move(tank_frames_reattack_blast, tank_reattack_blaster);

constexpr auto tank_frames_attack_post_blast = Frames<71, 76>(ai_move, {0, 0, 2, 3, 2, -2}).On(76, tank_footstep);
constexpr mmove_t tank_move_attack_post_blast = Move(tank_frames_attack_post_blast, tank_run);

// Below skill 2 this is never true. The chance is drawn last, only when the enemy is alive and in
// sight.
bool FiresAgain(const edict_t* self, float chance) {
    return IsRelentless() && IsEnemyAlive(self) && IsEnemyVisible(self) && frandom() <= chance;
}

void tank_reattack_blaster(edict_t* self) {
    // With the enemy alive and in sight throughout, a chance of 0.6 gives one and a half repeats
    // on average: three bolts and then about three more.
    AnimateEither(self, FiresAgain(self, 0.6f), saved<tank_move_reattack_blast>, saved<tank_move_attack_post_blast>);
}

void TankRocket(edict_t* self) {
    // Frames 138, 141 and 144 give flashes 23, 24 and 25.
    FireRocketAtEnemy(self, FLASH_ROCKET + (self->s.frame - 138) / 3, 50, 550);
}

constexpr auto tank_frames_attack_fire_rocket =
    Frames<136, 144>(ai_charge, {-3, 0, 0, 0, 0, 0, 0, 0, -1}).On({138, 141, 144}, TankRocket);
constexpr mmove_t tank_move_attack_fire_rocket = Move(tank_frames_attack_fire_rocket, tank_refire_rocket);

// A move ends in a function, not in another move, so this joins the windup to the volley.
void tank_doattack_rocket(edict_t* self) {
    Animate(self, saved<tank_move_attack_fire_rocket>);
}

// The steps of the three rocket moves balance: 21 units forward here, 4 back in the volley and 17
// back in the recovery. A tank that fires one volley unhindered ends where it began, and each
// further volley sets it back 4 more.
constexpr auto tank_frames_attack_pre_rocket =
    Frames<115, 135>(ai_charge).Steps(126, {1, 2, 7, 7, 7, 0, 0, 0, 0, -3}).On(130, tank_footstep);
constexpr mmove_t tank_move_attack_pre_rocket = Move(tank_frames_attack_pre_rocket, tank_doattack_rocket);

constexpr auto tank_frames_attack_post_rocket = Frames<145, 167>(ai_charge)
                                                    .Steps(145, {0, -1, -1, 0, 2, 3, 4, 2, 0, 0, 0, -9, -8, -7, -1, -1})
                                                    .On(160, tank_footstep);
constexpr mmove_t tank_move_attack_post_rocket = Move(tank_frames_attack_post_rocket, tank_run);

void tank_refire_rocket(edict_t* self) {
    // A repeat goes straight back to frame 136, without the windup.
    AnimateEither(self, FiresAgain(self, 0.4f), saved<tank_move_attack_fire_rocket>,
                  saved<tank_move_attack_post_rocket>);
}

// Sweeps from left to right and back.
void TankMachineGun(edict_t* self) {
    const int frame = self->s.frame;
    const int flash = FLASH_MACHINE_GUN + frame - 173;
    // The offset falls by 8 a frame from 40 at frame 173, through 0 at 178, to -32 at 182. The
    // second formula takes over with -24 at 183 and climbs through 0 at 186 back to 40 at 191, so
    // the turn has no jump or repeated angle.
    const int yaw_offset = 8 * (frame <= 182 ? 178 - frame : frame - 186);
    const vec3_t start = MuzzleStart(self, flash);
    FireMachineGun(self, start, SweepingAim(self, start, float(yaw_offset)), 20, flash);
}

// The AI is taken off the firing frames so that the tank does not turn while it sweeps; it charges
// only in the five frames before and the five after.
constexpr auto tank_frames_attack_chain =
    Frames<168, 196>(ai_charge).Ai(173, 191, nullptr).OnEach(173, 191, TankMachineGun);
constexpr mmove_t tank_move_attack_chain = Move(tank_frames_attack_chain, tank_run);

void tank_windup(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_WINDUP);
}

void TankStrike(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_STRIKE);
}

void tank_poststrike(edict_t* self) {
    // The enemy is dropped before tank_run, which then also leaves AIFLAG_BRUTAL cleared.
    self->enemy = nullptr;
    tank_run(self);
}

// A last blow at a dead player, for show.
constexpr auto tank_frames_attack_strike =
    Frames<77, 114>(ai_move, {3, 2, 2, 1, 6, 7, 9, 2, 1,  2,  2,  2,  0,  0,  0,   0,   -2, -2, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -3, -10, -10, -2, -3, -2})
        .On({83, 87, 114}, tank_footstep)
        .On(95, tank_windup)
        .On(102, TankStrike);
constexpr mmove_t tank_move_attack_strike = Move(tank_frames_attack_strike, tank_poststrike);

void tank_attack(edict_t* self) {
    // Health must be below zero, so an enemy at exactly zero still gets an ordinary attack.
    if (EnemyOf(self) && self->enemy->health < 0) {
        Animate(self, saved<tank_move_attack_strike>);
        self->monsterinfo.aiflags &= ~AIFLAG_BRUTAL;
        return;
    }

    const float distance = EnemyDistance(self);
    // One draw serves both tests below. Beyond 250 units, under 0.33 means the machine gun, from
    // there to 0.66 rockets, and the rest the blaster. Up to 125 units the machine gun has 0.4,
    // and up to 250 it has half; the blaster takes what is left, and rockets are not used.
    const float r = frandom();
    if (r < (distance <= 125 ? 0.4f : distance <= 250 ? 0.5f : 0.33f)) {
        Animate(self, saved<tank_move_attack_chain>);
    } else if (distance > 250 && r < 0.66f) {
        Animate(self, saved<tank_move_attack_pre_rocket>);
        // Moves the pain timer five seconds ahead, so that pain is less likely to break off the
        // long rocket attack.
        self->pain_debounce_time = level.time + 5;
    } else {
        Animate(self, saved<tank_move_attack_blast>);
    }
}

// The three pains last 4, 5 and 16 frames, so a heavier blow keeps the tank from acting for
// longer.
constexpr auto tank_frames_pain1 = Frames<197, 200>(ai_move);
constexpr mmove_t tank_move_pain1 = Move(tank_frames_pain1, tank_run);

constexpr auto tank_frames_pain2 = Frames<201, 205>(ai_move);
constexpr mmove_t tank_move_pain2 = Move(tank_frames_pain2, tank_run);

constexpr auto tank_frames_pain3 =
    Frames<206, 221>(ai_move).Steps(206, {-7, 0, 0, 0, 2, 0, 0, 3, 0, 2}).On(221, tank_footstep);
constexpr mmove_t tank_move_pain3 = Move(tank_frames_pain3, tank_run);

// Ordered from light to heavy, because Severity gives the index.
constexpr animation_t PAINS[] = {saved<tank_move_pain1>, saved<tank_move_pain2>, saved<tank_move_pain3>};

// A light blow, or one within the last pain, is not even weighed.
bool ShrugsOff(const edict_t* self, int damage) {
    if (damage <= 10 || IsInPain(self)) {
        return true;
    }
    // These are the rocket windup with its volley, and the blaster attack with its repeat. The
    // machine gun's frames are not among them, so it can be interrupted on any skill.
    const bool firing = IsOnFrames(self, 115, 144) || IsOnFrames(self, 55, 70);
    // Damage from 11 to 30 is ignored four times in five. Above 30 only a tank firing on skill 2
    // or higher ignores it.
    return (damage <= 30 && frandom() > 0.2f) || (firing && IsRelentless());
}

void tank_pain(edict_t* self, edict_t*, float, int damage) {
    ShowWounds(self);
    // ShowWounds has already run, so the skin shows the damage even when the blow is shrugged off.
    // BeginPain is not reached by such a blow.
    if (!ShrugsOff(self, damage) && BeginPain(self)) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_PAIN);
        Flinch(self, PAINS[Severity(damage, 30, 60)]);
    }
}

void tank_thud(edict_t* self) {
    PlaySound(self, SNDCHAN_BODY, SOUND_THUD);
}

void tank_dead(edict_t* self) {
    // The corpse is half as wide as the living tank, and its top comes down from 72 to 0.
    BecomeCorpse(self, {{-16, -16, -16}, {16, 16, 0}});
}

// The thud falls on frame 249, near the end of the collapse, and tank_dead shrinks the box only
// after the last frame.
constexpr auto tank_frames_death =
    Frames<222, 253>(ai_move, {-7, -2, -2, 1, 3, 6, 1,  1,  2,  0,  0,  0,   -2, 0, 0, -3,
                               0,  0,  0,  0, 0, 0, -4, -6, -4, -5, -7, -15, -5, 0, 0, 0})
        .On(249, tank_thud);
constexpr mmove_t tank_move_death = Move(tank_frames_death, tank_dead);

// The metal pieces and the gear in place of a head are marked metallic; the meat and the chest
// keep the default kind.
constexpr gib_list_t TANK_GIBS = {
    .pieces = {{GIB_MEAT}, {GIB_METAL, 4, GIBKIND_METALLIC}, {GIB_CHEST}},
    .head = {.model = GIB_GEAR, .kind = GIBKIND_METALLIC},
};

void tank_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, TANK_GIBS, {SOUND_DIE, saved<tank_move_death>});
}

// The last seven sounds have no constant because no function here plays them by name. They are
// listed so that they are registered at spawn with the rest.
constexpr monster_kind_t TANK = {
    .spawn = SP_monster_tank,
    .model = "models/monsters/tank/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_THUD, SOUND_IDLE, SOUND_DIE, SOUND_STEP, SOUND_WINDUP, SOUND_STRIKE, SOUND_SIGHT,
               "tank/tnkatck1.wav", "tank/tnkatk2a.wav", "tank/tnkatk2b.wav", "tank/tnkatk2c.wav", "tank/tnkatk2d.wav",
               "tank/tnkatk2e.wav", "tank/tnkatck3.wav"},
    .box = {{-32, -32, -16}, {32, 32, 72}},
    .health = 750,
    .gib_health = -200,
    .mass = 500,
    .stand = saved<tank_stand>,
    .walk = saved<tank_walk>,
    .run = saved<tank_run>,
    .idle = saved<tank_idle>,
    .sight = saved<tank_sight>,
    .attack = saved<tank_attack>,
    .pain = saved<tank_pain>,
    .die = saved<tank_die>,
};

}  // namespace

void SP_monster_tank(edict_t* self) {
    // Copied because TANK is constant and shared. The commander changes only health, gib_health
    // and skin; it keeps the same spawn key, so it is swapped for the same twins as a plain tank.
    monster_kind_t kind = TANK;
    if (HasClassname(self, "monster_tank_commander")) {
        kind.health = 1000;
        kind.gib_health = -225;
        kind.skin = 2;
    }
    SpawnMonster(self, kind);
}
