// The three soldiers share one body. The skin tells them apart: each has an even one, and the odd one after it for
// when he is wounded.
#include "monsters/m_soldier.h"

#include "monsters/m_common.h"

namespace {

// The values index SOLDIERS, and twice the value is the even skin: 0, 2 and 4. A new weapon or
// another order has to be matched in both the table and WeaponOf.
enum weapon_t { BLASTER, SHOTGUN, MACHINE_GUN };

// The poses in which a soldier fires; each has its own muzzle.
enum pose_t { POSE_ATTACK1, POSE_ATTACK2, POSE_DUCKED, POSE_BURST, POSE_DYING1 = 5, POSE_DYING2, POSE_RUNNING };

struct soldier_t {
    think_fn* spawn;
    int health;
    const char* pain_sound;
    const char* death_sound;
    const char* shot_sound;  // played by the client, with the flash
    // Poses count 0 to 3 and then 5 to 7, so the entry at 4 has to keep its place for the later
    // ones to line up. The running shotgun soldier takes entry 7, which is 99.
    int flashes[8];          // by pose
};

// By weapon.
constexpr soldier_t SOLDIERS[] = {
    {
        .spawn = SP_monster_soldier_light,
        .health = 20,
        .pain_sound = "soldier/solpain2.wav",
        .death_sound = "soldier/soldeth2.wav",
        .shot_sound = "soldier/solatck2.wav",
        .flashes = {39, 40, 83, 86, 89, 92, 95, 98},
    },
    {
        .spawn = SP_monster_soldier,
        .health = 30,
        .pain_sound = "soldier/solpain1.wav",
        .death_sound = "soldier/soldeth1.wav",
        .shot_sound = "soldier/solatck1.wav",
        .flashes = {41, 42, 84, 87, 90, 93, 96, 99},
    },
    {
        .spawn = SP_monster_soldier_ss,
        .health = 40,
        .pain_sound = "soldier/solpain3.wav",
        .death_sound = "soldier/soldeth3.wav",
        .shot_sound = "soldier/solatck3.wav",
        .flashes = {43, 44, 85, 88, 91, 94, 97, 100},
    },
};

constexpr char SOUND_IDLE[] = "soldier/solidle1.wav";
constexpr char SOUND_SIGHT1[] = "soldier/solsght1.wav";
constexpr char SOUND_SIGHT2[] = "soldier/solsrch1.wav";
constexpr char SOUND_COCK[] = "infantry/infatck3.wav";

// A wound only sets the lowest bit of the skin, so the weapon can still be read from it: a shotgun
// soldier goes from 2 to 3 and stays one.
weapon_t WeaponOf(const edict_t* self) {
    return self->s.skinnum < 2 ? BLASTER : self->s.skinnum < 4 ? SHOTGUN : MACHINE_GUN;
}

think_fn soldier_stand, soldier_run;

void soldier_idle(edict_t* self) {
    if (frandom() > 0.8f) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE, SNDATTN_IDLE);
    }
}

void soldier_cock(edict_t* self) {
    PlaySound(self, SNDCHAN_WEAPON, SOUND_COCK, self->s.frame == 197 ? SNDATTN_IDLE : SNDATTN_NORMAL);
}

constexpr auto soldier_frames_stand1 = Frames<146, 175>(ai_stand).On(146, soldier_idle);
constexpr mmove_t soldier_move_stand1 = Move(soldier_frames_stand1, soldier_stand);

constexpr auto soldier_frames_stand3 = Frames<176, 214>(ai_stand).On(197, soldier_cock);
constexpr mmove_t soldier_move_stand3 = Move(soldier_frames_stand3, soldier_stand);

// Both standing moves end here. After stand3 comes stand1 without a draw, so this never plays
// stand3 twice running; after stand1 it has one chance in five.
void soldier_stand(edict_t* self) {
    const bool at_ease = IsPlaying(self, soldier_move_stand3) || frandom() < 0.8f;
    AnimateEither(self, at_ease, saved<soldier_move_stand1>, saved<soldier_move_stand3>);
}

