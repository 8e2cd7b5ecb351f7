// A friendly marine for scenery: he stands about, points, revs a chainsaw, lies in bed or lies dead.
#include "monsters/m_ulk2_actor.h"

#include "monsters/m_common.h"
#include "monsters/m_ulk.h"

namespace {

// Each flag is its own bit, so a map can add them up: 0x24 is a corpse with the chainsaw flag.
constexpr int MARINESPAWN_CHAINSAW = 0x4;
constexpr int MARINESPAWN_IN_BED = 0x8;
constexpr int MARINESPAWN_CHAINGUN = 0x10;
constexpr int MARINESPAWN_CORPSE = 0x20;

constexpr char SOUND_SAW_START[] = "ulk2weapons/sawup.wav";
constexpr char SOUND_SAW_RUNNING[] = "ulk2weapons/sawon.wav";
constexpr char SOUND_PAIN[] = "ulk2monster/actor/pain1.wav";
constexpr char SOUND_DEATH[] = "ulk2monster/actor/death.wav";

constexpr gib_list_t GIBS = {
    .sound = ULK2_SOUND_GIB,
    .attenuation = SNDATTN_IDLE,
    .pieces = FLESH_GIBS.pieces,
    .head = {"models/objects/ulk2head/tris.md2"},
};

bool IsInBed(const edict_t* self) {
    return self->spawnflags & MARINESPAWN_IN_BED;
}

void ulk2_actor_chainsaw_start(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SAW_START, SNDATTN_IDLE, 0.7f);
}

void ulk2_actor_chainsaw_working(edict_t* self) {
    // Plays on the same channel as the starting sound, so it takes over from it three frames
    // later.
    PlaySound(self, SNDCHAN_VOICE, SOUND_SAW_RUNNING, SNDATTN_IDLE, 0.7f);
}

void ulk2_actor_scream(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_PAIN, SNDATTN_IDLE, 0.5f);
}

// The standing, sawing, pointing, bed and pain moves all end in this function, which picks the
// next one, so it is declared before them.
think_fn ulk2_actor_stand;

constexpr auto ulk2_actor_frames_stand = Frames<0, 39>(ai_stand);
constexpr mmove_t ulk2_actor_move_stand = Move(ulk2_actor_frames_stand, ulk2_actor_stand);

constexpr auto ulk2_actor_frames_saw =
    Frames<46, 53>(ai_stand).On(46, ulk2_actor_chainsaw_start).On(49, ulk2_actor_chainsaw_working);
constexpr mmove_t ulk2_actor_move_saw = Move(ulk2_actor_frames_saw, ulk2_actor_stand);

constexpr auto ulk2_actor_frames_point = Frames<123, 134>(ai_stand);
constexpr mmove_t ulk2_actor_move_point = Move(ulk2_actor_frames_point, ulk2_actor_stand);

constexpr auto ulk2_actor_frames_bed = Frames<66, 71>(ai_stand);
constexpr mmove_t ulk2_actor_move_bed = Move(ulk2_actor_frames_bed, ulk2_actor_stand);

// The scream sits on a frame of the move and not in ulk2_actor_pain; the same is done for the bed,
// so he also screams there when he starts up unhurt.
constexpr auto ulk2_actor_frames_pain1 = Frames<58, 61>(ai_stand).On(59, ulk2_actor_scream);
constexpr mmove_t ulk2_actor_move_pain1 = Move(ulk2_actor_frames_pain1, ulk2_actor_stand);

// In bed, where he also starts up now and then by himself.
constexpr auto ulk2_actor_frames_pain2 = Frames<54, 57>(ai_stand).On(55, ulk2_actor_scream);
constexpr mmove_t ulk2_actor_move_pain2 = Move(ulk2_actor_frames_pain2, ulk2_actor_stand);

void ulk2_actor_stand(edict_t* self) {
    if (IsInBed(self)) {
        // One pick in twenty on average is the start, with about 19 rounds of the six-frame bed
        // move in between.
        AnimateEither(self, frandom() < 0.05f, saved<ulk2_actor_move_pain2>, saved<ulk2_actor_move_bed>);
    } else if (frandom() < 0.5f) {
        Animate(self, saved<ulk2_actor_move_stand>);
    } else {
        // Half the picks get here. With the chainsaw flag they split evenly between revving and
        // pointing, a quarter of all picks each; without it they all go to pointing.
        const bool revs = (self->spawnflags & MARINESPAWN_CHAINSAW) && frandom() > 0.5f;
        AnimateEither(self, revs, saved<ulk2_actor_move_saw>, saved<ulk2_actor_move_point>);
    }
}

