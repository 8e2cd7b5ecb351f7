/*
 * Swaps a monster for its counterpart while it is being spawned, when one of two force flags is
 * set. The monster's spawn function is looked up in a constant table, and the spawn function found
 * there is called on the same entity. The origin is shifted beforehand by a fixed amount for the
 * pair, and raised afterwards if the new box would still reach below the old one's feet.
 * SpawnMonster asks for the swap before it sets up anything of its own, and stops if it took
 * place.
 */
#include "monsters/m_swap.h"

#include "core/g_cvars.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "monsters/m_berserk.h"
#include "monsters/m_boss2.h"
#include "monsters/m_brain.h"
#include "monsters/m_chick.h"
#include "monsters/m_floater.h"
#include "monsters/m_flyer.h"
#include "monsters/m_gladiator.h"
#include "monsters/m_gunner.h"
#include "monsters/m_hover.h"
#include "monsters/m_infantry.h"
#include "monsters/m_jorg.h"
#include "monsters/m_medic.h"
#include "monsters/m_mutant.h"
#include "monsters/m_parasite.h"
#include "monsters/m_soldier.h"
#include "monsters/m_supertank.h"
#include "monsters/m_tank.h"
#include "monsters/m_ulk1_bd19.h"
#include "monsters/m_ulk1_commander.h"
#include "monsters/m_ulk1_doctor.h"
#include "monsters/m_ulk1_dog.h"
#include "monsters/m_ulk1_general.h"
#include "monsters/m_ulk1_mutant.h"
#include "monsters/m_ulk1_officer.h"
#include "monsters/m_ulk1_priest.h"
#include "monsters/m_ulk1_sa.h"
#include "monsters/m_ulk1_ss.h"
#include "monsters/m_ulk2_commando.h"
#include "monsters/m_ulk2_dude.h"
#include "monsters/m_ulk2_fatdude.h"
#include "monsters/m_ulk2_head.h"
#include "monsters/m_ulk2_medic.h"
#include "monsters/m_ulk2_monkey.h"
#include "monsters/m_ulk2_pinky.h"
#include "monsters/m_ulk2_sarge.h"
#include "monsters/m_ulk2_skeleton.h"
#include "monsters/m_ulk2_skull.h"
#include "monsters/m_ulk2_skullspawner.h"
#include "monsters/m_ulk2_spider.h"
#include "monsters/m_ulk2_spiderchild.h"
#include "monsters/m_ulk2_super.h"
#include "monsters/m_ulk2_uberdog.h"