// Now and then he stops to look around.
void soldier_walk1_random(edict_t* self) {
    // Runs on frame 224. Nine times in ten it goes back to 215, so the ten striding frames repeat;
    // otherwise 225 to 247 follow, for which no steps are given.
    if (frandom() > 0.1f) {
        self->monsterinfo.nextframe = 215;
    }
}

constexpr auto soldier_frames_walk1 =
    Frames<215, 247>(ai_walk).Steps(215, {3, 6, 2, 2, 2, 1, 6, 5, 3, -1}).On(224, soldier_walk1_random);
constexpr mmove_t soldier_move_walk1 = Move(soldier_frames_walk1);

constexpr auto soldier_frames_walk2 = Frames<256, 265>(ai_walk, {4, 4, 9, 8, 5, 1, 3, 7, 6, 7});
constexpr mmove_t soldier_move_walk2 = Move(soldier_frames_walk2);

void soldier_walk(edict_t* self) {
    AnimateEither(self, frandom() < 0.5f, saved<soldier_move_walk1>, saved<soldier_move_walk2>);
}

constexpr auto soldier_frames_start_run = Frames<97, 98>(ai_run, {7, 5});
constexpr mmove_t soldier_move_start_run = Move(soldier_frames_start_run, soldier_run);

constexpr auto soldier_frames_run = Frames<99, 104>(ai_run, {10, 11, 11, 16, 10, 15});
constexpr mmove_t soldier_move_run = Move(soldier_frames_run);

// A soldier who is walking, or has just finished the two starting frames, goes straight to the
// steady run; from any other move he gets the starting frames first. The start move ends here, and
// without its place in this test it would start over for ever.
void soldier_run(edict_t* self) {
    const bool under_way = IsPlaying(self, soldier_move_walk1) || IsPlaying(self, soldier_move_walk2) ||
                           IsPlaying(self, soldier_move_start_run);
    RunOrHold(self, Either(under_way, saved<soldier_move_run>, saved<soldier_move_start_run>),
              saved<soldier_move_stand1>);
}

// A dying soldier needs no enemy and fires the way he faces; in any other pose he needs one to aim
// at.
void soldier_fire(edict_t* self, pose_t pose) {
    const bool dying = pose == POSE_DYING1 || pose == POSE_DYING2;
    if (!dying && !EnemyOf(self)) {
        // Lets go of a frame held for a burst; with no enemy left to fire at, the move would
        // otherwise stay on it.
        HoldFrame(self, false);
        return;
    }

    const int flash = SOLDIERS[WeaponOf(self)].flashes[pose];
    const vec3_t start = MuzzleStart(self, flash);
    const vec3_t aim = dying ? Forward(self) : SpreadAim(self, start);
    switch (WeaponOf(self)) {
    case BLASTER:
        monster_fire_blaster(self, start, aim, 5, 600, flash, EFFECT_BLASTER);
        break;
    case SHOTGUN:
        monster_fire_shotgun(self, start, aim, 2, 1, 1000, 500, 12, flash);
        break;
    case MACHINE_GUN:
        // In a burst the frame is held and this runs again for each shot. The burst may be set up
        // only on the first, or its end would be put off with every shot.
        if (!(self->monsterinfo.aiflags & AIFLAG_HOLD_FRAME)) {
            StartBurst(self, 3, 8);
        }
        FireMachineGun(self, start, aim, 2, flash);
        if (dying) {
            // His finger stays on the trigger, whoever it was that shot him.
            HoldUntilPause(self);
        } else {
            ContinueBurst(self);
        }
        break;
    }
}

void soldier_fire1(edict_t* self) {
    soldier_fire(self, POSE_ATTACK1);
}

void soldier_fire2(edict_t* self) {
    soldier_fire(self, POSE_ATTACK2);
}

// attack3 comes back to this frame while the duck lasts. DuckDown does nothing when he is already
// down, so on the later shots the box is not lowered again and the duck does not start its second
// over.
void soldier_fire3(edict_t* self) {
    DuckDown(self);
    soldier_fire(self, POSE_DUCKED);
}

void soldier_fire4(edict_t* self) {
    soldier_fire(self, POSE_BURST);
}

void soldier_fire6(edict_t* self) {
    soldier_fire(self, POSE_DYING1);
}

void soldier_fire7(edict_t* self) {
    soldier_fire(self, POSE_DYING2);
}

