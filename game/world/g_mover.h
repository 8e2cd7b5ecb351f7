// What plats, buttons, doors and trains share: their set-up, their sounds, and what they do to things in their way.
#pragma once

#include <span>

#include "core/g_local.h"

constexpr int DEFAULT_CRUSH_DAMAGE = 2;
constexpr float SLOW_CRUSH_PERIOD = 0.5f;  // of the movers that do not hurt in every frame

// Any of the three may be null.
struct sound_set_t {
    const char* start;
    const char* middle;  // loops while the brush moves
    const char* end;
};

// The map key `style` picks the sounds of an earlier generation.
struct styled_sounds_t {
    int style;
    sound_set_t sounds;
};

// The value of the map key `sounds` that turns a mover's ordinary sounds off.
constexpr int SOUNDS_SILENT = 1;

// Takes the row of the entity's style, and `otherwise` when there is none.
void SetMoveSounds(edict_t* ent, std::span<const styled_sounds_t> table, const sound_set_t& otherwise);
void SetMoveSounds(edict_t* ent, const sound_set_t& sounds);

// Only a team's master is heard.
void StartMoveSounds(edict_t* ent);
void StopMoveSounds(edict_t* ent);

// Gives `speed` its default, and `accel` and `decel` that of a constant speed.
void SetDefaultSpeed(edict_t* ent, float speed);

// Sets `pos1` and `pos2` for a brush that slides along `movedir` by its own size, less the lip.
void SetSlide(edict_t* ent, int lip);

// Hands the speeds, the wait and the two positions to the moving-brush engine. The brush is then at rest.
void InitMoveinfo(edict_t* ent);

void SetConstantSpeed(edict_t* ent, float speed);

// With the use-key option, the two oldest classes have to press the key to work doors and buttons.
bool NeedsUseKey(const edict_t* toucher);
bool PressesUseKey(const edict_t* player);

void Crush(edict_t* mover, edict_t* victim, int damage);

struct crush_rules_t {
    bool spares_items;    // those of the earlier generations come back after the mover's wait
    bool clears_corpses;  // they go without an explosion
};

// Gets a blocker that is not a creature out of the way.
void CrushObject(edict_t* mover, edict_t* object, crush_rules_t rules = {});
