/*
 * Shows and sounds teleports in the style of the player's class, and offers a search by distance
 * and a test of sight. A CLASS_HASK player gets a separate splash entity that animates and then
 * frees itself; the other classes get the engine's teleport event and a sound of their own.
 */
#include "generations/g_dyxutil.h"

#include <initializer_list>

#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"

namespace {

constexpr int SPLASH_LAST_FRAME = 9;

void d_telethink(edict_t* splash) {
    splash->nextthink = level.time + FRAMETIME;
    // The frame starts at 0, so the ninth think reaches SPLASH_LAST_FRAME and hands over to
    // G_FreeEdict, which runs one frame later.
    if (++splash->s.frame >= SPLASH_LAST_FRAME) {
        splash->think = saved<G_FreeEdict>;
    }
}

void GenZWTeleportSounds(edict_t* ent) {
    PlaySound(ent, SNDCHAN_VOICE | SNDCHAN_NO_PHS_ADD, "ulk3world/teleport.wav");
}

}  // namespace

void GenClientRespawnFX(edict_t* ent) {
    if (ClassOf(ent) == CLASS_HASK) {
        HaskTeleporterSplash(ent->s.origin, ent->s.angles);
        return;
    }
    ent->s.event = EV_PLAYER_TELEPORT;
    if (ClassOf(ent) == CLASS_ZW) {
        GenZWTeleportSounds(ent);
    } else {
        PlaySound(ent, SNDCHAN_AUTO, "misc/tele1.wav");
    }
}

void HaskTeleporterSplash(const vec3_t& origin, const vec3_t& angles) {
    const axes_t axes = AngleVectors(angles);

    edict_t* splash = G_Spawn();
    splash->classname = "telesplash";
    splash->movetype = MOVETYPE_NOCLIP;
    splash->clipmask = TRACEMASK_ALL;
    splash->s.origin = splash->s.old_origin = origin + axes.forward * 36 + axes.up * 24;
    splash->s.effects = EFFECT_TRANSLUCENT;
    splash->s.modelindex = gi.modelindex("sprites/Dtele.sp2");
    SetThink(splash, saved<d_telethink>, FRAMETIME);
    gi.linkentity(splash);
    PlaySound(splash, SNDCHAN_VOICE | SNDCHAN_NO_PHS_ADD, "ulk2world/teleport.wav");
}

void GenZWTeleportSounds2(edict_t* first, edict_t* second) {
    GenZWTeleportSounds(first);
    GenZWTeleportSounds(second);
}

edict_t* loc_findradius(edict_t* from, const vec3_t& point, float radius) {
    // Pass null to start, then the last result to go on: the search resumes in the slot after it,
    // and null means that there are no more.
    for (int slot = from ? SlotOf(from) + 1 : 0; slot < globals.num_edicts; slot++) {
        edict_t* ent = &g_edicts[slot];
        if (ent->inuse && Distance(point, BoxCenter(ent)) <= radius) {
            return ent;
        }
    }
    return nullptr;
}

bool loc_CanSee(const edict_t* targ, const edict_t* viewer) {
    // A brush has no box around its origin to test.
    if (targ->movetype == MOVETYPE_PUSH) {
        return false;
    }
    const vec3_t eye = EyePosition(viewer);
    // Tests up to eight points, four at the height of mins and four at that of maxs: the corner
    // itself, the corner with x or y set to 0, and the middle. For mins of -16, -16, -24 these are
    // (-16, -16), (0, -16), (-16, 0) and (0, 0) at -24. One clear line is enough.
    for (const vec3_t& corner : {targ->mins, targ->maxs}) {
        for (const vec3_t& offset :
             {corner, vec3_t{0, corner.y, corner.z}, vec3_t{corner.x, 0, corner.z}, vec3_t{0, 0, corner.z}}) {
            if (TraceLine(eye, targ->s.origin + offset, viewer, TRACEMASK_SOLID).fraction == 1) {
                return true;
            }
        }
    }
    return false;
}