void soldier_fire8(edict_t* self) {
    soldier_fire(self, POSE_RUNNING);
}

// A blaster needs no cocking: it goes back to the shot, or skips ahead, before the frames that do that.
void RefireBeforeCocking(edict_t* self, int shot_frame, int skip_frame) {
    // In attack1 this runs on frame 5: he returns to 1 and fires on 2, or jumps to 9, past the
    // cocking on 7. With no living enemy no frame is set, and the move plays through.
    if (WeaponOf(self) == BLASTER && IsEnemyAlive(self)) {
        self->monsterinfo.nextframe = PressesAttack(self) ? shot_frame : skip_frame;
    }
}

// For the other two weapons, after the cocking: in attack1 it runs on frame 8 and goes back to 1
// for another shot, or lets the move play to its end.
void RefireAfterCocking(edict_t* self, int shot_frame) {
    if (WeaponOf(self) != BLASTER && IsEnemyAlive(self) && PressesAttack(self)) {
        self->monsterinfo.nextframe = shot_frame;
    }
}

void soldier_attack1_refire1(edict_t* self) {
    RefireBeforeCocking(self, 1, 9);
}

void soldier_attack1_refire2(edict_t* self) {
    RefireAfterCocking(self, 1);
}

constexpr auto soldier_frames_attack1 = Frames<0, 11>(ai_charge)
                                            .On(2, soldier_fire1)
                                            .On(5, soldier_attack1_refire1)
                                            .On(7, soldier_cock)
                                            .On(8, soldier_attack1_refire2);
constexpr mmove_t soldier_move_attack1 = Move(soldier_frames_attack1, soldier_run);

void soldier_attack2_refire1(edict_t* self) {
    RefireBeforeCocking(self, 15, 27);
}

void soldier_attack2_refire2(edict_t* self) {
    RefireAfterCocking(self, 15);
}

// Laid out like attack1: the shot on 16, the blaster's choice on 19, the cocking on 24 and the
// others' choice on 26. The skip to 27 lands behind all of these.
constexpr auto soldier_frames_attack2 = Frames<12, 29>(ai_charge)
                                            .On(16, soldier_fire2)
                                            .On(19, soldier_attack2_refire1)
                                            .On(24, soldier_cock)
                                            .On(26, soldier_attack2_refire2);
constexpr mmove_t soldier_move_attack2 = Move(soldier_frames_attack2, soldier_run);

// A burst is fired from one frame, 41, which is held until the burst is over.
constexpr auto soldier_frames_attack4 = Frames<39, 44>(ai_charge).On(41, soldier_fire4);
constexpr mmove_t soldier_move_attack4 = Move(soldier_frames_attack4, soldier_run);

void soldier_attack(edict_t* self) {
    if (WeaponOf(self) == MACHINE_GUN) {
        Animate(self, saved<soldier_move_attack4>);
    } else {
        AnimateEither(self, frandom() < 0.5f, saved<soldier_move_attack1>, saved<soldier_move_attack2>);
    }
}

// Frame 122 is the last, so without this he goes over to soldier_run. Going back to 111 brings the
// shot on 112 round again, but only on the hardest skill and with the enemy still at middle range
// or beyond.
void soldier_attack6_refire(edict_t* self) {
    if (IsEnemyAlive(self) && EnemyRange(self) >= RANGE_MID && IsHardestSkill()) {
        self->monsterinfo.nextframe = 111;
    }
}

constexpr auto soldier_frames_attack6 =
    Frames<109, 122>(ai_charge, {10, 4, 12, 11, 13, 18, 15, 14, 11, 8, 11, 12, 12, 17})
        .On(112, soldier_fire8)
        .On(122, soldier_attack6_refire);
constexpr mmove_t soldier_move_attack6 = Move(soldier_frames_attack6, soldier_run);

void soldier_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, frandom() < 0.5f ? SOUND_SIGHT1 : SOUND_SIGHT2);
    if (SkillLevel() > 0 && EnemyRange(self) >= RANGE_MID && frandom() > 0.5f) {
        Animate(self, saved<soldier_move_attack6>);
    }
}

