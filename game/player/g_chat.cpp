/*
 * Delivers chat and decides who counts as a team mate. The chat commands end in Say, which asks
 * the flood check first, builds one line and sends it to the server console and to the listeners.
 * In the team modes, team chat goes to CTFSay_Team instead. OnSameTeam also serves the damage
 * code, so a change to it touches friendly fire as well as talk.
 */
#include "player/g_chat.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "generations/g_dyxchat.h"
#include "player/g_combat.h"

namespace {

// Bounds the whole line, the name in front included.
constexpr size_t LONGEST_CHAT = 150;

bool HasTeamsByLooks() {
    return HasDmFlag(DMFLAG_SKIN_TEAMS | DMFLAG_MODEL_TEAMS);
}

info_text_t ClientTeam(const edict_t* ent) {
    if (!ent->client) {
        return {};
    }
    const info_text_t looks = Info_ValueForKey(ent->client->pers.userinfo, "skin");
    const size_t slash = looks.view().find('/');
    if (slash == std::string_view::npos) {
        return looks;
    }
    // From "male/grunt" this takes "male" for model teams and "grunt" for skin teams. With both
    // flags set, the model decides.
    return info_text_t(HasDmFlag(DMFLAG_MODEL_TEAMS) ? looks.view().substr(0, slash) : looks.view().substr(slash + 1));
}

// Counts the message, unless the client has to keep quiet; then he is told so.
bool IsFlooding(edict_t* ent) {
    gclient_t* client = ent->client;
    constexpr int REMEMBERED = std::extent_v<decltype(client->flood_when)>;
    // The clamp keeps the index below within the ring, whatever the cvar says. Zero turns the
    // protection off.
    const int allowed = std::clamp(IntOf(flood_msgs), 0, REMEMBERED);
    if (allowed == 0) {
        return false;
    }
    if (level.time < client->flood_locktill) {
        safe_cprintf(ent, PRINTLVL_HIGH, "You can't talk for %d more seconds\n",
                     Truncate(client->flood_locktill - level.time));
        return true;
    }

    // The head is the latest message, so this is the oldest of the last `allowed` ones. With 10
    // slots, head 2 and 4 allowed, the index is 9, and slots 9, 0, 1 and 2 are the last four. A
    // time of 0 marks a slot not yet used.
    const float burst_start = client->flood_when[(client->flood_whenhead - allowed + 1 + REMEMBERED) % REMEMBERED];
    if (burst_start != 0 && level.time - burst_start < flood_persecond->value) {
        // The refused message is not recorded; it starts the lock instead.
        client->flood_locktill = level.time + flood_waitdelay->value;
        safe_cprintf(ent, PRINTLVL_CHAT, "Flood protection:  You can't talk for %d seconds.\n", IntOf(flood_waitdelay));
        return true;
    }
    client->flood_whenhead = (client->flood_whenhead + 1) % REMEMBERED;
    client->flood_when[client->flood_whenhead] = level.time;
    return false;
}

void Say(edict_t* ent, std::string_view words, bool to_team) {
    if (IsFlooding(ent)) {
        return;
    }
    text_t<LONGEST_CHAT + 1> line;
    line.Appendf(to_team ? "(%s): " : "%s: ", ent->client->pers.netname);
    line.Append(words);

    if (IsOn(dedicated)) {
        safe_cprintf(nullptr, PRINTLVL_CHAT, "%s\n", line.c_str());
    }
    for (edict_t* listener : ClientsInUse()) {
        // With teams by looks the speaker matches himself, so he sees his own line too.
        if (!to_team || OnSameTeam(ent, listener)) {
            safe_cprintf(listener, PRINTLVL_CHAT, "%s\n", line.c_str());
        }
    }
}

void SayArguments(edict_t* ent, bool to_team) {
    if (gi.argc() < 2) {
        return;
    }
    std::string_view words = gi.args();
    if (words.starts_with('"')) {
        words.remove_prefix(1);
        // After a lone quote nothing is left, and taking a character off an empty view would be
        // undefined.
        words.remove_suffix(words.empty() ? 0 : 1);
    }
    Say(ent, words, to_team);
}

}  // namespace

// In the team modes nobody is his own team mate, because CheckTeamDamage says no when both are the
// same player. By looks, he is.
bool OnSameTeam(const edict_t* a, const edict_t* b) {
    if (IsCtf() || IsTeamPlay()) {
        return CheckTeamDamage(a, b);
    }
    return HasTeamsByLooks() && ClientTeam(a).view() == ClientTeam(b).view();
}

void Cmd_Say_f(edict_t* ent) {
    SayArguments(ent, false);
}

void Cmd_SayTeam_f(edict_t* ent) {
    if (IsCtf() || IsTeamPlay()) {
        CTFSay_Team(ent, gi.args());
    } else {
        // Without any teams this becomes ordinary chat to everyone.
        SayArguments(ent, HasTeamsByLooks());
    }
}

void SayCommandLine(edict_t* ent) {
    Say(ent, va("%s %s", gi.argv(0), gi.args()), false);
}
