/*
 * Handles an item from the touch that picks it up to the moment a player drops it. Touch_Item
 * swaps the placed item for the counterpart of the player's class, lets TakeAs run its pickup
 * function, then announces it, fires the targets and removes the entity or leaves it for others.
 * Drop_Item goes the other way and makes an entity that comes back to Touch_Item through its touch
 * function. In cooperative play, placed items with ITEMFLAG_STAY_COOP remain, and the inventory
 * count is what keeps a player from taking them twice.
 */
#include "player/g_items.h"

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxitems.h"
#include "player/g_health.h"
#include "player/g_inventory.h"
#include "player/g_itemlist.h"
#include "player/g_itemspawn.h"

namespace {

// A generation with more big guns than the map's gets two of them for one.
struct bonus_weapon_t {
    player_class_t player_class;
    item_id_t touched, bonus;
    // Handed on to GiveWeapon, to say whether ammunition comes along.
    bool with_ammo;
};

constexpr bonus_weapon_t BONUS_WEAPONS[] = {
    {CLASS_HASK, ITEM_ULK3_DISCHARGER, ITEM_ULK2_GDBG, false},
    {CLASS_ZV, ITEM_ULK3_DISCHARGER, ITEM_BFG, false},
    {CLASS_ZV, ITEM_ULK3_ROCKETL, ITEM_RAILGUN, true},
    {CLASS_ZV, ITEM_ULK2_ROCKETL, ITEM_RAILGUN, true},
};

void GiveBonusWeapon(edict_t* player, const gitem_t* touched) {
    for (const bonus_weapon_t& row : BONUS_WEAPONS) {
        // The match is on the item that lay in the map, not on its counterpart. A CLASS_ZV player
        // who touches ITEM_ULK3_ROCKETL gets ITEM_RAILGUN on top of what the pickup gave him.
        if (row.player_class == RulesClassOf(player) && IsItem(touched, row.touched)) {
            GiveWeapon(player, row.bonus, row.with_ammo);
        }
    }
}

const gitem_t* CounterpartFor(const edict_t* player, const gitem_t* item) {
    const player_class_t player_class = RulesClassOf(player);
    const gitem_t* substitute = ClassOfItem(item) == player_class ? nullptr : GiveNewItem(item, player_class);
    return substitute ? substitute : item;
}

// What a player has dropped does not stay; it is gone once somebody takes it.
bool StaysForCoop(const edict_t* ent) {
    return IsCoop() && (ent->item->flags & ITEMFLAG_STAY_COOP) && !WasDropped(ent);
}

// Runs the pickup with the entity posing as the given item.
bool TakeAs(edict_t* ent, edict_t* player, const gitem_t* given) {
    const gitem_t* placed = ent->item;

    // Such a counterpart has no rule of its own against being taken from the same spot again and again.
    const bool only_once = StaysForCoop(ent) && !(given->flags & ITEMFLAG_STAY_COOP);
    if (only_once && Inventory(player, placed) > 0) {
        return false;
    }

    // Pickup functions look at ent->item to see what they are giving, as Pickup_Key does, so the
    // entity has to carry the counterpart while they run.
    ent->item = given;
    const bool taken = given->pickup(ent, player);
    if (ent->item == given) {  // or else the pickup has freed it
        ent->item = placed;
    }

    if (taken && only_once) {
        // The count of the placed item serves as a mark here. The player gets the counterpart, and
        // on the next touch the test above finds 1 and refuses.
        Inventory(player, placed)++;
    }
    return taken;
}

void AnnouncePickup(edict_t* player, const gitem_t* item, int points) {
    const pickup_looks_t looks =
        item->pickup == Pickup_Health ? HealthLooks(player, points) : pickup_looks_t{item->pickup_sound, item->icon};

    gclient_t* client = player->client;
    client->bonus_alpha = 0.25f;
    client->ps.stats[HUDSTAT_PICKUP_ICON] = static_cast<int16_t>(gi.imageindex(looks.icon));
    // The HUD gets the number of a config string and not the text. SetItemNames has put the name
    // of row n at CONFIGSTR_ITEM_NAMES + n.
    client->ps.stats[HUDSTAT_PICKUP_STRING] = static_cast<int16_t>(CONFIGSTR_ITEM_NAMES + ItemIndex(item));
    client->pickup_msg_time = level.time + (RulesClassOf(player) == CLASS_HASK ? 4.0f : 3.0f);
    if (item->use) {
        client->pers.selected_item = ItemIndex(item);
        client->ps.stats[HUDSTAT_SELECTED_ITEM] = static_cast<int16_t>(ItemIndex(item));
    }
    PlaySound(player, SNDCHAN_ITEM, looks.sound);
}

// For the first second others can take the item but not the one who dropped it, who would
// otherwise catch it at once.
void drop_temp_touch(edict_t* ent, edict_t* other, const cplane_t& plane, const csurface_t& surf) {
    if (other != ent->owner) {
        Touch_Item(ent, other, plane, surf);
    }
}

void drop_make_touchable(edict_t* ent) {
    ent->touch = saved<Touch_Item>;
    if (IsDeathmatch()) {
        // Together with the second before this call, a dropped item lasts 30 seconds in
        // deathmatch.
        SetThink(ent, saved<G_FreeEdict>, 29);
    }
}

}  // namespace