// He never runs.
constexpr auto ulk2_actor_frames_walk = Frames<40, 45>(ai_walk, {9, 9, 8, 8, 8, 9});
constexpr mmove_t ulk2_actor_move_walk = Move(ulk2_actor_frames_walk);

void ulk2_actor_walk(edict_t* self) {
    Animate(self, saved<ulk2_actor_move_walk>);
}

void ulk2_actor_pain(edict_t* self, edict_t*, float, int) {
    if (BeginPain(self)) {
        // Either move leads back to ulk2_actor_stand, so after a hit he returns to his idle round.
        AnimateEither(self, IsInBed(self), saved<ulk2_actor_move_pain2>, saved<ulk2_actor_move_pain1>);
    }
}

constexpr auto ulk2_actor_frames_death1 = Frames<184, 189>(ai_move);
constexpr mmove_t ulk2_actor_move_death1 = Move(ulk2_actor_frames_death1, M_Dead);

constexpr auto ulk2_actor_frames_death2 = Frames<178, 183>(ai_move);
constexpr mmove_t ulk2_actor_move_death2 = Move(ulk2_actor_frames_death2, M_Dead);

void ulk2_actor_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // Takes away the second model, his weapon, ahead of BeginDeath, so it goes whatever BeginDeath
    // returns.
    self->s.modelindex2 = 0;
    if (BeginDeath(self, damage, GIBS)) {
        PlaySound(self, SNDCHAN_VOICE, SOUND_DEATH, SNDATTN_IDLE);
        AnimateEither(self, IsInBed(self), saved<ulk2_actor_move_death2>, saved<ulk2_actor_move_death1>);
    }
}

// No sight or attack function is given, and running uses the walk.
constexpr monster_kind_t ACTOR = {
    .spawn = SP_misc_ulk2_actor,
    .model = "models/objects/ulk2actor/tris.md2",
    .sounds = {SOUND_SAW_START, SOUND_SAW_RUNNING, SOUND_PAIN, SOUND_DEATH, "ulk2monster/actor/pain2.wav",
               "ulk2monster/actor/pain3.wav"},
    .box = HUMAN_BOX,
    .health = 100,
    .gib_health = -50,
    .mass = 300,
    .aiflags = AIFLAG_FRIENDLY,
    .first_move = saved<ulk2_actor_move_stand>,
    .stand = saved<ulk2_actor_stand>,
    .walk = saved<ulk2_actor_walk>,
    .run = saved<ulk2_actor_walk>,
    .pain = saved<ulk2_actor_pain>,
    .die = saved<ulk2_actor_die>,
};

}  // namespace

void SP_misc_ulk2_actor(edict_t* self) {
    // ACTOR is constexpr, so the changes for the map's flags go into a copy of it.
    monster_kind_t kind = ACTOR;
    // With both weapon flags set, the chaingun model wins.
    if (self->spawnflags & MARINESPAWN_CHAINGUN) {
        kind.model2 = "models/objects/ulk2actor/chaingun.md2";
    } else if (self->spawnflags & MARINESPAWN_CHAINSAW) {
        kind.model2 = "models/objects/ulk2actor/chainsaw.md2";
    }
    if (IsInBed(self)) {
        // He lies low in bed, so the top of the box comes down to -8, below his origin.
        kind.box.maxs.z = -8;
    }
    // The mask is 0x38. A chainsaw flag of 0x4 alone gives 0x4 & 0x38 = 0 and so skin 1; a
    // chaingun, 0x10, gives skin 0.
    kind.skin = (self->spawnflags & (MARINESPAWN_IN_BED | MARINESPAWN_CHAINGUN | MARINESPAWN_CORPSE)) ? 0 : 1;

    // SpawnMonster goes first because the corpse is made from a marine already set up.
    if (SpawnMonster(self, kind) && (self->spawnflags & MARINESPAWN_CORPSE)) {
        StartAsCorpse(self, ulk2_actor_move_death1, {{-16, -16, -32}, {16, 16, -16}});
    }
}
