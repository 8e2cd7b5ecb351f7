// What the tests of the players share.
#pragma once

#include <gmock/gmock.h>

#include "core/g_cvars.h"
#include "core/g_utils.h"
#include "player/g_combat.h"
#include "player/g_itemlist.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PlayerTest : public GameTest {
protected:
    static constexpr player_class_t CLASSES[] = {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV};

    // The attacker is also the inflictor. Knockback is 0 and armor is bypassed, so the victim
    // isn't pushed and armor doesn't absorb the hit.
    static void Hurt(edict_t* victim, edict_t* attacker, int damage, means_of_death_t mod = DEATH_BLASTER) {
        T_Damage(victim, attacker, attacker, {1, 0, 0}, victim->s.origin, vec3_origin, damage, 0, DMGFLAG_NO_ARMOR,
                 mod);
    }

    // Leaves a whole body.
    static void Slay(edict_t* victim, edict_t* attacker, means_of_death_t mod = DEATH_BLASTER) {
        // Dropping health to 1 first makes 10 damage enough however healthy he was, with little
        // overkill.
        victim->health = 1;
        Hurt(victim, attacker, 10, mod);
    }

    void Respawn(edict_t* player) {
        // Attack is held until deadflag clears and then released, so that he doesn't go on firing
        // in his new life.
        Input(player, {.attack = true});
        FramesUntil([&] { return !player->deadflag; });
        Input(player, {});
    }

    static int Stat(const edict_t* player, hudstat_t stat) { return player->client->ps.stats[stat]; }
    std::string Picture(const edict_t* player, hudstat_t stat) const { return ImageName(Stat(player, stat)); }

    // Needs a player who has a weapon, as the pointer is followed unchecked.
    static std::string Held(const edict_t* player) { return player->client->pers.weapon->pickup_name; }
    std::string LooksOf(const edict_t* player) const {
        // Slots count from 1 and skin strings from 0, so slot 1 reads the first one.
        return Configstring(CONFIGSTR_PLAYER_SKINS + SlotOf(player) - 1);
    }

    // The last status bar or menu that he was sent.
    std::string Screen(const edict_t* player) const {
        const std::vector<std::string> texts = TextsSent(player, SVCMSG_CONFIGSTRING);
        return texts.empty() ? "" : texts.back();
    }

    // Slowly enough for every key to be drawn.
    void Press(edict_t* player, std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            // The wait comes before the key, so no frame passes after the last one, and a Command
            // sent right after Press arrives too soon to be drawn.
            Frames(4);
            Command(player, key);
        }
    }
};
