// The medic raises the dead with flames. It wraps an enemy in them too, before a strike that flings him upward.
#include "monsters/m_ulk2_medic.h"

#include "monsters/m_common.h"
#include "monsters/m_heal.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_SIGHT[] = "ulk2monster/medic/sight.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/medic/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/medic/death.wav";
constexpr char SOUND_CAST[] = "ulk1weapons/ftshot.wav";
constexpr char SOUND_STRIKE[] = "ulk1weapons/fthit.wav";

// Frame 32 of the attack sets this bit and frame 36 clears it. Standing, running and dying clear
// it as well, because the attack can be left before frame 36.
constexpr effects_t CASTING_LIGHT = EFFECT_HYPERBLASTER;
constexpr int FLASH_STRIKE = 2;
constexpr int LAST_FLAME_FRAME = 2;

// The search for a patient hangs on frame 0, so a standing medic looks once per pass through the
// ten frames.
constexpr auto ulk2_medic_frames_stand = Frames<0, 9>(ai_stand).On(0, SeekPatientWhileIdle);
constexpr mmove_t ulk2_medic_move_stand = Move(ulk2_medic_frames_stand);

void ulk2_medic_stand(edict_t* self) {
    self->s.effects &= ~CASTING_LIGHT;
    Animate(self, saved<ulk2_medic_move_stand>);
}

constexpr auto ulk2_medic_frames_walk = Frames<10, 16>(ai_walk, 8);
constexpr mmove_t ulk2_medic_move_walk = Move(ulk2_medic_frames_walk);

void ulk2_medic_walk(edict_t* self) {
    Animate(self, saved<ulk2_medic_move_walk>);
}

constexpr auto ulk2_medic_frames_run = Frames<10, 16>(ai_run, 14);
constexpr mmove_t ulk2_medic_move_run = Move(ulk2_medic_frames_run);

void ulk2_medic_run(edict_t* self) {
    self->s.effects &= ~CASTING_LIGHT;
    // A move is chosen here only when the search returns false. On true the current move is left
    // as it is.
    if (!SeekPatientWhileRunning(self)) {
        RunOrHold(self, saved<ulk2_medic_move_run>, saved<ulk2_medic_move_stand>);
    }
}

void ulk2_medic_sight(edict_t* self, edict_t*) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

// Runs as the flame's think function. The first two calls step the sprite from 0 to 1 and 2, the
// third hands over to G_FreeEdict, and the entity is freed one FRAMETIME later, so frame 2 stays
// up twice as long as the others.
void ulk2_medic_flame_anim(edict_t* self) {
    if (self->s.frame < LAST_FLAME_FRAME) {
        self->s.frame++;
    } else {
        self->think = saved<G_FreeEdict>;
    }
    // Needed in both branches: a think runs once per nextthink, so without this the flame would
    // neither advance nor be freed.
    self->nextthink = level.time + FRAMETIME;
}

// Flames are only for show.
void ulk2_medic_flame(edict_t* target) {
    edict_t* flame = G_Spawn();
    flame->classname = "flame";
    flame->s.origin = target->s.origin;
    // Each horizontal axis shifts by -20 to 19 units and the height by 0 to 29, so two flames made
    // in the same frame seldom coincide.
    flame->s.origin.x += float(RandomBelow(40) - 20);
    flame->s.origin.y += float(RandomBelow(40) - 20);
    flame->s.origin.z += float(RandomBelow(30));
    flame->s.modelindex = gi.modelindex("sprites/ulk2med.sp2");
    flame->s.renderfx |= RENDERFX_FULL_BRIGHT;
    flame->solid = SOLID_BBOX;
    // The engine's traces skip a solid that the mover owns, so the target isn't blocked by its own
    // flames.
    flame->owner = target;
    SetThink(flame, saved<ulk2_medic_flame_anim>, FRAMETIME);
    gi.linkentity(flame);
}

void ulk2_medic_burn(edict_t* self) {
    // The enemy is looked up again on each burning frame, since it can vanish while the move
    // plays.
    if (edict_t* enemy = EnemyOf(self)) {
        ulk2_medic_flame(enemy);
        ulk2_medic_flame(enemy);
    }
}

void ulk2_medic_resurrect(edict_t* self) {
    ResurrectPatient(self);
}

// Flames in frames 25, 26, 28 and 29 surround the raising in frame 27. EndResurrection must come
// after that, on the last frame, before ulk2_medic_run picks the next move.
constexpr auto ulk2_medic_frames_resurrect =
    Frames<21, 30>(ai_move).On({25, 26, 28, 29}, ulk2_medic_burn).On(27, ulk2_medic_resurrect).On(30, EndResurrection);
constexpr mmove_t ulk2_medic_move_resurrect = Move(ulk2_medic_frames_resurrect, ulk2_medic_run);

