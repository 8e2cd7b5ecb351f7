// A firing range: a player with a weapon ready, and dummies that note every hit.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "player/g_itemlist.h"
#include "tests/support/game_test.h"

class RangeTest : public GameTest {
protected:
    static constexpr vec3_t STAND = {0, 0, 24};

    // Raised and at rest, with that much of its ammunition.
    void Arm(edict_t* player, item_id_t weapon, int ammo = 500) {
        Inventory(player, weapon) = 1;
        if (const gitem_t* row = AmmoOf(&itemlist[weapon])) {
            Inventory(player, row) = ammo;
        }
        gclient_t* client = player->client;
        client->newweapon = &itemlist[weapon];
        FramesUntil([&] { return !client->newweapon && client->weaponstate == WEAPON_READY; });
    }

    // At the room's middle, facing along +x, and unmoved by his own blasts.
    edict_t* Shooter(item_id_t weapon, int ammo = 500) {
        edict_t* player = JoinAt(STAND, weapon == ITEM_RAYGUN ? CLASS_HASK : ClassOfItem(&itemlist[weapon]));
        player->flags |= ENTFLAG_GODMODE | ENTFLAG_NO_KNOCKBACK;
        Arm(player, weapon, ammo);
        return player;
    }

    void Fire(edict_t* player, int frames) {
        Input(player, {.attack = true});
        Frames(frames);
        Input(player, {});
    }

    // A box 32 deep, 64 wide and 64 high that never moves or dies.
    static edict_t* Dummy(const vec3_t& centre) {
        edict_t* dummy = G_Spawn();
        dummy->s.origin = centre;
        dummy->mins = {-16, -32, -32};
        dummy->maxs = {16, 32, 32};
        dummy->solid = SOLID_BBOX;
        dummy->takedamage = DAMAGE_YES;
        dummy->health = 1'000'000;
        dummy->pain = saved<range_dummy_pain>;
        gi.linkentity(dummy);
        hits_[dummy].clear();
        return dummy;
    }

    static const std::vector<int>& Hits(const edict_t* dummy) { return hits_[dummy]; }

private:
    static void range_dummy_pain(edict_t* self, edict_t*, float, int damage) { hits_[self].push_back(damage); }

    static inline std::map<const edict_t*, std::vector<int>> hits_;
};
