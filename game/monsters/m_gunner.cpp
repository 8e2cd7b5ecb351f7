// The gunner: a chain gun, a grenade launcher, and the sense to duck.
#include "monsters/m_gunner.h"

#include "monsters/m_common.h"

namespace {

// The first of one for each shot of the animation.
constexpr int FLASH_CHAIN_GUN = 45;
// The first of four, 53 to 56. They follow directly on the eight of the chain gun, 45 to 52, so
// neither run can grow without meeting other numbers.
constexpr int FLASH_GRENADE = 53;

constexpr char SOUND_DEATH[] = "gunner/death1.wav";
constexpr char SOUND_PAIN[] = "gunner/gunpain2.wav";
constexpr char SOUND_PAIN2[] = "gunner/gunpain1.wav";
constexpr char SOUND_IDLE[] = "gunner/gunidle1.wav";
constexpr char SOUND_OPEN[] = "gunner/gunatck1.wav";
constexpr char SOUND_SEARCH[] = "gunner/gunsrch1.wav";
constexpr char SOUND_SIGHT[] = "gunner/sight1.wav";

// Both are named in animation tables above their definitions, and both refer back to animations
// themselves.
think_fn gunner_fidget, gunner_refire_chain;

// Three frames of each 30-frame loop give a chance to fidget. At one in twenty each, about one
// loop in seven leads to it.
constexpr auto gunner_frames_stand = Frames<0, 29>(ai_stand).On({9, 19, 29}, gunner_fidget);
constexpr mmove_t gunner_move_stand = Move(gunner_frames_stand);

void gunner_stand(edict_t* self) {
    Animate(self, saved<gunner_move_stand>);
}

void gunner_idlesound(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_IDLE, SNDATTN_IDLE);
}

// Plays once and returns to gunner_stand. It uses ai_stand throughout, so the gunner goes on with
// its standing AI while it fidgets.
constexpr auto gunner_frames_fidget = Frames<30, 69>(ai_stand).On(37, gunner_idlesound);
constexpr mmove_t gunner_move_fidget = Move(gunner_frames_fidget, gunner_stand);

// A gunner that holds its position never fidgets. When the draw fails, the stand animation is left
// as it is.
void gunner_fidget(edict_t* self) {
    if (!HoldsPosition(self) && frandom() <= 0.05f) {
        Animate(self, saved<gunner_move_fidget>);
    }
}

constexpr auto gunner_frames_walk = Frames<76, 88>(ai_walk, {0, 3, 4, 5, 7, 2, 6, 4, 2, 7, 5, 7, 4});
constexpr mmove_t gunner_move_walk = Move(gunner_frames_walk);

void gunner_walk(edict_t* self) {
    Animate(self, saved<gunner_move_walk>);
}

constexpr auto gunner_frames_run = Frames<94, 101>(ai_run, {26, 9, 9, 9, 15, 10, 13, 6});
constexpr mmove_t gunner_move_run = Move(gunner_frames_run);

void gunner_run(edict_t* self) {
    RunOrHold(self, saved<gunner_move_run>, saved<gunner_move_stand>);
}

void gunner_search(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SEARCH);
}

void gunner_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Each frame has a flash of its own: 144 gives 45 and 151 gives 52. The 144 must match the first
// frame of the firing animation, or the shots would start from the wrong places.
void GunnerFire(edict_t* self) {
    FireBulletBehindEnemy(self, FLASH_CHAIN_GUN + self->s.frame - 144, 3);
}

constexpr auto gunner_frames_fire_chain = Frames<144, 151>(ai_charge).OnEach(144, 151, GunnerFire);
constexpr mmove_t gunner_move_fire_chain = Move(gunner_frames_fire_chain, gunner_refire_chain);

void gunner_fire_chain(edict_t* self) {
    Animate(self, saved<gunner_move_fire_chain>);
}

void gunner_opengun(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_OPEN, SNDATTN_IDLE);
}

// The chain gun takes three animations: this one opens it, frames 144 to 151 fire and may repeat,
// and frames 152 to 158 close it. The opening sound is heard only once, however long the firing
// lasts.
constexpr auto gunner_frames_attack_chain = Frames<137, 143>(ai_charge).On(137, gunner_opengun);
constexpr mmove_t gunner_move_attack_chain = Move(gunner_frames_attack_chain, gunner_fire_chain);

constexpr auto gunner_frames_endfire_chain = Frames<152, 158>(ai_charge);
constexpr mmove_t gunner_move_endfire_chain = Move(gunner_frames_endfire_chain, gunner_run);

// Decided after every eight shots. The enemy must be alive and in sight, and even then half the
// draws stop the fire. Otherwise the closing animation plays and leads back to the run.
void gunner_refire_chain(edict_t* self) {
    const bool again = IsEnemyAlive(self) && IsEnemyVisible(self) && frandom() <= 0.5f;
    AnimateEither(self, again, saved<gunner_move_fire_chain>, saved<gunner_move_endfire_chain>);
}

// In the grenade attack, frames 112, 115, 118 and 121 give steps 0 to 3, thus flashes 53 to 56. On
// any other frame, such as 201 when gunner_duck_down calls this, the last flash is used. The range
// check keeps such a frame from giving a number far beyond the four. The throw goes along the
// gunner's own facing.
void GunnerGrenade(edict_t* self) {
    const int flash = FLASH_GRENADE + (IsOnFrames(self, 112, 121) ? (self->s.frame - 112) / 3 : 3);
    monster_fire_grenade(self, MuzzleStart(self, flash), Forward(self), 50, 600, flash);
}

