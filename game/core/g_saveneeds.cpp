/*
 * Tells whether an entity has the members that its callbacks rely on. Each row of NEEDS joins a
 * member's name and a test to the names of the callbacks that depend on it. UnmetNeedOf goes
 * through the entity's function fields, looks up the saved name of each callback that is set, and
 * returns the member of the first row that lists the name while its test fails.
 */
#include "core/g_saveneeds.h"

#include <algorithm>
#include <cstring>

#include "core/g_fields.h"
#include "core/g_utils.h"

namespace {

// A monster drops its item and forgets its enemy and its owner, so it cannot be relied on to keep any of them.
template <auto member>
bool Keeps(const edict_t* ent) {
    // For a number such as mass, being kept means being nonzero.
    return ent->*member && !IsMonster(ent);
}

bool HasArrival(const edict_t* ent) {
    return ent->moveinfo.endfunc;
}

// Callbacks are matched by text, so a function renamed in the code but not here silently loses its
// check.
const callback_need_t NEEDS[] = {
    {"client", IsClientSlot, {"player_die", "BotAI_Think", "BotSpawn_HoldSpawn"}},
    {"item", Keeps<&edict_t::item>, {"droptofloor", "CTFFlagSetup", "trigger_key_use"}},
    {"owner",
     Keeps<&edict_t::owner>,
     {"Touch_DoorTrigger", "teleporter_touch", "bfg_touch", "d_bfg_touch", "bfg_explode"}},
    {"target_ent", Keeps<&edict_t::target_ent>, {"train_wait"}},
    {"mass", Keeps<&edict_t::mass>, {"barrel_touch"}},
    {"endfunc",
     HasArrival,
     {"Move_Begin", "Move_Final", "Move_Done", "Think_AccelMove", "AngleMove_Begin", "AngleMove_Final",
      "AngleMove_Done"}},
};

const callback_need_t* UnmetNeedOf(const edict_t* ent, std::string_view callback) {
    const auto* need = std::ranges::find_if(NEEDS, [&](const callback_need_t& row) {
        // bfg_touch on an entity without an owner, for instance, finds the "owner" row.
        return !row.is_met(ent) && std::ranges::count(row.callbacks, callback) > 0;
    });
    return need != std::end(NEEDS) ? need : nullptr;
}

}  // namespace

std::span<const callback_need_t> CallbackNeeds() {
    return NEEDS;
}

const char* UnmetNeedOf(const edict_t* ent) {
    for (const field_t& field : EntityFields()) {
        const void* callback = nullptr;
        if (field.type == F_FUNCTION) {
            std::memcpy(&callback, reinterpret_cast<const char*>(ent) + field.ofs, sizeof callback);
        }
        if (const callback_need_t* need = callback ? UnmetNeedOf(ent, SavedNameOf(callback, field.kind)) : nullptr) {
            return need->member;
        }
    }
    return nullptr;
}
