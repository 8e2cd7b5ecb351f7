/*
 * Adds powerups to the inventory and turns their use into timers, kept on the client as the frame
 * number at which they end. Pickup_Powerup may call the item's use callback at once, which then
 * takes out the copy just added. For a quad dropped by a player, the time left travels to Use_Quad
 * in quad_drop_timeout_hack, which is nonzero only during that call.
 */
#include "player/g_powerups.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/q_math.h"
#include "generations/g_dyxcvar.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/g_itemspawn.h"

namespace {

constexpr float FRAMES_PER_SECOND = 10;

// The frames that are left of a dead player's quad, while it is being picked up.
int quad_drop_timeout_hack;

// Counts from the later of the old end and now. At frame 400, 300 more frames turn an end of 500
// into 800, but one of 350 into 700.
void ExtendByFrames(float& end_framenum, int frames) {
    end_framenum = std::max(end_framenum, float(level.framenum)) + float(frames);
}

bool CanCarryAnother(const edict_t* player, const gitem_t* item) {
    const int held = Inventory(player, item);
    // Skill 0 has no limit. With powerup_max at 2, skill 1 allows two and skill 2 only one.
    if (SkillLevel() >= 1 && float(held) >= powerup_max->value - (SkillLevel() >= 2 ? 1.0f : 0.0f)) {
        return false;
    }
    const bool one_only = IsCoop() && (RulesClassOf(player) != CLASS_ZV || (item->flags & ITEMFLAG_STAY_COOP));
    return !one_only || held <= 0;
}

}  // namespace

void ExtendPowerup(float& end_framenum, float seconds) {
    ExtendByFrames(end_framenum, Truncate(seconds * FRAMES_PER_SECOND));
}

bool Pickup_Powerup(edict_t* ent, edict_t* other) {
    const gitem_t* item = ent->item;
    if (!CanCarryAnother(other, item)) {
        return false;
    }
    AddSaturating(Inventory(other, item), 1);
    RespawnInDeathmatch(ent, item->quantity);

    // Only the host generation can save a powerup for later.
    const bool is_running = IsDeathmatch() && item->use == Use_Quad && (ent->spawnflags & ITEMSPAWN_DROPPED_BY_PLAYER);
    if (is_running || RulesClassOf(other) != CLASS_ZV || (IsDeathmatch() && HasDmFlag(DMFLAG_INSTANT_ITEMS))) {
        // RespawnInDeathmatch leaves dropped items alone, so nextthink still holds the end of the
        // dropped quad: 12 seconds left make about 120 frames. The minimum of 1 matters because
        // Use_Quad takes zero to mean an ordinary quad.
        quad_drop_timeout_hack = is_running ? std::max(Truncate((ent->nextthink - level.time) / FRAMETIME), 1) : 0;
        item->use(other, item);
        quad_drop_timeout_hack = 0;
    }
    return true;
}

void Use_Quad(edict_t* ent, const gitem_t* item) {
    UseUpItem(ent, item);
    if (quad_drop_timeout_hack != 0 && RulesClassOf(ent) == CLASS_ZV) {
        ExtendByFrames(ent->client->quad_framenum, quad_drop_timeout_hack);
    } else {
        ExtendPowerup(ent->client->quad_framenum, quad_time->value);
    }
    PlaySound(ent, SNDCHAN_ITEM, "items/damage.wav");
}

void Use_Breather(edict_t* ent, const gitem_t* item) {
    UseUpItem(ent, item);
    ExtendPowerup(ent->client->breather_framenum, breather_time->value);
}

void Use_Envirosuit(edict_t* ent, const gitem_t* item) {
    UseUpItem(ent, item);
    ExtendPowerup(ent->client->enviro_framenum, enviro_time->value);
}

void Use_Invulnerability(edict_t* ent, const gitem_t* item) {
    UseUpItem(ent, item);
    ExtendPowerup(ent->client->invincible_framenum, inv_time->value);
    PlaySound(ent, SNDCHAN_ITEM, RulesClassOf(ent) == CLASS_HASK ? "ulk2items/powerups/god.wav" : "items/protect.wav");
}

// A negative setting counts as zero, so using the item cannot take shots away.
void Use_Silencer(edict_t* ent, const gitem_t* item) {
    UseUpItem(ent, item);
    AddSaturating(ent->client->silencer_shots, std::max(IntOf(silencer_shots), 0));
}