constexpr auto gunner_frames_attack_grenade = Frames<108, 128>(ai_charge).On({112, 115, 118, 121}, GunnerGrenade);
constexpr mmove_t gunner_move_attack_grenade = Move(gunner_frames_attack_grenade, gunner_run);

// An enemy in melee range always gets the chain gun, so grenades are not thrown at its feet.
// Farther off the two are equally likely. The gunner has no melee operation of its own.
void gunner_attack(edict_t* self) {
    const bool grenades = !IsEnemyInMeleeRange(self) && frandom() <= 0.5f;
    AnimateEither(self, grenades, saved<gunner_move_attack_grenade>, saved<gunner_move_attack_chain>);
}

// On skill 2 and above, half of the ducks begin with a grenade. The flag is read before DuckDown
// is called, so a gunner already ducked when it gets here throws none.
void gunner_duck_down(edict_t* self) {
    if (!(self->monsterinfo.aiflags & AIFLAG_DUCKED) && SkillLevel() >= 2 && frandom() > 0.5f) {
        GunnerGrenade(self);
    }
    DuckDown(self);
}

// Down on frame 201, hold on 203 and up on 207. The three actions belong together and must stay in
// this order. The distances add up to 0, so the duck ends where it began.
constexpr auto gunner_frames_duck =
    Frames<201, 208>(ai_move, {1, 1, 1, 0, -1, -1, 0, -1}).On(201, gunner_duck_down).On(203, DuckHold).On(207, DuckUp);
constexpr mmove_t gunner_move_duck = Move(gunner_frames_duck, gunner_run);

void gunner_dodge(edict_t* self, edict_t* attacker, float) {
    if (DecideToDodge(self, attacker)) {
        Animate(self, saved<gunner_move_duck>);
    }
}

// In this and the next two pains the distances add up to 0: the gunner staggers but is not carried
// away from its place.
constexpr auto gunner_frames_pain1 =
    Frames<159, 176>(ai_move, {2, 0, -5, 3, -1, 0, 0, 0, 0, 1, 1, 2, 1, 0, -2, -2, 0, 0});
constexpr mmove_t gunner_move_pain1 = Move(gunner_frames_pain1, gunner_run);

constexpr auto gunner_frames_pain2 = Frames<177, 184>(ai_move, {-2, 11, 6, 2, -1, -7, -2, -7});
constexpr mmove_t gunner_move_pain2 = Move(gunner_frames_pain2, gunner_run);

constexpr auto gunner_frames_pain3 = Frames<185, 189>(ai_move, {-3, 1, 1, 0, 1});
constexpr mmove_t gunner_move_pain3 = Move(gunner_frames_pain3, gunner_run);

// Ordered from the shortest, 5 frames, through 8 to the longest, 18. The position in this array is
// the severity of the wound, so the order matters.
constexpr animation_t PAINS[] = {saved<gunner_move_pain3>, saved<gunner_move_pain2>, saved<gunner_move_pain1>};

// Severity sorts the damage by the bounds 10 and 25, and its result is used directly as an index,
// so it must stay from 0 to 2. The cry is drawn separately and says nothing about how bad the
// wound is.
void gunner_pain(edict_t* self, edict_t*, float, int damage) {
    if (TakeWound(self)) {
        PlaySound(self, SNDCHAN_VOICE, RandomBelow(2) ? SOUND_PAIN : SOUND_PAIN2);
        Flinch(self, PAINS[Severity(damage, 10, 25)]);
    }
}

constexpr auto gunner_frames_death = Frames<190, 200>(ai_move, {0, 0, 0, -7, -3, -5, 8, 6, 0, 0, 0});
constexpr mmove_t gunner_move_death = Move(gunner_frames_death, M_Dead);

void gunner_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, FLESH_GIBS, {SOUND_DEATH, saved<gunner_move_death>});
}

// The offsets in monster_flash_offset already include the scale of the model, so a new scale here
// would also need new offsets for flashes 45 to 56.
constexpr monster_kind_t GUNNER = {
    .spawn = SP_monster_gunner,
    .model = "models/monsters/gunner/tris.md2",
    .sounds = {SOUND_DEATH, SOUND_PAIN, SOUND_PAIN2, SOUND_IDLE, SOUND_OPEN, SOUND_SEARCH, SOUND_SIGHT,
               "gunner/gunatck2.wav", "gunner/gunatck3.wav"},
    .box = HUMAN_BOX,
    .health = 175,
    .gib_health = -70,
    .mass = 200,
    .scale = 1.15f,
    .stand = saved<gunner_stand>,
    .walk = saved<gunner_walk>,
    .run = saved<gunner_run>,
    .search = saved<gunner_search>,
    .sight = saved<gunner_sight>,
    .dodge = saved<gunner_dodge>,
    .attack = saved<gunner_attack>,
    .pain = saved<gunner_pain>,
    .die = saved<gunner_die>,
};

}  // namespace

void SP_monster_gunner(edict_t* self) {
    SpawnMonster(self, GUNNER);
}