// Another round takes the four frames 32 to 35, so it begins only when more than 0.4 seconds
// remain until `pausetime`.
void soldier_attack3_refire(edict_t* self) {
    if (level.time + 0.4f < self->monsterinfo.pausetime) {
        self->monsterinfo.nextframe = 32;
    }
}

// DuckUp on 36 lies outside the loop from 32 to 35, so it comes once, after the last shot. A move
// that ducks has to reach a DuckUp, or the box stays 32 units too low.
constexpr auto soldier_frames_attack3 =
    Frames<30, 38>(ai_charge).On(32, soldier_fire3).On(35, soldier_attack3_refire).On(36, DuckUp);
constexpr mmove_t soldier_move_attack3 = Move(soldier_frames_attack3, soldier_run);

constexpr auto soldier_frames_duck =
    Frames<45, 49>(ai_move, {5, -1, 1, 0, 5}).On(45, DuckDown).On(46, DuckHold).On(48, DuckUp);
constexpr mmove_t soldier_move_duck = Move(soldier_frames_duck, soldier_run);

// The higher the skill, the likelier he is to shoot back while he is down.
void soldier_dodge(edict_t* self, edict_t* attacker, float eta) {
    if (!DecideToDodge(self, attacker)) {
        return;
    }
    if (SkillLevel() == 0) {
        Animate(self, saved<soldier_move_duck>);
        return;
    }
    self->monsterinfo.pausetime = level.time + eta + 0.3f;
    // On skill 1 a draw above 0.33 only ducks, so he shoots back about one time in three; on
    // higher skills it is two in three.
    const float chance_to_fire = SkillLevel() == 1 ? 0.33f : 0.66f;
    AnimateEither(self, frandom() > chance_to_fire, saved<soldier_move_duck>, saved<soldier_move_attack3>);
}

constexpr auto soldier_frames_pain1 = Frames<50, 54>(ai_move, {-3, 4, 1, 1, 0});
constexpr mmove_t soldier_move_pain1 = Move(soldier_frames_pain1, soldier_run);

constexpr auto soldier_frames_pain2 = Frames<55, 61>(ai_move, {-13, -1, 2, 4, 2, 3, 2});
constexpr mmove_t soldier_move_pain2 = Move(soldier_frames_pain2, soldier_run);

constexpr auto soldier_frames_pain3 =
    Frames<62, 79>(ai_move, {-8, 10, -4, -1, -3, 0, 3, 0, 0, 0, 0, 1, 0, 1, 2, 4, 3, 2});
constexpr mmove_t soldier_move_pain3 = Move(soldier_frames_pain3, soldier_run);

constexpr auto soldier_frames_pain4 = Frames<80, 96>(ai_move, {0, 0, 0, -10, -6, 8, 4, 1, 0, 2, 5, 2, -1, -1, 3, 2, 0});
constexpr mmove_t soldier_move_pain4 = Move(soldier_frames_pain4, soldier_run);

constexpr animation_t PAINS[] = {saved<soldier_move_pain1>, saved<soldier_move_pain2>, saved<soldier_move_pain3>};

// A hit that throws him upward gets pain4, even on the hardest skill, since that branch does not
// go through Flinch. While the pain timer still runs, pain4 can replace one of the three ordinary
// flinches, but it does not restart itself.
void soldier_pain(edict_t* self, edict_t*, float, int) {
    const bool is_new = TakeWound(self);
    if (is_new) {
        PlaySound(self, SNDCHAN_VOICE, SOLDIERS[WeaponOf(self)].pain_sound);
    }

    const bool flinching = IsPlaying(self, soldier_move_pain1) || IsPlaying(self, soldier_move_pain2) ||
                           IsPlaying(self, soldier_move_pain3);
    if (IsThrownUpward(self) && (is_new || flinching)) {
        Animate(self, saved<soldier_move_pain4>);
    } else if (is_new) {
        Flinch(self, PAINS[RandomThird()]);
    }
}

// He still fires on 293 and 296 as he falls; this is the one death move that does.
constexpr auto soldier_frames_death1 =
    Frames<272, 307>(ai_move).Steps(273, {-10, -10, -10, -5}).On(293, soldier_fire6).On(296, soldier_fire7);
constexpr mmove_t soldier_move_death1 = Move(soldier_frames_death1, M_Dead);