void ulk2_medic_start_fire(edict_t* self) {
    if (EnemyOf(self)) {
        PlaySound(self, SNDCHAN_WEAPON | SNDCHAN_RELIABLE, SOUND_CAST);
        self->s.effects |= CASTING_LIGHT;
    }
}

void FlingUpward(edict_t* victim) {
    // The direction runs from the origin to a point 30 above the box's centre. A box from -24 to
    // 32 has its centre 4 above the origin, which gives (0, 0, 34) and so 400 units per second
    // straight up, added to the speed the victim already has.
    victim->velocity += Normalized(AbsCenter(victim) - victim->s.origin + vec3_t{0, 0, 30}) * 400;
    // Ground contact is dropped only if the net speed is upward. A victim falling at 500 still has
    // -100 after the push and keeps its groundentity.
    if (victim->velocity.z > 0) {
        victim->groundentity = nullptr;
    }
}

void ulk2_medic_release_fire(edict_t* self) {
    edict_t* enemy = EnemyOf(self);
    if (!enemy) {
        return;
    }
    PlaySound(self, SNDCHAN_WEAPON | SNDCHAN_RELIABLE, SOUND_STRIKE);
    monster_fire_bullet(self, self->s.origin, AimAtEye(self, self->s.origin), 30, 0, 10, 10, FLASH_STRIKE);
    // The bullet can kill the enemy and free its entity, so the pointer fetched before the shot is
    // checked again before the fling.
    if (enemy->inuse) {
        FlingUpward(enemy);
    }
    // The early return above skips this line; the light then goes out in ulk2_medic_run when the
    // move ends.
    self->s.effects &= ~CASTING_LIGHT;
}

constexpr auto ulk2_medic_frames_attack = Frames<31, 38>(ai_charge)
                                              .On(32, ulk2_medic_start_fire)
                                              .OnEach(33, 35, ulk2_medic_burn)
                                              .On(36, ulk2_medic_release_fire);
constexpr mmove_t ulk2_medic_move_attack = Move(ulk2_medic_frames_attack, ulk2_medic_run);

// One attack hook serves both jobs: with AIFLAG_MEDIC set the medic plays the raising, otherwise
// the strike.
void ulk2_medic_attack(edict_t* self) {
    AnimateEither(self, self->monsterinfo.aiflags & AIFLAG_MEDIC, saved<ulk2_medic_move_resurrect>,
                  saved<ulk2_medic_move_attack>);
}

// The steps add up to zero, so the wince ends where it began.
constexpr auto ulk2_medic_frames_pain = Frames<17, 20>(ai_move, {-2, -1, 2, 1});
constexpr mmove_t ulk2_medic_move_pain = Move(ulk2_medic_frames_pain, ulk2_medic_run);

void ulk2_medic_pain(edict_t* self, edict_t*, float, int) {
    // On the hardest skill a hit brings neither sound nor wince from here, so it doesn't break off
    // a cast.
    if (!IsHardestSkill()) {
        Wince(self, {SOUND_PAIN, saved<ulk2_medic_move_pain>}, SHORT_PAIN);
    }
}

void ulk2_medic_dead(edict_t* self) {
    BecomeThinkingCorpse(self, {{-16, -16, -24}, {16, 16, 0}});
}

constexpr auto ulk2_medic_frames_death = Frames<39, 46>(ai_move, {-1, -2, -1, -2, -1, -1, 0, 0});
constexpr mmove_t ulk2_medic_move_death = Move(ulk2_medic_frames_death, ulk2_medic_dead);

void ulk2_medic_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    self->s.effects &= ~CASTING_LIGHT;
    // The patient is let go before Fall, so this happens whatever the damage does to the medic's
    // own body.
    ReleasePatient(self);
    Fall(self, damage, ULK2_BONE_GIBS, {SOUND_DEATH, saved<ulk2_medic_move_death>});
}

// Idling and searching both go to the patient seekers, and medic_checkattack decides on attacks.
// From full health it takes 600 damage to reach gib_health.
constexpr monster_kind_t MEDIC = {
    .spawn = SP_monster_ulk2_medic,
    .model = "models/monsters/ulk2/medic/tris.md2",
    .sounds = {SOUND_SIGHT, SOUND_PAIN, SOUND_DEATH, SOUND_CAST, SOUND_STRIKE},
    .box = HUMAN_BOX,
    .health = 500,
    .gib_health = -100,
    .mass = 200,
    .stand = saved<ulk2_medic_stand>,
    .walk = saved<ulk2_medic_walk>,
    .run = saved<ulk2_medic_run>,
    .idle = saved<SeekPatientWhileIdle>,
    .search = saved<SeekPatientWhileSearching>,
    .sight = saved<ulk2_medic_sight>,
    .attack = saved<ulk2_medic_attack>,
    .checkattack = saved<medic_checkattack>,
    .pain = saved<ulk2_medic_pain>,
    .die = saved<ulk2_medic_die>,
};

}  // namespace

void SP_monster_ulk2_medic(edict_t* self) {
    SpawnMonster(self, MEDIC);
}
