// The mutant comes without a sound, with a pistol and a knife.
#include "monsters/m_ulk1_mutant.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

constexpr char SOUND_DEATH[] = "ulk1monster/mutant/death.wav";
constexpr char SOUND_MELEE[] = "ulk1weapons/knifeair.wav";

constexpr auto ulk1mutant_frames_stand = Frames<0, 5>(ai_stand);
constexpr mmove_t ulk1mutant_move_stand = Move(ulk1mutant_frames_stand);

void ulk1mutant_stand(edict_t* self) {
    Animate(self, saved<ulk1mutant_move_stand>);
}

// Four frames of 5 units make 20 per cycle; the run takes the same frames at 9 units and makes 36.
constexpr auto ulk1mutant_frames_walk = Frames<6, 9>(ai_walk, 5);
constexpr mmove_t ulk1mutant_move_walk = Move(ulk1mutant_frames_walk);

void ulk1mutant_walk(edict_t* self) {
    Animate(self, saved<ulk1mutant_move_walk>);
}

constexpr auto ulk1mutant_frames_run = Frames<6, 9>(ai_run, 9);
// Without an end call the run repeats by itself, and ulk1mutant_run is asked again only when
// something else calls it.
constexpr mmove_t ulk1mutant_move_run = Move(ulk1mutant_frames_run);

void ulk1mutant_run(edict_t* self) {
    RunOrHold(self, saved<ulk1mutant_move_run>, saved<ulk1mutant_move_stand>);
}

// Both are silent; having a search call still keeps its idle clock running while it walks its rounds.
void ulk1mutant_sight(edict_t*, edict_t*) {}
void ulk1mutant_search(edict_t*) {}

void ulk1mutant_fire(edict_t* self) {
    // The range is measured anew for each shot, so the three shots of one attack can differ: an
    // enemy who steps from near into melee range takes 16 from one and 28 from the next.
    FirePistol(self, ULK1_SOUND_PISTOL, DamageByRange(self, {28, 16, 8, 6}));
}

// Three shots leave in nine frames, with a frame between them. FirePistol checks the enemy each
// time, so the rest of the series falls silent once there is none.
constexpr auto ulk1mutant_frames_attack1 = Frames<16, 24>(ai_charge).On({18, 20, 22}, ulk1mutant_fire);
constexpr mmove_t ulk1mutant_move_attack1 = Move(ulk1mutant_frames_attack1, ulk1mutant_run);

void ulk1mutant_attack(edict_t* self) {
    // The prey is checked before the chance is drawn. With prey, seven calls in ten start the
    // attack, and the others leave the animation as it is.
    if (HasPrey(self) && frandom() > 0.3f) {
        Animate(self, saved<ulk1mutant_move_attack1>);
    }
}

void ulk1mutant_slash(edict_t* self) {
    // RandomBelow(5) adds 0 to 4, so a blow does 10 to 14 damage, and an attack whose two blows
    // both land does 20 to 28.
    Maul(self, 10 + RandomBelow(5), SOUND_MELEE);
}

constexpr auto ulk1mutant_frames_attack2 = Frames<25, 30>(ai_charge).On({27, 29}, ulk1mutant_slash);
constexpr mmove_t ulk1mutant_move_attack2 = Move(ulk1mutant_frames_attack2, ulk1mutant_run);

void ulk1mutant_attack2(edict_t* self) {
    // Reach is tested here only to start the attack. Each slash then finds out for itself whether
    // it lands, so an enemy who steps back in time is missed.
    MeleeIfInReach(self, saved<ulk1mutant_move_attack2>);
}

// It never flinches, but every hit breaks off its attack.
void ulk1mutant_pain(edict_t* self, edict_t*, float, int) {
    // The run animation is set directly, past the choice in ulk1mutant_run, so a hit also sets a
    // mutant moving that was holding its place. No pain time is begun either, which is why hits in
    // quick succession all count.
    Animate(self, saved<ulk1mutant_move_run>);
}

void ulk1mutant_dead(edict_t* self) {
    // The corpse is wider than the living mutant, 48 units against 40, but it keeps the bottom at
    // -30 and so rests on the same floor.
    BecomeCorpse(self, {{-24, -24, -30}, {24, 24, 0}});
}

// The six distances add up to 9 units backward, and the last frame lies still before the corpse is
// made.
constexpr auto ulk1mutant_frames_death = Frames<10, 15>(ai_move, {-1, -3, -3, -1, -1, 0});
constexpr mmove_t ulk1mutant_move_death = Move(ulk1mutant_frames_death, ulk1mutant_dead);

void ulk1mutant_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    Fall(self, damage, ULK1_FLESH_GIBS, {SOUND_DEATH, saved<ulk1mutant_move_death>});
}

// The pistol and the knife have separate entries, so the AI can call for either. The empty sight
// and search calls are entered too, which keeps both moments silent.
constexpr monster_kind_t MUTANT = {
    .spawn = SP_monster_ulk1_mutant,
    .model = "models/monsters/ulk1/mutant/tris.md2",
    .sounds = {SOUND_DEATH, SOUND_MELEE, ULK1_SOUND_PISTOL},
    .box = {{-20, -20, -30}, {20, 20, 20}},
    .health = 60,
    .gib_health = -40,
    .mass = 80,
    .registered_in_deathmatch = true,
    .stand = saved<ulk1mutant_stand>,
    .walk = saved<ulk1mutant_walk>,
    .run = saved<ulk1mutant_run>,
    .search = saved<ulk1mutant_search>,
    .sight = saved<ulk1mutant_sight>,
    .attack = saved<ulk1mutant_attack>,
    .melee = saved<ulk1mutant_attack2>,
    .pain = saved<ulk1mutant_pain>,
    .die = saved<ulk1mutant_die>,
};

}  // namespace

void SP_monster_ulk1_mutant(edict_t* self) {
    SpawnMonster(self, MUTANT);
}