void Touch_Item(edict_t* ent, edict_t* other, const cplane_t&, const csurface_t&) {
    const gitem_t* placed = ent->item;
    if (!other->client || other->health < 1 || !placed || !placed->pickup) {
        return;
    }

    const gitem_t* given = CounterpartFor(other, placed);
    // Read before the pickup, which may free the entity, and needed afterwards to choose the sound
    // and icon of health.
    const int points = ent->count;
    const bool taken = TakeAs(ent, other, given);
    if (taken) {
        GiveBonusWeapon(other, placed);
        AnnouncePickup(other, given, points);
    }

    // The pickup and the targets may each free the item, and its slot may even be in use again.
    if (ent->item == placed && !(ent->spawnflags & ITEMSPAWN_TARGETS_FIRED)) {
        // Marked before the call, since afterwards the entity may be gone. The targets fire on the
        // first valid touch, even if the player could not take the item.
        ent->spawnflags |= ITEMSPAWN_TARGETS_FIRED;
        G_UseTargets(ent, other);
    }
    if (!taken || ent->item != placed || StaysForCoop(ent)) {
        return;
    }

    // An item that is to respawn keeps its entity; only the flag is taken off, so the next pickup
    // decides anew.
    if (ent->flags & ENTFLAG_RESPAWNING) {
        ent->flags &= ~ENTFLAG_RESPAWNING;
    } else {
        G_FreeEdict(ent);
    }
}

void GiveAsWorldItem(edict_t* player, const gitem_t* item) {
    edict_t* ent = G_Spawn();
    if (item->classname) {
        ent->classname = item->classname;
    }
    SpawnItem(ent, item);
    // Spawning may already have freed the entity, and so may the touch. What is left after a
    // refused pickup is removed, so nothing stays behind in the world.
    if (ent->inuse) {
        Touch_Item(ent, player, NO_PLANE, NO_SURFACE);
    }
    if (ent->inuse) {
        G_FreeEdict(ent);
    }
}

bool ClaimInCoop(edict_t* player, const gitem_t* item) {
    if (!IsCoop()) {
        return true;
    }
    if ((item->flags & ITEMFLAG_STAY_COOP) && Inventory(player, item) > 0) {
        return false;
    }
    // Counts only in cooperative play. Elsewhere the claim succeeds and leaves the inventory
    // alone.
    AddSaturating(Inventory(player, item), 1);
    return true;
}

void UseUpItem(edict_t* player, const gitem_t* item) {
    AddSaturating(Inventory(player, item), -1);
    // Has to follow the subtraction, as the selection moves on only when the count is zero.
    ValidateSelectedItem(player);
}

bool Pickup_Key(edict_t* ent, edict_t* other) {
    int& held = Inventory(other, ent->item);
    if (IsCoop() && IsItem(ent->item, ITEM_KEY_POWER_CUBE)) {
        // Each cube is known by its own bit in the spawnflags, so a player can hold several but
        // not the same one twice. The shift brings the field down to bit 0 and the mask cuts off
        // what lies above it; a field of 3 bits would have the mask 7.
        const int cube = (ent->spawnflags >> FIRST_POWER_CUBE_BIT) & ((1 << POWER_CUBE_BITS) - 1);
        if (other->client->pers.power_cubes & cube) {
            return false;
        }
        other->client->pers.power_cubes |= cube;
    } else if (IsCoop() && held != 0) {
        return false;
    }
    AddSaturating(held, 1);
    return true;
}

bool CanDropItem(const gitem_t* item) {
    if (!item->drop) {
        return false;
    }
    for (const edict_t* ent : EntitiesOfClass(item->classname)) {
        // While a placed one stays in the map, a player could drop his and fetch another without
        // end.
        if (ent->item == item && StaysForCoop(ent)) {
            return false;
        }
    }
    return true;
}

edict_t* Drop_Item(edict_t* ent, const gitem_t* item) {
    edict_t* dropped = SpawnLooseItem(item);
    dropped->touch = saved<drop_temp_touch>;
    dropped->owner = ent;

    const axes_t axes = AngleVectors(ent->client ? ent->client->v_angle : ent->s.angles);
    dropped->s.origin = ent->s.origin;
    if (ent->client) {
        const vec3_t ahead = G_ProjectSource(ent->s.origin, {24, 0, -16}, axes.forward, axes.right);
        // The box moves from the player's origin to a point 24 units ahead and 16 below and stops
        // at solid walls, so the item does not end up inside one.
        dropped->s.origin = TraceBox(ent->s.origin, dropped->mins, dropped->maxs, ahead, ent, CONTBIT_SOLID).endpos;
    }
    dropped->velocity = axes.forward * 100;
    // Set after the forward push, so the item is tossed up at the same speed wherever the player
    // looks.
    dropped->velocity.z = 300;

    SetThink(dropped, saved<drop_make_touchable>, 1);
    gi.linkentity(dropped);
    return dropped;
}

// Does not check that the player has the item; the drop commands have done so before they call it.
void Drop_General(edict_t* ent, const gitem_t* item) {
    Drop_Item(ent, item);
    UseUpItem(ent, item);
}
