// The collision world: the map's brushes and the linked entities.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "host/grid.h"
#include "host/map_file.h"

namespace host {

// The module's entity array, of which the engine knows the stride and the front of each record.
class Entities {
public:
    Entities() = default;
    explicit Entities(const game_export_t& module) : module_(&module) {}

    int Count() const { return module_ ? module_->num_edicts : 0; }
    int Capacity() const { return module_ ? module_->max_edicts : 0; }

    edict_t* At(int slot) const {
        return reinterpret_cast<edict_t*>(reinterpret_cast<char*>(module_->edicts) +
                                          static_cast<ptrdiff_t>(slot) * module_->edict_size);
    }
    edict_shared_t& operator[](int slot) const { return *reinterpret_cast<edict_shared_t*>(At(slot)); }

    // -1 for a pointer that is not to a record of the array.
    int SlotOf(const edict_t* ent) const;

private:
    const game_export_t* module_ = nullptr;
};

class World {
public:
    void Load(MapGeometry map, Entities entities);
    // Forgets every link without touching the records, which the module is about to clear.
    void UnlinkAll();

    const Model* FindModel(std::string_view name) const;

    // `model` is the shape of a SOLID_BSP entity; without one it is a solid box.
    void Link(int slot, const Model* model);
    void Unlink(int slot);

    trace_t Trace(const vec3_t& start, const Bounds& box, const vec3_t& end, const edict_t* ignore,
                  contents_t mask) const;
    contents_t PointContents(const vec3_t& point) const;
    int BoxEdicts(const Bounds& box, edict_t** list, int max, areakind_t kind);

private:
    MapGeometry map_;
    // Beyond the bounds of the world's brushes all is solid, as outside a closed map. A world without brushes has none.
    std::optional<Bounds> inside_;
    Entities entities_;
    Grid brushes_;
    // One for each way of being solid, so that a line of sight pays nothing for a crowd.
    Grid movers_, bodies_, triggers_;
    std::vector<const Model*> shapes_;  // by slot
    std::vector<int> found_;
    link_t anchor_{};  // what the area links of linked entities point to
};

}  // namespace host
