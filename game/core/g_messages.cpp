/*
 * Writes messages for the clients piece by piece into the engine's buffer and sends them off with
 * a closing multicast or unicast. The fields carry no names, so their order and width have to
 * match what a client reads for that message type. Temp entities share BeginTempEntity for their
 * two leading bytes, while layouts and stuffed commands share SendText.
 */
#include "core/g_messages.h"

#include "core/g_print.h"
#include "core/g_utils.h"

namespace {

// The connection is tested before the first write, because bytes written and never sent would run
// into the next message.
void SendText(edict_t* ent, svcmsg_t message, const char* text, bool reliable) {
    if (HasConnection(ent)) {
        gi.WriteByte(message);
        gi.WriteString(text);
        gi.unicast(ent, reliable);
    }
}

}  // namespace

void PlaySound(edict_t* ent, sndchan_t channel, const char* name, float attenuation, float volume) {
    PlaySound(ent, channel, gi.soundindex(name), attenuation, volume);
}

void PlaySound(edict_t* ent, sndchan_t channel, int sound_index, float attenuation, float volume) {
    // The engine takes volume before attenuation, the reverse of the parameter order here. The
    // closing 0 is the time offset, so the sound starts at once.
    gi.sound(ent, channel, sound_index, volume, attenuation, 0);
}

void BeginTempEntity(temp_event_t type) {
    gi.WriteByte(SVCMSG_TEMP_ENTITY);
    gi.WriteByte(type);
}

void SendTempEntity(temp_event_t type, const vec3_t& origin, multicast_t to) {
    BeginTempEntity(type);
    gi.WritePosition(origin);
    gi.multicast(origin, to);
}

void SendTempEntity(temp_event_t type, const vec3_t& origin, const vec3_t& normal, multicast_t to) {
    BeginTempEntity(type);
    gi.WritePosition(origin);
    gi.WriteDir(normal);
    gi.multicast(origin, to);
}

void SendParticles(temp_event_t type, int count, const vec3_t& origin, const vec3_t& dir, int color) {
    BeginTempEntity(type);
    gi.WriteByte(count);
    gi.WritePosition(origin);
    gi.WriteDir(dir);
    gi.WriteByte(color);
    gi.multicast(origin, MULTICAST_PVS);
}

void SendTrail(temp_event_t type, const vec3_t& start, const vec3_t& end, const vec3_t& around, multicast_t to) {
    BeginTempEntity(type);
    gi.WritePosition(start);
    gi.WritePosition(end);
    gi.multicast(around, to);
}

void SendBeam(temp_event_t type, const edict_t* ent, const vec3_t& start, const vec3_t& end) {
    BeginTempEntity(type);
    // The entity travels as its slot number, in a short because slots can pass 255.
    gi.WriteShort(SlotOf(ent));
    gi.WritePosition(start);
    gi.WritePosition(end);
    gi.multicast(ent->s.origin, MULTICAST_PVS);
}

void SendMuzzleFlash(const edict_t* ent, playerflash_t flash) {
    gi.WriteByte(SVCMSG_MUZZLEFLASH);
    gi.WriteShort(SlotOf(ent));
    gi.WriteByte(flash);
    gi.multicast(ent->s.origin, MULTICAST_PVS);
}

void SendLayout(edict_t* ent, const char* layout, bool reliable) {
    SendText(ent, SVCMSG_LAYOUT, layout, reliable);
}

void stuffcmd(edict_t* ent, const char* text) {
    SendText(ent, SVCMSG_STUFFTEXT, text, true);
}
