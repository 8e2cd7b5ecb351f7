/*
 * Builds the rooms, modes and clients of the measured loads and plays each game up to the point
 * where timing can begin. The setups lay their entities out on a Grid, put them into a Room, and
 * hand mode and room to Start, which launches the map with a fixed random seed. Changes to live
 * entities or bot nodes come after Start, as they need the spawned game, and untimed frames close
 * each setup. SpreadMonstersOut works on the running monster scene instead and rebuilds its grid
 * from the same count.
 */
#include "bench/scenes.h"

#include <cmath>

#include "bots/bot_nodes.h"
#include "core/g_utils.h"
#include "monsters/g_ai.h"
#include "tests/support/room.h"

namespace {

constexpr float MONSTER_SPACING = 160;

// A square of `count` places round the origin.
struct Grid {
    // The side is rounded up so that all fit: 125 places give 12 by 12, with 19 left free.
    Grid(int count, float gap) : side(static_cast<int>(std::ceil(std::sqrt(count)))), spacing(gap) {}

    // Fills row by row from the negative corner. With 12 a side and 160 apart, place 13 is row 1,
    // column 1, at -880 + 160 = -720 on both axes.
    vec3_t At(int place, float z) const {
        const float first = -spacing * static_cast<float>(side - 1) / 2;
        const int row = place / side;
        return {first + spacing * static_cast<float>(place % side), first + spacing * static_cast<float>(row), z};
    }

    // Reaches one spacing beyond the outermost places: 1040 against 880 for 12 a side and 160
    // apart.
    float HalfWidth() const { return spacing * static_cast<float>(side + 1) / 2; }

    int side;
    float spacing;
};

// The cvars, the map's text and the seed must all be in place before the map command spawns
// anything.
void Start(host::Engine& engine, const Mode& mode, const Room& room) {
    for (const auto& [name, value] : mode.cvars) {
        engine.cvars.ForceSet(name, value);
    }
    engine.ProvideMap("scene", room.Text());
    engine.Execute("seed 1; map scene");
}

// Fills the graph with a lattice, linked both ways to the neighbours and to the items' nodes.
void TeachLattice(const Grid& grid) {
    edict_t walker{};
    // Stops at the graph's limit, not the grid's, so the rows may run on past the lattice.
    for (int place = 0; numnodes < MAX_NODES; place++) {
        walker.s.origin = grid.At(place, 24);
        BotNode_AddNode(&walker, NODETYPE_MOVE);
    }
    for (int from = 1; from < numnodes; from++) {
        for (int to = 1; to < numnodes; to++) {
            // Neighbours in a row or column are exactly 160 apart and pass, while diagonal ones,
            // at 226, do not. A node in the middle of a cell is 113 from its corners and passes.
            if (VectorLength(nodes[from].origin - nodes[to].origin) <= grid.spacing) {
                BotNode_UpdateNodeEdge(from, to);
            }
        }
    }
    for (int pass = 0; pass < grid.side; pass++) {
        BotNode_ResolveAllPaths();
    }
}

}  // namespace

void BotsOnAFullGraph(host::Engine& engine, int bots) {
    constexpr const char* ITEMS[] = {"weapon_supershotgun", "weapon_chaingun", "weapon_rocketlauncher",
                                     "weapon_hyperblaster", "ammo_shells",     "ammo_bullets",
                                     "ammo_rockets",        "ammo_cells",      "item_armor_combat",
                                     "item_health_large"};
    const Grid lattice(256, 160);
    Room room = Room::Hall(lattice.HalfWidth());
    for (int place = 0; place < 256; place++) {
        // Items and boxes stand in the middle of the cells. A box is 96 wide in a cell of 160,
        // which keeps 32 free between it and the lattice lines.
        const vec3_t between = lattice.At(place, 24) + vec3_t{80, 80, 0};
        if (place % 3 == 0) {
            room.Add(Entity("info_player_deathmatch").At(lattice.At(place, 24)));
        }
        if (place % 6 == 1) {
            room.Add(Entity(ITEMS[place / 6 % std::size(ITEMS)]).At(between));
        } else if (place % 6 == 4) {
            room.Box(between - vec3_t{48, 48, 24}, between + vec3_t{48, 48, 200});
        }
    }

    Start(engine, Deathmatch().Set("maxclients", bots).Set("maxentities", 2048), room);
    engine.Execute("sv removebot all");
    for (int bot = 0; bot < bots; bot++) {
        engine.Execute("sv addbot");
    }
    engine.Call([&] { TeachLattice(lattice); });
    engine.RunFrames(300);
}

void MonstersHuntingFourPlayers(host::Engine& engine, int monsters) {
    constexpr const char* KINDS[] = {"monster_soldier",    "monster_berserk",  "monster_gunner",  "monster_flyer",
                                     "monster_infantry",   "monster_ulk1_dog", "monster_ulk1_ss", "monster_ulk2_monkey",
                                     "monster_ulk2_pinky", "monster_tank"};
    const Grid grid(monsters, MONSTER_SPACING);
    Room room = Room::Hall(grid.HalfWidth());
    for (int place = 0; place < monsters; place++) {
        room.Add(Entity(KINDS[place % std::size(KINDS)]).At(grid.At(place, 48)));
    }
    // Two by two places, half of HalfWidth from the centre on both axes: 520 for 125 monsters.
    const Grid corners(4, grid.HalfWidth());
    for (int place = 0; place < 4; place++) {
        room.Add(Entity(place == 0 ? "info_player_start" : "info_player_coop").At(corners.At(place, 200)));
    }

    Start(engine, Coop().Set("maxentities", 4096), room);
    for (int slot = 1; slot <= 4; slot++) {
        engine.Connect(slot, "\\name\\Prey");
        engine.ClientCommand(slot, "class dovev");
        engine.SetInput(slot, {});
        // Keeps the four alive and unpushed, so that the hunt lasts as long as the measurement.
        g_edicts[slot].flags |= ENTFLAG_GODMODE | ENTFLAG_NO_KNOCKBACK;
    }
    engine.Call([] {
        for (edict_t* ent : EntitiesInUse()) {
            if (IsMonster(ent)) {
                ent->health = ent->max_health = 1000000;  // stray shots must not thin them out
                // Shares the monsters out among slots 1 to 4: slot 10 hunts 1 + 10 % 4 = 3. This
                // comes before FoundTarget, which is passed no enemy.
                ent->enemy = &g_edicts[1 + SlotOf(ent) % 4];
                FoundTarget(ent);
            }
        }
    });
    engine.RunFrames(100);
}

void SpreadMonstersOut(host::Engine& engine, int monsters) {
    const Grid grid(monsters, MONSTER_SPACING);
    engine.Call([&] {
        int place = 0;
        for (edict_t* ent : EntitiesInUse()) {
            if (IsMonster(ent)) {
                // Places go by entity order, not by where a monster began. Its height is kept.
                ent->s.origin = grid.At(place++, ent->s.origin.z);
                // A moved entity must be linked again, or the engine would still look for it at
                // its old place.
                gi.linkentity(ent);
            }
        }
    });
}

void RestingEntities(host::Engine& engine, int entities) {
    const Grid grid(entities, 64);
    Room room = Room::Hall(grid.HalfWidth());
    for (int place = 0; place < entities; place++) {
        room.Add(Entity(place % 2 ? "ammo_shells" : "item_health").At(grid.At(place, 24)));
    }
    // Leaves 24 slots beyond the items for the world, the player and whatever else the game
    // spawns.
    Start(engine, SinglePlayer().Set("maxentities", entities + 24), room);
    engine.RunFrames(10);
}
