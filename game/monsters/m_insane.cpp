// The insane marine: a harmless prisoner who shakes, wanders, crawls or hangs on a cross.
#include "monsters/m_insane.h"

#include "monsters/m_common.h"

namespace {

constexpr int INSANESPAWN_CRAWLER = 0x4;
constexpr int INSANESPAWN_CRUCIFIED = 0x8;
// This flag does two things: it makes him hold his position, and together with the crawler flag it
// keeps him on the floor.
constexpr int INSANESPAWN_STAYS = 0x10;
constexpr int INSANESPAWN_ALWAYS_STANDS = 0x20;

constexpr char SOUND_FIST[] = "insane/insane11.wav";
constexpr char SOUND_SHAKE[] = "insane/insane5.wav";
constexpr char SOUND_MOAN[] = "insane/insane7.wav";

// The numbers missing from this list, 5, 7 and 11, are the shake, the moan and the fist above.
constexpr const char* SCREAMS[] = {"insane/insane1.wav", "insane/insane2.wav", "insane/insane3.wav",
                                   "insane/insane4.wav", "insane/insane6.wav", "insane/insane8.wav",
                                   "insane/insane9.wav", "insane/insane10.wav"};

// Declared ahead because the moves and these functions name each other in circles: a move ends in
// a function that picks the next move.
think_fn insane_stand, insane_walk, insane_run, insane_onground, insane_cross;

bool IsCrucified(const edict_t* self) {
    return self->spawnflags & INSANESPAWN_CRUCIFIED;
}

// Both flags are needed. A crawler without the second one may get up again from the lying move.
bool StaysDown(const edict_t* self) {
    return (self->spawnflags & INSANESPAWN_CRAWLER) && (self->spawnflags & INSANESPAWN_STAYS);
}

// Frames 227 to 235 are the crawl. Frames 98 to 159 are the last two of the jump down and the
// whole of the lying move.
bool IsOnTheFloor(const edict_t* self) {
    return IsOnFrames(self, 227, 235) || IsOnFrames(self, 98, 159);
}

void Cry(edict_t* self, const char* sound) {
    PlaySound(self, SNDCHAN_VOICE, sound, SNDATTN_IDLE);
}

void insane_fist(edict_t* self) {
    Cry(self, SOUND_FIST);
}

void insane_shake(edict_t* self) {
    Cry(self, SOUND_SHAKE);
}

void insane_moan(edict_t* self) {
    Cry(self, SOUND_MOAN);
}

void insane_scream(edict_t* self) {
    Cry(self, RandomOf(SCREAMS));
}

constexpr auto insane_frames_uptodown =
    Frames<0, 39>(ai_move).Steps(20, {2.7, 4.1, 6, 7.6, 3.6}).On(7, insane_moan).On({27, 33}, insane_fist);
constexpr mmove_t insane_move_uptodown = Move(insane_frames_uptodown, insane_onground);

// The jump ends on frame 99, which is also the first frame of the lying move that insane_onground
// starts.
constexpr auto insane_frames_jumpdown = Frames<95, 99>(ai_move, {0.2, 11.5, 5.1, 7.1, 0});
constexpr mmove_t insane_move_jumpdown = Move(insane_frames_jumpdown, insane_onground);

void insane_checkdown(edict_t* self) {
    // He goes down in 30 of 100 cases, 15 for each way of doing it. Otherwise the standing move
    // runs out and insane_stand chooses afresh.
    if (!(self->spawnflags & INSANESPAWN_ALWAYS_STANDS) && frandom() < 0.3f) {
        AnimateEither(self, frandom() < 0.5f, saved<insane_move_uptodown>, saved<insane_move_jumpdown>);
    }
}

constexpr auto insane_frames_downtoup =
    Frames<40, 58>(ai_move, {-0.7, -1.2, -1.5, -4.5, -3.5, -0.2, 0, -1.3, -3, -2, 0, 0, 0, -3.3, -1.6, -0.3, 0, 0, 0});
constexpr mmove_t insane_move_downtoup = Move(insane_frames_downtoup, insane_stand);

// Called on the last frame of the lying move. If he does not rise, the move ends in
// insane_onground and he lies through it once more, with the same chance at its end.
void insane_checkup(edict_t* self) {
    if (!StaysDown(self) && frandom() < 0.5f) {
        Animate(self, saved<insane_move_downtoup>);
    }
}

constexpr auto insane_frames_down = Frames<99, 159>(ai_move)
                                        .Steps(110, {-1.7, -1.6})
                                        .Steps(150, {0.5, 0, -0.2, 0, 0.2, 0.4, 0.6, 0.8, 0.7})
                                        .On(115, insane_fist)
                                        .On(132, insane_moan)
                                        .On(152, insane_scream)
                                        .On(159, insane_checkup);
constexpr mmove_t insane_move_down = Move(insane_frames_down, insane_onground);

void insane_onground(edict_t* self) {
    Animate(self, saved<insane_move_down>);
}

constexpr auto insane_frames_cross = Frames<252, 266>(ai_move).On(252, insane_moan);
constexpr mmove_t insane_move_cross = Move(insane_frames_cross, insane_cross);

constexpr auto insane_frames_struggle_cross = Frames<267, 281>(ai_move).On(267, insane_scream);
constexpr mmove_t insane_move_struggle_cross = Move(insane_frames_struggle_cross, insane_cross);

// Both moves on the cross end here, so he goes on hanging and struggling until he dies. Four times
// in five he hangs quietly.
void insane_cross(edict_t* self) {
    AnimateEither(self, frandom() < 0.8f, saved<insane_move_cross>, saved<insane_move_struggle_cross>);
}

// Frame 64 belongs to both standing moves: it is the last of this one, where he may go down, and
// the first of the next, where he shakes.
constexpr auto insane_frames_stand_normal = Frames<59, 64>(ai_stand).On(64, insane_checkdown);
constexpr mmove_t insane_move_stand_normal = Move(insane_frames_stand_normal, insane_stand);

constexpr auto insane_frames_stand_insane = Frames<64, 93>(ai_stand).On(64, insane_shake).On(93, insane_checkdown);
constexpr mmove_t insane_move_stand_insane = Move(insane_frames_stand_insane, insane_stand);

void insane_stand(edict_t* self) {
    // The cross is tested first, so it wins over the crawler flags when a map sets both.
    if (IsCrucified(self)) {
        Animate(self, saved<insane_move_cross>);
        // Set here as well, because the spawn function adds this flag only for a man told to stay.
        self->monsterinfo.aiflags |= AIFLAG_HOLD_POSITION;
    } else if (StaysDown(self)) {
        insane_onground(self);
    } else {
        AnimateEither(self, frandom() < 0.5f, saved<insane_move_stand_normal>, saved<insane_move_stand_insane>);
    }
}

// He runs no faster than he walks.
constexpr auto insane_frames_walk_normal =
    Frames<160, 172>(ai_walk, {0, 2.5, 3.5, 1.7, 2.3, 2.4, 2.2, 4.2, 5.6, 3.3, 2.4, 0.9, 0}).On(160, insane_scream);
constexpr mmove_t insane_move_walk_normal = Move(insane_frames_walk_normal, insane_walk);

// The frames are those of the walk, driven by ai_walk here too. A move of its own is needed for
// the end function, so that a running man comes back to insane_run and not to insane_walk.
constexpr mmove_t insane_move_run_normal = Move(insane_frames_walk_normal, insane_run);

constexpr auto insane_frames_walk_insane =
    Frames<173, 198>(ai_walk, {0, 3.4, 3.6, 2.9, 2.2, 2.6, 0,   0.7, 4.8, 5.3, 1.1, 2,   0.5,
                               0, 0,   4.9, 6.7, 3.8, 2,   0.2, 0,   3.4, 6.4, 5,   1.8, 0})
        .On(173, insane_scream);
constexpr mmove_t insane_move_walk_insane = Move(insane_frames_walk_insane, insane_walk);

constexpr mmove_t insane_move_run_insane = Move(insane_frames_walk_insane, insane_run);

constexpr auto insane_frames_crawl =
    Frames<227, 235>(ai_walk, {0, 1.5, 2.1, 3.6, 2, 0.9, 3, 3.4, 2.4}).On(227, insane_scream);
constexpr mmove_t insane_move_crawl = Move(insane_frames_crawl);

// The crawl names no end function, so MoveOn is not asked again each time it has played through,
// unlike with the upright moves.
constexpr mmove_t insane_move_runcrawl = Move(insane_frames_crawl);

constexpr auto insane_frames_stand_pain = Frames<199, 209>(ai_move);
constexpr mmove_t insane_move_stand_pain = Move(insane_frames_stand_pain, insane_run);

constexpr auto insane_frames_crawl_pain = Frames<236, 244>(ai_move);
constexpr mmove_t insane_move_crawl_pain = Move(insane_frames_crawl_pain, insane_run);

void MoveOn(edict_t* self, animation_t crawling, animation_t normal, animation_t insane) {
    // The crawling flinch ends in insane_run and so arrives here on its last frame, 244. A man
    // told to stay then lies down again instead of crawling off. The frame is read from the move,
    // so it follows a change of range.
    if ((self->spawnflags & INSANESPAWN_STAYS) && self->s.frame == insane_move_crawl_pain.lastframe) {
        insane_onground(self);
    } else if (self->spawnflags & INSANESPAWN_CRAWLER) {
        Animate(self, crawling);
    } else {
        // The choice is made again at the end of every walk or run move, so he keeps switching
        // between the two gaits.
        AnimateEither(self, frandom() <= 0.5f, normal, insane);
    }
}

void insane_walk(edict_t* self) {
    MoveOn(self, saved<insane_move_crawl>, saved<insane_move_walk_normal>, saved<insane_move_walk_insane>);
}

void insane_run(edict_t* self) {
    MoveOn(self, saved<insane_move_runcrawl>, saved<insane_move_run_normal>, saved<insane_move_run_insane>);
}

void insane_pain(edict_t* self, edict_t*, float, int) {
    if (!BeginPain(self)) {
        return;
    }
    // Health is rounded up to the step used in the file names: 24 gives 25, 25 gives 50, 60 gives
    // 75, and 75 or more gives 100. With 60 left, he plays pain75_1 or pain75_2.
    const int health_step = self->health < 25 ? 25 : self->health < 50 ? 50 : self->health < 75 ? 75 : 100;
    Cry(self, va("player/male/pain%i_%i.wav", health_step, 1 + RandomBelow(2)).c_str());
    // On the cross he has no flinch of his own and borrows the struggle, which leads back to
    // insane_cross.
    if (IsCrucified(self)) {
        Flinch(self, saved<insane_move_struggle_cross>);
    } else {
        Flinch(self, Either(IsOnTheFloor(self), saved<insane_move_crawl_pain>, saved<insane_move_stand_pain>));
    }
}

// Ends both death moves, and is called directly for a crucified man, who has none.
void insane_dead(edict_t* self) {
    if (!IsCrucified(self)) {
        M_Dead(self);
        return;
    }

    // The body stays on the cross.
    self->flags |= ENTFLAG_FLIES;
    self->svflags |= SVFLAG_CORPSE_CLIP;
    // Without another think the animation stops, and he keeps the pose he died in.
    self->nextthink = 0;
    // Linking again lets the server take up the changed svflags.
    gi.linkentity(self);
}

constexpr auto insane_frames_stand_death = Frames<210, 226>(ai_move);
constexpr mmove_t insane_move_stand_death = Move(insane_frames_stand_death, insane_dead);

constexpr auto insane_frames_crawl_death = Frames<245, 251>(ai_move);
constexpr mmove_t insane_move_crawl_death = Move(insane_frames_crawl_death, insane_dead);

// The pieces are those of ordinary flesh, but the attenuation is the idle one his cries use. The
// sound is not named and keeps the default of the type.
constexpr gib_list_t INSANE_GIBS = {.attenuation = SNDATTN_IDLE, .pieces = FLESH_GIBS.pieces};

void insane_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // If this returns false, he gives no death cry and starts no death move.
    if (!BeginDeath(self, damage, INSANE_GIBS)) {
        return;
    }
    // RandomBelow(4) gives 0 to 3, so the name runs from death1 to death4.
    Cry(self, va("player/male/death%i.wav", 1 + RandomBelow(4)).c_str());
    if (IsCrucified(self)) {
        insane_dead(self);
    } else {
        AnimateEither(self, IsOnTheFloor(self), saved<insane_move_crawl_death>, saved<insane_move_stand_death>);
    }
}

