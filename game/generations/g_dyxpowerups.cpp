/*
 * Carries out the use of three powerups: invisibility, the megasphere and berserk. Each function
 * uses up the item, changes the player's health, armor or timers, and plays a sound. Berserk alone
 * can refuse, and it does so before the item is used up, so that a player of another class keeps
 * it.
 */
#include "generations/g_dyxpowerups.h"

#include <algorithm>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "generations/g_dyxcvar.h"
#include "player/g_armor.h"
#include "player/g_health.h"
#include "player/g_itemlist.h"
#include "player/g_items.h"
#include "player/g_powerups.h"

void Use_Invis(edict_t* ent, const gitem_t* item) {
    // One row for each class, in the order that RowForClass expects.
    constexpr const char* SOUNDS[] = {
        "ulk1items/powerups/invis.wav",
        "ulk2items/powerups/invis.wav",
        "ulk3items/powerups/invis.wav",
        "ulk1items/powerups/invis.wav",
    };
    UseUpItem(ent, item);
    ExtendPowerup(ent->client->invis_framenum, invis_time->value);
    PlaySound(ent, SNDCHAN_ITEM, RowForClass(SOUNDS, ent));
}

void Use_MegaSphere(edict_t* ent, const gitem_t* item) {
    constexpr int POINTS = 200;
    UseUpItem(ent, item);
    // With stacking, 200 points are added up to the class's limit: 150 health becomes 300 if the
    // limit is 300. Without it, 200 is a floor: 150 becomes 200, and 250 stays.
    if (IsOn(old_guys_allow_armor_stacking)) {
        const cvar_t* limits[] = {ulk1_soul_health, ulk2_soul_health, ulk3_soul_health, ulk4_soul_health};
        ent->health = std::min(Truncate(double(ent->health) + POINTS), IntOf(RowForClass(limits, ent)));
        GiveAsWorldItem(ent, &itemlist[ITEM_ARMOR_BODY]);
    } else {
        ent->health = std::max(ent->health, POINTS);
        // The armor worn may be of another kind than the strongest, so it is cleared first. When
        // both are the same slot, the second write has to come last.
        Inventory(ent, ArmorIndex(ent)) = 0;
        Inventory(ent, StrongestArmor(ent)) = POINTS;
    }
    PlaySound(ent, SNDCHAN_ITEM, HealthLooks(ent, POINTS).sound);
}

void Use_Berserk(edict_t* ent, const gitem_t* item) {
    if (RulesClassOf(ent) != CLASS_HASK) {
        return;
    }
    UseUpItem(ent, item);
    // Raises health to the maximum, but does not lower a value above it.
    ent->health = std::max(ent->health, ent->max_health);
    ent->flags |= ENTFLAG_BERSERK;

    // The quad's timer gives the red tint; this generation's weapons gain nothing from it.
    ExtendPowerup(ent->client->quad_framenum, 30);
    PlaySound(ent, SNDCHAN_ITEM, "ulk2items/powerups/berserk.wav");
    if (!IsItem(ent->client->pers.weapon, ITEM_ULK2_FISTS)) {
        ent->client->newweapon = &itemlist[ITEM_ULK2_FISTS];
    }
}
