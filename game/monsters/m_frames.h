// Animation tables that read like their description and are checked by the compiler:
//
//     constexpr auto berserk_frames_run1 = Frames<36, 41>(ai_run, {21, 11, 21, 25, 18, 19});
//     constexpr mmove_t berserk_move_run1 = Move(berserk_frames_run1);
//
// Frame numbers are always the model's, both ends included.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "core/g_local.h"
#include "core/q_math.h"

// Never defined: an animation that reaches it does not compile.
void FrameIsOutsideItsAnimation();

template <int First, int Last>
struct frames_t {
    static_assert(0 <= First && First <= Last);

    mframe_t entries[Last - First + 1];

    // An action on one frame, on several, or on each of a range.
    constexpr frames_t On(int frame, think_fn* action) const { return OnEach(frame, frame, action); }

    constexpr frames_t On(std::initializer_list<int> frames, think_fn* action) const {
        frames_t result = *this;
        for (const int frame : frames) {
            result.At(frame).thinkfunc = action;
        }
        return result;
    }

    constexpr frames_t OnEach(int from, int to, think_fn* action) const {
        frames_t result = *this;
        for (int frame = from; frame <= to; frame++) {
            result.At(frame).thinkfunc = action;
        }
        return result;
    }

    // Another AI step, or none, on a range of frames.
    constexpr frames_t Ai(int from, int to, ai_fn* ai) const {
        frames_t result = *this;
        for (int frame = from; frame <= to; frame++) {
            result.At(frame).aifunc = ai;
        }
        return result;
    }

    // The distances of a stretch that begins at a frame, in an animation that otherwise keeps one distance.
    constexpr frames_t Steps(int from, std::initializer_list<float> distances) const {
        frames_t result = *this;
        for (const float distance : distances) {
            result.At(from++).dist = distance;
        }
        return result;
    }

private:
    constexpr mframe_t& At(int frame) {
        if (frame < First || frame > Last) {
            FrameIsOutsideItsAnimation();
        }
        return entries[frame - First];
    }
};

// The same distance on every frame.
template <int First, int Last>
constexpr frames_t<First, Last> Frames(ai_fn* ai, float distance = 0) {
    frames_t<First, Last> result{};
    for (mframe_t& entry : result.entries) {
        entry = {ai, distance, nullptr};
    }
    return result;
}

template <int First, int Last, size_t N>
constexpr frames_t<First, Last> Frames(ai_fn* ai, const float (&distances)[N]) {
    static_assert(N == Last - First + 1, "the distances must fill the frame range");
    frames_t<First, Last> result{};
    for (size_t i = 0; i < N; i++) {
        result.entries[i] = {ai, distances[i], nullptr};
    }
    return result;
}

// Without an end callback the animation loops.
template <int First, int Last>
constexpr mmove_t Move(const frames_t<First, Last>& frames, think_fn* end = nullptr) {
    return {First, Last, frames.entries, end};
}

// An animation as an entity can hold it: `saved<berserk_move_run1>`.
using animation_t = saved_ptr<const mmove_t>;

inline void Animate(edict_t* self, animation_t animation) {
    self->monsterinfo.currentmove = animation;
}

// Each `saved<>` has a type of its own, so the conditional operator cannot choose between two.
inline animation_t Either(bool condition, animation_t when_true, animation_t when_false) {
    return condition ? when_true : when_false;
}

inline void AnimateEither(edict_t* self, bool condition, animation_t when_true, animation_t when_false) {
    Animate(self, Either(condition, when_true, when_false));
}

inline bool IsPlaying(const edict_t* self, const mmove_t& move) {
    return self->monsterinfo.currentmove == &move;
}

inline bool IsOnFrames(const edict_t* self, int from, int to) {
    return self->s.frame >= from && self->s.frame <= to;
}

inline bool HoldsPosition(const edict_t* self) {
    return self->monsterinfo.aiflags & AIFLAG_HOLD_POSITION;
}

// The usual body of a run operation.
inline void RunOrHold(edict_t* self, animation_t run, animation_t hold) {
    AnimateEither(self, HoldsPosition(self), hold, run);
}

// A `nextframe` of 0 means none, so an animation that begins at frame 0 could not name its own start.
constexpr int NEXTFRAME_RESTART = -1;

inline void RestartAnimation(edict_t* self) {
    self->monsterinfo.nextframe = NEXTFRAME_RESTART;
}

// A held frame repeats its action at every step and does not move the monster.
inline void HoldFrame(edict_t* self, bool hold) {
    self->monsterinfo.aiflags &= ~AIFLAG_HOLD_FRAME;
    if (hold) {
        self->monsterinfo.aiflags |= AIFLAG_HOLD_FRAME;
    }
}

// Holds the frame until `monsterinfo.pausetime`, whatever else happens meanwhile.
inline void HoldUntilPause(edict_t* self) {
    HoldFrame(self, level.time < self->monsterinfo.pausetime);
}

// Keeps monsters that start together from moving in step.
inline void StartOnRandomFrame(edict_t* self) {
    if (const mmove_t* move = self->monsterinfo.currentmove) {
        self->s.frame = move->firstframe + RandomBelow(move->lastframe - move->firstframe + 1);
    }
}