// There is no attack entry, and he is marked as friendly. While that flag is set, CanBeRaised in
// m_heal.cpp also turns his corpse down.
constexpr monster_kind_t INSANE = {
    .model = "models/monsters/insane/tris.md2",
    .sounds = {SOUND_FIST, SOUND_SHAKE, SOUND_MOAN},
    .box = HUMAN_BOX,
    .health = 100,
    .gib_health = -50,
    .mass = 300,
    .aiflags = AIFLAG_FRIENDLY,
    .first_move = saved<insane_move_stand_normal>,
    .stand = saved<insane_stand>,
    .walk = saved<insane_walk>,
    .run = saved<insane_run>,
    .pain = saved<insane_pain>,
    .die = saved<insane_die>,
};

}  // namespace

void SP_misc_insane(edict_t* self) {
    // A copy, because the spawnflags alter the table for this one man and INSANE itself is
    // constant.
    monster_kind_t kind = INSANE;
    if (self->spawnflags & INSANESPAWN_STAYS) {
        kind.aiflags |= AIFLAG_HOLD_POSITION;
    }
    if (IsCrucified(self)) {
        // The box is 32 wide, 8 deep and 32 high. It starts at the entity's origin instead of
        // reaching below it.
        kind.box = {{-16, 0, 0}, {16, 8, 32}};
        kind.flags = ENTFLAG_NO_KNOCKBACK;
        // Started like a flyer, so that he is not dropped to the floor as a walking monster would
        // be.
        kind.start = flymonster_start;
    }
    if (!SpawnMonster(self, kind)) {
        return;
    }

    // The screams are kept in an array of their own and are not in the table's sound list, so they
    // are registered here.
    for (const char* scream : SCREAMS) {
        gi.soundindex(scream);
    }
    // One of three looks, chosen once he has started.
    if (!IsCrucified(self)) {
        self->s.skinnum = RandomBelow(3);
    }
}
