/*
 * Picks the model frame that a player shows. G_SetClientFrame steps the current sequence, and when
 * that is over or no longer fits what the player is doing, StartGait chooses a new one from his
 * stance, movement and weapon. Pains, deaths and gestures cut in by setting a frame, an end frame
 * and a priority on the client, and the priority decides what may interrupt them. The turn
 * counters are shared by all players.
 */
#include "player/p_anim.h"

#include <iterator>

#include "core/g_print.h"
#include "core/q_text.h"
#include "player/g_itemlist.h"

namespace {

struct sequence_t {
    int first, last;
};

// Three standing variants that take turns, and one for a crouched player.
struct reaction_t {
    sequence_t standing[3];
    sequence_t crouched;
};

constexpr reaction_t PAIN = {{{54, 57}, {58, 61}, {62, 65}}, {169, 172}};
constexpr reaction_t DEATH = {{{178, 183}, {184, 189}, {190, 197}}, {173, 177}};
constexpr sequence_t LANDING = {68, 71};

struct gait_t {
    sequence_t stand, run, crouch, crawl, jump;
};

constexpr gait_t WITH_GUN = {
    .stand = {0, 39}, .run = {40, 45}, .crouch = {135, 153}, .crawl = {154, 159}, .jump = {66, 67}};
constexpr gait_t WITH_AXE = {
    .stand = {198, 209}, .run = {210, 215}, .crouch = {252, 257}, .crawl = {258, 262}, .jump = {246, 251}};

struct gesture_t {
    const char* name;
    sequence_t frames;
};

constexpr gesture_t GESTURES[] = {
    {"flipoff\n", {72, 83}}, {"salute\n", {84, 94}},  {"taunt\n", {95, 111}},
    {"wave\n", {112, 122}},  {"point\n", {123, 134}},
};

int pain_turn, death_turn;

void Play(edict_t* ent, animprio_t priority, const sequence_t& sequence) {
    ent->client->anim_priority = priority;
    ent->client->anim_end = sequence.last;
    ent->s.frame = sequence.first;
}

// For an animation that starts before the end of the frame, which will step it once.
void Cue(edict_t* ent, animprio_t priority, const sequence_t& sequence) {
    Play(ent, priority, {sequence.first - 1, sequence.last});
}

void React(edict_t* ent, animprio_t priority, const reaction_t& reaction, int& turn) {
    // The turn moves on before it is used, so the first reaction after a reset plays the variant
    // at index 1. It moves on for a crouched player too, although he has only one sequence.
    turn = (turn + 1) % std::ssize(reaction.standing);
    Cue(ent, priority, IsCrouched(ent->client) ? reaction.crouched : reaction.standing[turn]);
}

// Crouching or rising breaks off anything below a death, starting or stopping to run breaks off
// only a basic gait, and leaving the ground breaks off gaits and gestures but not a pain.
bool IsInterrupted(const edict_t* ent, bool running) {
    const gclient_t* client = ent->client;
    return (IsCrouched(client) != bool(client->anim_duck) && client->anim_priority < ANIMPRIO_DEATH) ||
           (running != bool(client->anim_run) && client->anim_priority == ANIMPRIO_BASIC) ||
           (!ent->groundentity && client->anim_priority <= ANIMPRIO_WAVE);
}

// False when the animation is over and another has to follow.
bool ContinueAnimation(edict_t* ent) {
    const gclient_t* client = ent->client;
    const int step = client->anim_priority == ANIMPRIO_REVERSE ? -1 : 1;
    // The sign makes one test serve both directions: playing in reverse from 45 to 40, (40 - 45) *
    // -1 is 5, so there are frames left and 44 comes next.
    if ((client->anim_end - ent->s.frame) * step > 0) {
        ent->s.frame += step;
        return true;
    }
    // In the air the last jump frame is held. Touching the ground starts the landing at gesture
    // priority, and returning true keeps StartGait from replacing it at once.
    if (client->anim_priority == ANIMPRIO_JUMP) {
        if (ent->groundentity) {
            Play(ent, ANIMPRIO_WAVE, LANDING);
        }
        return true;
    }
    // A finished death holds its last frame; anything else gives way to a gait.
    return client->anim_priority == ANIMPRIO_DEATH;
}

void StartGait(edict_t* ent, bool running) {
    gclient_t* client = ent->client;
    // A dead or invisible player uses the gun frames even with the axe in hand.
    const bool shows_axe =
        !ent->deadflag && !(ent->flags & ENTFLAG_INVISIBLE) && IsItem(client->pers.weapon, ITEM_ULK3_AXE);
    const gait_t& gait = shows_axe ? WITH_AXE : WITH_GUN;
    // IsInterrupted compares these two with the player's present state, so they must be updated
    // whenever a gait starts.
    client->anim_duck = IsCrouched(client);
    client->anim_run = running;

    if (ent->groundentity) {
        const sequence_t& moving = client->anim_duck ? gait.crawl : gait.run;
        const sequence_t& still = client->anim_duck ? gait.crouch : gait.stand;
        Play(ent, ANIMPRIO_BASIC, running ? moving : still);
    } else if (client->ctf_grapple) {
        Play(ent, ANIMPRIO_BASIC, gait.stand);
    } else {
        // A jump restarted in the air, for instance by crouching, does not repeat the take-off:
        // with a gun, a player already on frame 67 stays there instead of going back to 66.
        const bool taken_off = ent->s.frame == gait.jump.first + 1;
        Play(ent, ANIMPRIO_JUMP, {taken_off ? ent->s.frame : gait.jump.first, gait.jump.last});
    }
}

}  // namespace

void InitPlayerAnimations() {
    pain_turn = death_turn = 0;
}

void StartPainAnimation(edict_t* ent) {
    if (ent->client->anim_priority < ANIMPRIO_PAIN && ent->s.modelindex == MODELINDEX_PLAYER) {
        React(ent, ANIMPRIO_PAIN, PAIN, pain_turn);
    }
}

void StartDeathAnimation(edict_t* ent) {
    React(ent, ANIMPRIO_DEATH, DEATH, death_turn);
}

void Cmd_Wave_f(edict_t* ent) {
    if (IsCrouched(ent->client) || ent->client->anim_priority > ANIMPRIO_WAVE) {
        return;
    }
    constexpr int LAST = std::ssize(GESTURES) - 1;
    // Numbers 0 to 3 pick the first four gestures; anything else gives the last, "point".
    const int number = ParseInt(gi.argv(1));
    const gesture_t& gesture = GESTURES[number >= 0 && number < LAST ? number : LAST];
    safe_cprintf(ent, PRINTLVL_HIGH, "%s", gesture.name);
    Cue(ent, ANIMPRIO_WAVE, gesture.frames);
}

void G_SetClientFrame(edict_t* ent, bool running) {
    if (ent->s.modelindex != MODELINDEX_PLAYER && !(ent->flags & (ENTFLAG_INVISIBLE | ENTFLAG_ANIMATE_OTHER_MODEL))) {
        return;
    }
    if (IsInterrupted(ent, running) || !ContinueAnimation(ent)) {
        StartGait(ent, running);
    }
}
