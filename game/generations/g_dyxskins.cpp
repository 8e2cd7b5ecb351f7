/*
 * Works out which model and skin a player shows, then publishes them. GenAssignLooks reads the
 * userinfo and passes on either a bare skin name, to be joined to the class's own folder, or a
 * whole "model/skin" wish. Both routes end in Publish, which sets the configstring for the
 * player's slot and writes the same looks back into his stored userinfo. What a class may wear
 * comes from its row in WARDROBES.
 */
#include "generations/g_dyxskins.h"

#include <algorithm>
#include <cstdio>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "generations/g_dyxclass.h"

namespace {

using looks_t = text_t<MAX_QPATH>;

struct wardrobe_t {
    std::string_view own_folder;  // empty for a class that may wear any model that is not another's
    const char* default_looks;
    const char* skin_key;
};

// No row names its class, so its position alone ties it to one.
constexpr wardrobe_t WARDROBES[CLASS_ROWS] = {
    {.default_looks = "male/grunt", .skin_key = "skin"},
    {.own_folder = "ulk1/", .default_looks = "ulk1/base", .skin_key = "ulk1skin"},
    {.own_folder = "ulk2/", .default_looks = "ulk2/green", .skin_key = "ulk2skin"},
    {.own_folder = "ulk3/", .default_looks = "ulk3/base", .skin_key = "ulk3skin"},
    {.default_looks = "male/grunt", .skin_key = "skin"},
};

// With its slash; empty when there is none.
std::string_view FolderOf(std::string_view looks) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the result is empty.
    // "male/grunt" gives "male/". The view points into the argument, which must outlive it.
    return looks.substr(0, looks.rfind('/') + 1);
}

looks_t Joined(std::string_view folder, std::string_view skin) {
    looks_t looks(folder);
    looks.Append(skin);
    return looks;
}

bool ValidSkin(player_class_t player_class, std::string_view skin) {
    // The name is the client's, and must not lead out of the folder.
    if (skin.empty() || skin.find_first_of("/\\") != skin.npos || skin.find("..") != skin.npos) {
        return false;
    }
    text_t<1024> path("./basezv/players/");
    path.Append(ClassRow(WARDROBES, player_class).own_folder);
    path.Append(skin);
    path.Append(".pcx");

    std::FILE* picture = std::fopen(path.c_str(), "rb");
    if (!picture) {
        return false;
    }
    std::fclose(picture);
    return true;
}

// A class with its own folder must stay in it. Other classes may name any folder that no row owns:
// "male/" passes, "ulk2/" does not.
bool ValidModel(player_class_t player_class, std::string_view folder) {
    const auto owns_folder = [&](const wardrobe_t& wardrobe) {
        return !wardrobe.own_folder.empty() && folder.starts_with(wardrobe.own_folder);
    };
    const wardrobe_t& own = ClassRow(WARDROBES, player_class);
    if (!own.own_folder.empty()) {
        return owns_folder(own);
    }
    return !folder.empty() && std::none_of(std::begin(WARDROBES), std::end(WARDROBES), owns_folder);
}

bool GenValidateModel(player_class_t player_class, std::string_view model_and_skin) {
    return ValidModel(player_class, FolderOf(looks_t(model_and_skin)));
}

void Publish(edict_t* ent, const looks_t& looks) {
    client_persistant_t& pers = ent->client->pers;
    gi.configstring(CONFIGSTR_PLAYER_SKINS + PlayerNumberOf(ent), va("%s\\%s", pers.netname, looks.c_str()).c_str());
    Info_SetValueForKey(pers.userinfo, "skin", looks);
}

bool GenAssignSkin(edict_t* ent, std::string_view skin) {
    // With red and blue teams the skin shows the team, so the refusal sends GenAssignLooks on to
    // GenAssignModel, which puts it in.
    if (HasRedAndBlueTeams() || !ValidSkin(ClassOf(ent), skin)) {
        return false;
    }
    Publish(ent, Joined(ClassRow(WARDROBES, ClassOf(ent)).own_folder, skin));
    return true;
}

const char* TeamSkin(team_t team) {
    return team == CTF_TEAM1 ? "ctf_r" : team == CTF_TEAM2 ? "ctf_b" : "";
}

}  // namespace

void GenAssignModel(edict_t* ent, std::string_view model_and_skin) {
    const player_class_t player_class = ClassOf(ent);
    const std::string_view default_looks = GenDefaultLooks(player_class);
    // The folder below may be a view into this copy, so the copy must last until the looks are
    // published.
    const looks_t wish(model_and_skin);

    const bool names_model = !FolderOf(wish).empty();
    const bool allowed = !names_model || ValidModel(player_class, FolderOf(wish));
    const std::string_view folder = FolderOf(names_model && allowed ? wish.view() : default_looks);

    if (HasRedAndBlueTeams()) {
        // On CTF_TEAM1 a wish for "male/grunt" becomes "male/ctf_r": the folder is kept and the
        // skin replaced.
        Publish(ent, Joined(folder, TeamSkin(ent->client->resp.team)));
    } else if (allowed) {
        Publish(ent, wish);
    } else {
        Publish(ent, looks_t(IsPlayableClass(player_class) ? default_looks : folder));
    }
}

void GenAssignLooks(edict_t* ent, std::string_view userinfo) {
    const info_text_t wish = Info_ValueForKey(userinfo, "skin");
    const info_text_t class_skin = Info_ValueForKey(userinfo, ClassRow(WARDROBES, ClassOf(ent)).skin_key);
    // GenAssignSkin publishes when it succeeds, so it must run only after the wish has failed. If
    // both fail, GenAssignModel gets the wish anyway and falls back to the defaults.
    if (GenValidateModel(ClassOf(ent), wish) || !GenAssignSkin(ent, class_skin)) {
        GenAssignModel(ent, wish);
    }
}

const char* GenDefaultLooks(player_class_t player_class) {
    return ClassRow(WARDROBES, player_class).default_looks;
}