namespace {

// A null spawn means that there is no twin. Values left out of the table are zero: no rise and no
// extra spawnflags.
struct twin_t {
    think_fn* spawn;
    float rise;  // of the origin, because the two boxes reach down by different amounts
    int spawnflags;
};

// One row for a monster, keyed by its spawn function, with a twin for each force flag.
struct swap_t {
    think_fn* spawn;
    twin_t divar, zodiz;
};

// Each key appears once. The pairs are not symmetric: several monsters share SP_monster_ulk1_ss as
// their twin, and a negative rise lowers the origin, as for SP_monster_ulk2_dude. Where two rows
// do mirror each other the rises should agree, as 11 and -11 do between SP_monster_ulk2_cu and
// SP_monster_ulk1_bd19. A monster without a row is never swapped.
constexpr swap_t SWAPS[] = {
    {SP_monster_berserk, {SP_monster_ulk1_ss, 11}, {SP_monster_ulk2_pinky, 6}},
    {SP_monster_boss2, {}, {SP_monster_ulk2_skullspawner, 0}},
    {SP_monster_jorg, {SP_monster_ulk1_commander, 32}, {SP_monster_ulk2_spider, 24}},
    {SP_monster_brain, {SP_monster_ulk1_mutant, 8}, {SP_monster_ulk2_fatdude, 0}},
    {SP_monster_chick, {SP_monster_ulk1_priest, 0}, {SP_monster_ulk2_skeleton, 0}},
    {SP_monster_floater, {}, {SP_monster_ulk2_head, 0}},
    {SP_monster_flyer, {}, {SP_monster_ulk2_skull, 0}},
    {SP_monster_gladiator, {SP_monster_ulk1_doctor, 0}, {SP_monster_ulk2_spiderchild, 0}},
    {SP_monster_gunner, {SP_monster_ulk1_ss, 11}, {SP_monster_ulk2_commando, 0}},
    {SP_monster_hover, {}, {SP_monster_ulk2_head, 0}},
    {SP_monster_infantry, {SP_monster_ulk1_ss, 11}, {SP_monster_ulk2_commando, 0}},
    {SP_monster_medic, {SP_monster_ulk1_ss, 11}, {SP_monster_ulk2_medic, 0}},
    {SP_monster_mutant, {SP_monster_ulk1_dog, 0}, {SP_monster_ulk2_pinky, 6, PINKYSPAWN_SEE_THROUGH}},
    {SP_monster_parasite, {SP_monster_ulk1_dog, 0}, {SP_monster_ulk2_pinky, 6}},
    {SP_monster_soldier_light, {SP_monster_ulk1_sa, 8}, {SP_monster_ulk2_dude, -24}},
    {SP_monster_soldier, {SP_monster_ulk1_officer, 8}, {SP_monster_ulk2_sarge, -24}},
    {SP_monster_soldier_ss, {SP_monster_ulk1_sa, 8}, {SP_monster_ulk2_monkey, 0}},
    {SP_monster_supertank, {SP_monster_ulk1_commander, 32}, {SP_monster_ulk2_super, 24}},
    {SP_monster_tank, {SP_monster_ulk1_bd19, 19}, {SP_monster_ulk2_cu, 8}},
    {SP_monster_ulk1_bd19, {}, {SP_monster_ulk2_cu, -11}},
    {SP_monster_ulk1_doctor, {}, {SP_monster_ulk2_spiderchild, 0}},
    {SP_monster_ulk1_dog, {}, {SP_monster_ulk2_pinky, 6}},
    {SP_monster_ulk1_general, {}, {SP_monster_ulk2_super, -8}},
    {SP_monster_ulk1_mutant, {}, {SP_monster_ulk2_fatdude, -8}},
    {SP_monster_ulk1_officer, {}, {SP_monster_ulk2_sarge, -32}},
    {SP_monster_ulk1_priest, {}, {SP_monster_ulk2_skeleton, 0}},
    {SP_monster_ulk1_sa, {}, {SP_monster_ulk2_dude, -32}},
    {SP_monster_ulk1_ss, {}, {SP_monster_ulk2_commando, -11}},
    {SP_monster_ulk2_commando, {SP_monster_ulk1_ss, 11}, {}},
    {SP_monster_ulk2_cu, {SP_monster_ulk1_bd19, 11}, {}},
    {SP_monster_ulk2_dude, {SP_monster_ulk1_sa, 32}, {}},
    {SP_monster_ulk2_fatdude, {SP_monster_ulk1_mutant, 8}, {}},
    {SP_monster_ulk2_medic, {SP_monster_ulk1_ss, 11}, {}},
    {SP_monster_ulk2_monkey, {SP_monster_ulk1_sa, 8}, {}},
    {SP_monster_ulk2_pinky, {SP_monster_ulk1_dog, -6}, {}},
    {SP_monster_ulk2_sarge, {SP_monster_ulk1_officer, 32}, {}},
    {SP_monster_ulk2_skeleton, {SP_monster_ulk1_priest, 0}, {}},
    {SP_monster_ulk2_spider, {SP_monster_ulk1_general, 8}, {}},
    {SP_monster_ulk2_spiderchild, {SP_monster_ulk1_doctor, 8}, {}},
    {SP_monster_ulk2_super, {SP_monster_ulk1_commander, 8}, {}},
};

// Only one class counts, and no twin has a twin of its own generation, so a monster is swapped at most once.
const twin_t* ForcedTwin(think_fn* spawn) {
    if (!HasDyxFlag(DYXFLAG_FORCE_DIVAR | DYXFLAG_FORCE_ZODIZ)) {
        return nullptr;
    }
    for (const swap_t& swap : SWAPS) {
        // If both flags are set, the divar column wins.
        const twin_t& twin = HasDyxFlag(DYXFLAG_FORCE_DIVAR) ? swap.divar : swap.zodiz;
        if (swap.spawn == spawn && twin.spawn) {
            // The table is constant and lasts as long as the program, so the pointer stays valid.
            return &twin;
        }
    }
    return nullptr;
}

// A walker's floor may be a lift that has yet to be spawned, so only a flyer's is looked for.
void LiftOutOfFloor(edict_t* self, float original_feet) {
    // The height at which the new box would stand where the old one stood. With the old feet at
    // 100 and a box reaching 24 below its origin, the origin belongs at 124.
    const vec3_t level_with_original = {self->s.origin.x, self->s.origin.y, original_feet - self->mins.z};
    // The twin is only ever raised. One whose feet are already as high as the original's, or
    // higher, stays where it is.
    if (level_with_original.z <= self->s.origin.z) {
        return;
    }
    // The box is swept from the raised place down to the present one. If nothing solid lies
    // between them, the flyer is in open air and may stay lower.
    if ((self->flags & ENTFLAG_FLIES) &&
        TraceEntity(self, level_with_original, self->s.origin, TRACEMASK_SOLID).fraction == 1) {
        return;
    }
    // Both origins move together so that the lift is not shown as a movement, and the link tells
    // the server the new place.
    self->s.origin = self->s.old_origin = level_with_original;
    gi.linkentity(self);
}

}  // namespace

bool SpawnForcedTwin(edict_t* self, const monster_kind_t& kind) {
    const twin_t* twin = ForcedTwin(kind.spawn);
    if (!twin) {
        return false;
    }

    // A corpse that a medic raises was moved when it first spawned.
    const bool resurrected = IsMonster(self);
    // Must be worked out before the rise is added and before the twin changes the box. A new
    // entity has no box of its own yet, so the kind's is used. For a tank at height 100 with its
    // box 16 below, the feet are at 84; a rise of 19 puts the origin at 119, and LiftOutOfFloor
    // then acts only if the twin's box reaches more than 35 below its origin.
    const float feet = self->s.origin.z + (resurrected ? self->mins.z : kind.box.mins.z);
    if (!resurrected) {
        self->s.origin.z += twin->rise;
    }
    // Added before the call so that the twin's spawn function can read them.
    self->spawnflags |= twin->spawnflags;
    twin->spawn(self);
    // The twin's spawn may have removed the entity, for instance in deathmatch.
    if (self->inuse) {
        LiftOutOfFloor(self, feet);
    }
    // True even when the twin was removed, so that SpawnMonster does not go on to spawn the
    // original.
    return true;
}
