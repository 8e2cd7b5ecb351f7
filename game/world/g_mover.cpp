/*
 * Fills a mover's `moveinfo` from its map keys and deals with whatever the brush runs into. The
 * set-up steps feed each other: SetDefaultSpeed and SetSlide write fields of the entity that
 * InitMoveinfo then copies, so it has to run after them. Sound indices are kept in `moveinfo` too,
 * where zero means silence. Crush only hurts a blocker, while CrushObject also takes it out of the
 * way.
 */
#include "world/g_mover.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "player/g_combat.h"
#include "player/g_itemspawn.h"
#include "world/g_gibs.h"
#include "world/g_mapent.h"

namespace {

int SoundIndexOf(const char* name) {
    return name ? gi.soundindex(name) : 0;
}

void ChangeMoveSounds(edict_t* ent, int once, int loop) {
    if (ent->flags & ENTFLAG_TEAM_SLAVE) {
        return;
    }
    if (once) {
        PlaySound(ent, SNDCHAN_NO_PHS_ADD | SNDCHAN_VOICE, once, SNDATTN_STATIC);
    }
    // A zero here ends the loop, which is how StopMoveSounds silences the middle sound.
    ent->s.sound = loop;
}

}  // namespace

void SetMoveSounds(edict_t* ent, std::span<const styled_sounds_t> table, const sound_set_t& otherwise) {
    // A matching row replaces the whole set, so a null name in it means silence and not the name
    // from `otherwise`.
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.style == ent->style; });
    SetMoveSounds(ent, row != table.end() ? row->sounds : otherwise);
}

void SetMoveSounds(edict_t* ent, const sound_set_t& sounds) {
    ent->moveinfo.sound_start = SoundIndexOf(sounds.start);
    ent->moveinfo.sound_middle = SoundIndexOf(sounds.middle);
    ent->moveinfo.sound_end = SoundIndexOf(sounds.end);
}

void StartMoveSounds(edict_t* ent) {
    ChangeMoveSounds(ent, ent->moveinfo.sound_start, ent->moveinfo.sound_middle);
}

void StopMoveSounds(edict_t* ent) {
    ChangeMoveSounds(ent, ent->moveinfo.sound_end, 0);
}

void SetDefaultSpeed(edict_t* ent, float speed) {
    SetDefault(ent->speed, speed);
    // Reads the speed settled on the line above. A brush with speed 200 and no other keys thus
    // gets 200 three times, which makes a constant move.
    SetDefault(ent->accel, ent->speed);
    SetDefault(ent->decel, ent->speed);
}

void SetSlide(edict_t* ent, int lip) {
    // Absolute values keep the size positive for a brush that moves down or backwards. A size of
    // 64 by 8 by 128, `movedir` (0, 0, -1) and a lip of 8 give a distance of 120, with `pos2` that
    // far below `pos1`.
    const vec3_t along = {std::fabs(ent->movedir.x), std::fabs(ent->movedir.y), std::fabs(ent->movedir.z)};
    ent->moveinfo.distance = DotProduct(along, ent->size) - static_cast<float>(lip);
    ent->pos1 = ent->s.origin;
    ent->pos2 = ent->pos1 + ent->movedir * ent->moveinfo.distance;
}

void InitMoveinfo(edict_t* ent) {
    moveinfo_t& move = ent->moveinfo;
    move.state = MOVESTATE_BOTTOM;
    move.speed = ent->speed;
    move.accel = ent->accel;
    move.decel = ent->decel;
    move.wait = ent->wait;
    move.start_origin = ent->pos1;
    move.end_origin = ent->pos2;
    move.start_angles = move.end_angles = ent->s.angles;
}

void SetConstantSpeed(edict_t* ent, float speed) {
    ent->moveinfo.speed = ent->moveinfo.accel = ent->moveinfo.decel = speed;
}

bool NeedsUseKey(const edict_t* toucher) {
    if (!toucher->client || !HasDyxFlag(DYXFLAG_USE_KEY)) {
        return false;
    }
    const player_class_t player_class = toucher->client->resp.player_class;
    return player_class == CLASS_BRIK || player_class == CLASS_HASK;
}

bool PressesUseKey(const edict_t* player) {
    // A command's buttons are latched after its touches, and the frame may clear the latch before the next command.
    const gclient_t* client = player->client;
    // Holding the key down is not enough: the bit must be new since `oldbuttons`, or already
    // latched.
    return (client->latched_buttons | (client->buttons & ~client->oldbuttons)) & CLIENTBUTTON_USE;
}

void Crush(edict_t* mover, edict_t* victim, int damage) {
    T_Damage(victim, mover, mover, vec3_origin, victim->s.origin, vec3_origin, damage, 1, DMGFLAG_NONE, DEATH_CRUSHED);
}

void CrushObject(edict_t* mover, edict_t* object, crush_rules_t rules) {
    // An item that is waiting to appear is not really there. It is linked again when it does.
    if (object->item && object->solid == SOLID_NOT) {
        gi.unlinkentity(object);
        return;
    }

    constexpr int FATAL_DAMAGE = 100000;
    Crush(mover, object, FATAL_DAMAGE);
    // The damage may have freed the object already, and a freed entity must not be exploded or
    // freed again.
    if (!object->inuse) {
        return;
    }

    if (rules.spares_items && object->item && object->item->flags & ITEMFLAG_ULK_ANY) {
        // The item returns one second after the mover's wait, so a wait of 3 gives 4.
        SetRespawn(object, mover->wait + 1);
        gi.unlinkentity(object);
    } else if (rules.clears_corpses && object->svflags & SVFLAG_CORPSE_CLIP) {
        G_FreeEdict(object);
    } else {
        BecomeExplosion1(object);
    }
}
