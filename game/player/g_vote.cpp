/*
 * Runs a vote on a map change as an entity, whose think gives the reminders and watches the
 * deadline. Cmd_Warp_f opens a vote only when none is found, and the requester's own yes is cast
 * through Cmd_Vote_f like any other ballot. Each ballot and each think lead to EvaluateVote, which
 * ends the vote or announces its state. The `voted` marks on the clients keep a player to one
 * ballot and are cleared when a vote opens and when it ends.
 */
#include "player/g_vote.h"

#include "core/g_cvars.h"
#include "core/g_files.h"
#include "core/g_print.h"
#include "core/g_rules.h"
#include "core/g_utils.h"
#include "player/p_intermission.h"

namespace {

constexpr float VOTE_TIME = 90;
constexpr float REMINDER_INTERVAL = 15;

// A vote is an entity. Its texts come from a client, so they stay out of the members by which a map links its entities.
constexpr auto REQUESTER = &edict_t::message;
constexpr auto YES_VOTES = &edict_t::mass;
constexpr auto NO_VOTES = &edict_t::health;
constexpr auto DEADLINE = &edict_t::delay;

// The memory belongs to the level and goes with it, so no one frees the text when the vote ends.
// The extra byte is for the terminator.
const char* CopyForLevel(std::string_view text) {
    char* copy = static_cast<char*>(gi.TagMalloc(static_cast<int>(text.size()) + 1, MEMTAG_LEVEL));
    CopyText(copy, text.size() + 1, text);
    return copy;
}

bool IsVoter(const edict_t* ent) {
    return ent->inuse && HasClassname(ent, "player");
}

edict_t* FindVote() {
    return G_Find(nullptr, &edict_t::classname, "vote");
}

void ClearBallots() {
    for (edict_t* player : ClientsInUse()) {
        player->client->resp.voted = false;
    }
}

// The entity is freed a frame later, since EvaluateVote still reads its map after this call. The
// changed think also tells Cmd_Vote_f that the vote is over.
void KillVote(edict_t* vote, const char* outcome) {
    safe_bprintf(PRINTLVL_HIGH, "%s", outcome);
    SetThink(vote, saved<G_FreeEdict>, FRAMETIME);
    ClearBallots();
}

void AnnounceStatus(const edict_t* vote) {
    safe_bprintf(PRINTLVL_HIGH, "\n%s has requested ", TextOf(vote->*REQUESTER).data());
    safe_bprintf(PRINTLVL_HIGH, "a level change to '%s'.\n", TextOf(vote->map).data());
    safe_bprintf(PRINTLVL_HIGH, "Votes YES:%i\n", vote->*YES_VOTES);
    safe_bprintf(PRINTLVL_HIGH, "Votes  NO:%i\n", vote->*NO_VOTES);
    safe_bprintf(PRINTLVL_HIGH, "Enter 'yes' or 'no' at the console.\n");
}

void EvaluateVote(edict_t* vote) {
    int voters = 0;
    for (const edict_t* player : ClientsInUse()) {
        voters += IsVoter(player);
    }
    // Voters are counted afresh each time, so players who join or leave shift the majority. A side
    // needs more than half: three of five, and also three of four, where two against two is a tie.
    // With five voters, two against two stays open for the last one.
    const int half = voters / 2;
    const int yes = vote->*YES_VOTES;
    const int no = vote->*NO_VOTES;

    if (voters == 0) {
        safe_bprintf(PRINTLVL_HIGH, "No active players in the game.\n");
    } else if (yes > half) {
        KillVote(vote, "The vote has passed.\n");
        BeginIntermission(CreateTargetChangeLevel(TextOf(vote->map)));
    } else if (no > half) {
        KillVote(vote, "The vote has been defeated.\n");
    } else if (yes == half && no == half && voters % 2 == 0) {
        KillVote(vote, "The vote is a TIE, so it is cancelled.\n");
    } else if (level.time - vote->*DEADLINE > FRAMETIME / 2) {
        // Half a frame of tolerance absorbs rounding in the clock. A think that falls on the
        // deadline itself is not yet past it.
        KillVote(vote, "The vote timed out.\n");
    } else {
        AnnounceStatus(vote);
    }
}

void VoteThink(edict_t* vote) {
    // Set before the evaluation, because KillVote may replace it with the time of the removal.
    vote->nextthink = level.time + REMINDER_INTERVAL;
    EvaluateVote(vote);
}

void OpenVote(edict_t* requester, std::string_view map) {
    edict_t* vote = G_Spawn();
    vote->classname = "vote";
    vote->*REQUESTER = CopyForLevel(requester->client->pers.netname);
    vote->map = CopyForLevel(map);
    vote->*DEADLINE = level.time + VOTE_TIME;
    SetThink(vote, saved<VoteThink>, REMINDER_INTERVAL);

    // A vote that went with its level has left its marks.
    ClearBallots();
    // The think must be set and the marks cleared by now, or the ballot would be refused. With a
    // single voter this yes is already a majority, and the level change begins at once.
    Cmd_Vote_f(requester, true);
}

}  // namespace

// The map name is typed by a client and later becomes a level change, so it is checked before a
// vote can carry it.
void Cmd_Warp_f(edict_t* ent) {
    const char* map = gi.argv(1);
    if (HasDyxFlag(DYXFLAG_NO_MAP_VOTING)) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Warp has been disabled by the server administrator.\n");
    } else if (!map[0]) {
        safe_cprintf(ent, PRINTLVL_HIGH, "\nTo change the current map, use the command:\n");
        safe_cprintf(ent, PRINTLVL_HIGH, "'warp <map>'\n");
        safe_cprintf(ent, PRINTLVL_HIGH, "<map>   = the file name of the map to change to\n");
    } else if (FindVote()) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Vote already in progress.\n");
    } else if (!IsSafeMapName(map)) {
        safe_cprintf(ent, PRINTLVL_HIGH, "That is not a valid map name.\n");
    } else if (EqualsNoCase(map, level.mapname)) {
        safe_cprintf(ent, PRINTLVL_HIGH, "You are already playing in %s.\n", map);
    } else if (IsVoter(ent)) {
        OpenVote(ent, map);
    }
}

void Cmd_Vote_f(edict_t* ent, bool yes) {
    edict_t* vote = FindVote();
    // One that has ended lingers for a frame.
    if (!vote || vote->think != VoteThink) {
        safe_cprintf(ent, PRINTLVL_HIGH, "No Vote in progress.\n");
    } else if (ent->client->resp.voted) {
        safe_cprintf(ent, PRINTLVL_HIGH, "You have already voted.\n");
    } else if (IsVoter(ent)) {
        // Marked before the evaluation: if this ballot ends the vote, ClearBallots must wipe this
        // mark too, or it would carry over.
        ent->client->resp.voted = true;
        (vote->*(yes ? YES_VOTES : NO_VOTES))++;
        EvaluateVote(vote);
    }
}
