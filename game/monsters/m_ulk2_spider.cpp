// The spider boss is a walking machine gun, which ends in a chain of explosions.
#include "monsters/m_ulk2_spider.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_boss.h"

namespace {

// This is the same sound file that the sergeant uses for pain.
constexpr char SOUND_PAIN[] = "ulk2monster/sarge/pain.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/spider/death.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/spider/sight.wav";

constexpr auto ulk2_spider_frames_stand = Frames<0, 9>(ai_stand);
constexpr mmove_t ulk2_spider_move_stand = Move(ulk2_spider_frames_stand);

void ulk2_spider_stand(edict_t* self) {
    Animate(self, saved<ulk2_spider_move_stand>);
}

// One pass covers 35 units, against 88 for the run over the same eight frames.
constexpr auto ulk2_spider_frames_walk = Frames<10, 17>(ai_walk, {5, 4, 4, 5, 4, 4, 5, 4});
constexpr mmove_t ulk2_spider_move_walk = Move(ulk2_spider_frames_walk);

void ulk2_spider_walk(edict_t* self) {
    Animate(self, saved<ulk2_spider_move_walk>);
}

constexpr auto ulk2_spider_frames_run = Frames<10, 17>(ai_run, {12, 12, 10, 10, 12, 12, 10, 10});
constexpr mmove_t ulk2_spider_move_run = Move(ulk2_spider_frames_run);

void ulk2_spider_run(edict_t* self) {
    // The stand move is the one handed over for a spider that must hold its position.
    RunOrHold(self, saved<ulk2_spider_move_run>, saved<ulk2_spider_move_stand>);
}

void ulk2_spider_sight(edict_t* self, edict_t*) {
    // Played on the body channel, so a later sound on the spider's voice channel doesn't cut it
    // off.
    PlaySound(self, SNDCHAN_BODY, SOUND_SIGHT);
}

void ulk2_spider_prepare_fire(edict_t* self) {
    // Has to run before SprayBurst, which fires the burst set up here. The attack move keeps that
    // order by placing the two in frames 23 and 24.
    StartBurst(self, 10);
}

void ulk2_spider_fire(edict_t* self) {
    SprayBurst(self, 11);
}

// Frame 22 leads in, frame 23 sets up the burst and frame 24 fires it. The move ends in
// ulk2_spider_run, so another burst needs a new attack call.
constexpr auto ulk2_spider_frames_attack =
    Frames<22, 26>(ai_charge).On(23, ulk2_spider_prepare_fire).On(24, ulk2_spider_fire);
constexpr mmove_t ulk2_spider_move_attack = Move(ulk2_spider_frames_attack, ulk2_spider_run);

void ulk2_spider_attack(edict_t* self) {
    Animate(self, saved<ulk2_spider_move_attack>);
}

// The first two frames push the spider 5 units back; the other two hold it still.
constexpr auto ulk2_spider_frames_pain = Frames<18, 21>(ai_move, {-3, -2, 0, 0});
constexpr mmove_t ulk2_spider_move_pain = Move(ulk2_spider_frames_pain, ulk2_spider_run);

void ulk2_spider_pain(edict_t* self, edict_t*, float, int) {
    // Leaves the skill check to the helper, where the medic makes its own.
    WinceUnlessHardest(self, {SOUND_PAIN, saved<ulk2_spider_move_pain>});
}

// BossExplode starts on the last frame, once the fall has been seen in full. The move has no end
// function, so no corpse is set up here and the rest of the ending is up to BossExplode.
constexpr auto ulk2_spider_frames_death = Frames<27, 34>(ai_move).On(34, BossExplode);
constexpr mmove_t ulk2_spider_move_death = Move(ulk2_spider_frames_death);

// The damage is ignored, so even a huge hit leads to the full death move. The finale targets fire
// as the death begins, seven frames ahead of BossExplode.
void ulk2_spider_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    BeginBossDeath(self);
    React(self, {SOUND_DEATH, saved<ulk2_spider_move_death>});
    FireFinaleTargets(self);
}

// ENTFLAG_NO_KNOCKBACK keeps hits from pushing the spider about, whatever its mass. There is no
// melee entry, so the burst is its one attack.
constexpr monster_kind_t SPIDER_BOSS = {
    .spawn = SP_monster_ulk2_spider,
    .model = "models/monsters/ulk2/spider/tris.md2",
    .sounds = {SOUND_PAIN, SOUND_DEATH, SOUND_SIGHT},
    .box = {{-96, -96, -24}, {96, 96, 96}},
    .health = 1200,
    .gib_health = -666,
    .mass = 1000,
    .flags = ENTFLAG_ULK2_HEAVY | ENTFLAG_NO_KNOCKBACK,
    .stand = saved<ulk2_spider_stand>,
    .walk = saved<ulk2_spider_walk>,
    .run = saved<ulk2_spider_run>,
    .sight = saved<ulk2_spider_sight>,
    .attack = saved<ulk2_spider_attack>,
    .pain = saved<ulk2_spider_pain>,
    .die = saved<ulk2_spider_die>,
};

}  // namespace

void SP_monster_ulk2_spider(edict_t* self) {
    SpawnMonster(self, SPIDER_BOSS);
}
