// The makron as a figure in a scripted scene: it stands there until it is used, and teleports away.
#include "monsters/m_boss3.h"

#include "core/g_messages.h"
#include "core/g_utils.h"
#include "monsters/g_monster.h"
#include "monsters/m_makron.h"
#include "world/g_mapent.h"

namespace {

// Steps through the standing frames and returns to the first after the last. A think runs once per
// setting, so nextthink is renewed here or the figure would freeze.
void Think_Boss3Stand(edict_t* self) {
    self->s.frame = self->s.frame < MAKRON_LAST_STAND_FRAME ? self->s.frame + 1 : MAKRON_FIRST_STAND_FRAME;
    self->nextthink = level.time + FRAMETIME;
}

// The effect reads the figure's origin, so it is sent before the entity is freed.
void Use_Boss3(edict_t* self, edict_t*, edict_t*) {
    SendTempEntity(TE_BOSSTPORT, self->s.origin, MULTICAST_PVS);
    G_FreeEdict(self);
}

}  // namespace

void SP_monster_boss3_stand(edict_t* self) {
    if (RemovedInDeathmatch(self)) {
        return;
    }

    // The index is discarded: the call is made to register the sound while the level loads.
    gi.soundindex("misc/bigtele.wav");
    self->movetype = MOVETYPE_STEP;
    self->solid = SOLID_BBOX;
    self->model = MODEL_RIDER;
    self->s.modelindex = gi.modelindex(MODEL_RIDER);
    self->s.frame = MAKRON_FIRST_STAND_FRAME;
    SetBox(self, {{-32, -32, 0}, {32, 32, 90}});
    self->use = saved<Use_Boss3>;
    SetThink(self, saved<Think_Boss3Stand>, FRAMETIME);
    // Linked last, once the solidity and box that the link relies on are set.
    gi.linkentity(self);
}