constexpr auto soldier_frames_death2 = Frames<308, 342>(ai_move).Steps(308, {-5, -5, -5});
constexpr mmove_t soldier_move_death2 = Move(soldier_frames_death2, M_Dead);

constexpr auto soldier_frames_death3 = Frames<343, 387>(ai_move).Steps(343, {-5, -5, -5});
constexpr mmove_t soldier_move_death3 = Move(soldier_frames_death3, M_Dead);

constexpr auto soldier_frames_death4 = Frames<388, 440>(ai_move);
constexpr mmove_t soldier_move_death4 = Move(soldier_frames_death4, M_Dead);

constexpr auto soldier_frames_death5 = Frames<441, 464>(ai_move).Steps(441, {-5, -5, -5});
constexpr mmove_t soldier_move_death5 = Move(soldier_frames_death5, M_Dead);

constexpr auto soldier_frames_death6 = Frames<465, 474>(ai_move);
constexpr mmove_t soldier_move_death6 = Move(soldier_frames_death6, M_Dead);

// death3 is left out: soldier_die keeps it for a hit at eye height.
constexpr animation_t DEATHS[] = {saved<soldier_move_death1>, saved<soldier_move_death2>, saved<soldier_move_death4>,
                                  saved<soldier_move_death5>, saved<soldier_move_death6>};
constexpr gib_list_t SOLDIER_GIBS = {.pieces = {{GIB_MEAT, 3}, {GIB_CHEST}}};

void soldier_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t& point) {
    if (!BeginDeath(self, damage, SOLDIER_GIBS)) {
        return;
    }
    // Only the wounded bit is set. WeaponOf is needed after this, for the death sound and for the
    // shots in death1, and a plain 1 would turn a machine gunner into a blaster soldier.
    self->s.skinnum |= 1;
    PlaySound(self, SNDCHAN_VOICE, SOLDIERS[WeaponOf(self)].death_sound);
    // Only the height of the hit counts: 4 units or less above or below the eyes.
    const bool head_shot = std::abs(EyePosition(self).z - point.z) <= 4;
    Animate(self, head_shot ? saved<soldier_move_death3> : RandomOf(DEATHS));
}

// `.spawn`, `.health` and the skin are not set here because they differ by soldier;
// SP_monster_soldier_x fills them in on a copy.
constexpr monster_kind_t SOLDIER = {
    .model = "models/monsters/soldier/tris.md2",
    .sounds = {SOUND_IDLE, SOUND_SIGHT1, SOUND_SIGHT2, SOUND_COCK},
    .box = HUMAN_BOX,
    .gib_health = -30,
    .mass = 100,
    .scale = 1.2f,
    .stand = saved<soldier_stand>,
    .walk = saved<soldier_walk>,
    .run = saved<soldier_run>,
    .sight = saved<soldier_sight>,
    .dodge = saved<soldier_dodge>,
    .attack = saved<soldier_attack>,
    .pain = saved<soldier_pain>,
    .die = saved<soldier_die>,
};

bool SP_monster_soldier_x(edict_t* self, weapon_t weapon) {
    const soldier_t& soldier = SOLDIERS[weapon];
    monster_kind_t kind = SOLDIER;
    kind.spawn = soldier.spawn;
    kind.health = soldier.health;
    kind.skin = 2 * weapon;
    if (!SpawnMonster(self, kind)) {
        return false;
    }
    // The sounds listed in SOLDIER are common to the three; these belong to one soldier, so only
    // his are registered.
    for (const char* sound : {soldier.pain_sound, soldier.death_sound, soldier.shot_sound}) {
        gi.soundindex(sound);
    }
    return true;
}

}  // namespace

void SP_monster_soldier_light(edict_t* self) {
    // Of the three, only this soldier fires a blaster, and its model and sound are asked for only
    // once he has been spawned.
    if (SP_monster_soldier_x(self, BLASTER)) {
        gi.modelindex("models/objects/laser/tris.md2");
        gi.soundindex("misc/lasfly.wav");
    }
}

void SP_monster_soldier(edict_t* self) {
    SP_monster_soldier_x(self, SHOTGUN);
}

void SP_monster_soldier_ss(edict_t* self) {
    SP_monster_soldier_x(self, MACHINE_GUN);
}
