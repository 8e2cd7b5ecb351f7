/*
 * Answers what a moving box hits, what fills a point and which entities touch a box. Load puts the
 * map's brushes into one grid, and Link sorts entities by their solid type into grids for movers,
 * bodies and triggers. A query takes candidates from the grids and then tests them exactly against
 * the entities' present fields. Entities therefore have to be linked again after they move, or the
 * grids will look for them in the old place.
 */
#include "host/world.h"

#include "host/sweep.h"

namespace host {
namespace {

// Movers stop just short of each other, and must still count as touching.
constexpr vec3_t LINK_MARGIN = {1, 1, 1};

// Queries ask this again for entities found in a grid, because the module can change these fields
// after linking.
bool Blocks(const edict_shared_t& ent) {
    return ent.inuse && (ent.solid == SOLID_BBOX || ent.solid == SOLID_BSP);
}

Bounds BoxOf(const edict_shared_t& ent) {
    return {ent.s.origin + ent.mins, ent.s.origin + ent.maxs};
}

contents_t BoxContents(const edict_shared_t& ent) {
    // Reached for a brush entity whose model was not found; its plain box then counts as solid.
    if (ent.solid == SOLID_BSP) {
        return CONTBIT_SOLID;
    }
    return ent.svflags & SVFLAG_CORPSE_CLIP ? CONTBIT_CORPSE : CONTBIT_MONSTER;
}

}  // namespace

int Entities::SlotOf(const edict_t* ent) const {
    if (Capacity() <= 0) {
        return -1;
    }
    // Unsigned subtraction turns a pointer below the array into a huge offset, which the capacity
    // test refuses. With a stride of 100, offset 300 is slot 3, while 250 leaves a remainder and
    // gives -1.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(ent) - reinterpret_cast<uintptr_t>(module_->edicts);
    const auto stride = static_cast<uintptr_t>(module_->edict_size);
    const uintptr_t slot = offset / stride;
    return offset % stride == 0 && slot < static_cast<uintptr_t>(Capacity()) ? static_cast<int>(slot) : -1;
}

void World::Load(MapGeometry map, Entities entities) {
    map_ = std::move(map);
    // Must read map_, since `map` has been moved from. A map without brushes has no bounds, and
    // then nothing outside counts as solid.
    inside_ = map_.world.empty() ? std::nullopt : std::optional(BoundsOf(map_.world));
    entities_ = entities;
    const int count = static_cast<int>(map_.world.size());
    brushes_.Reset(count);
    for (int id = 0; id < count; ++id) {
        brushes_.Insert(id, map_.world[id].bounds);
    }
    // Needs the new entities_ for its capacity, and drops the pointers in shapes_ that led into
    // the previous map's models.
    UnlinkAll();
}

void World::UnlinkAll() {
    const int capacity = entities_.Capacity();
    movers_.Reset(capacity);
    bodies_.Reset(capacity);
    triggers_.Reset(capacity);
    shapes_.assign(capacity, nullptr);
    found_.reserve(capacity);
}

const Model* World::FindModel(std::string_view name) const {
    const auto found = map_.models.find(name);
    return found == map_.models.end() ? nullptr : &found->second;
}

void World::Link(int slot, const Model* model) {
    // The solid type may have changed since the last link, so the slot leaves its old grid before
    // it enters another. Slot 0, the world, and unused entities go no further.
    Unlink(slot);
    edict_shared_t& ent = entities_[slot];
    if (slot == 0 || !ent.inuse) {
        return;
    }
    const Bounds box =
        model ? Placement(ent.s.origin, ent.s.angles).Enclose(Bounds{ent.mins, ent.maxs}.Corners()) : BoxOf(ent);
    // With origin x 100, mins -16 and maxs 16, absmin becomes 83 and absmax 117, but size stays 32
    // without the margin.
    const Bounds grown = box.Grown(LINK_MARGIN);
    ent.absmin = grown.mins;
    ent.absmax = grown.maxs;
    ent.size = ent.maxs - ent.mins;
    // Not a real list: the pointers are merely set while the entity is linked, and Unlink clears
    // them.
    ent.area = {&anchor_, &anchor_};
    // A loaded save may bring any count.
    ent.linkcount = static_cast<int32_t>(static_cast<uint32_t>(ent.linkcount) + 1);

    shapes_[slot] = model;
    // A non-solid entity gets its absolute box and link count but enters no grid, so no query
    // finds it.
    if (ent.solid != SOLID_NOT) {
        (ent.solid == SOLID_TRIGGER ? triggers_ : ent.solid == SOLID_BSP ? movers_ : bodies_).Insert(slot, grown);
    }
}

void World::Unlink(int slot) {
    // All three grids are tried, as the present solid type need not be the one it was linked with.
    // shapes_ may keep its entry, because it is read only for slots that a grid yields.
    movers_.Remove(slot);
    bodies_.Remove(slot);
    triggers_.Remove(slot);
    entities_[slot].area = {};
}

trace_t World::Trace(const vec3_t& start, const Bounds& box, const vec3_t& end, const edict_t* ignore,
                     contents_t mask) const {
    Sweep sweep(start, box, end);
    if (inside_ && (mask & CONTBIT_SOLID)) {
        sweep.ClipOutside(*inside_, CONTBIT_SOLID, &PLAIN_SURFACE);
    }
    const Placement unmoved(vec3_origin, vec3_origin);
    // Each search goes only as far as Reached, the nearest contact so far. Clipping against the
    // bounds and brushes first therefore shortens the entity searches below.
    brushes_.Along(sweep.From(), sweep.Reached(), sweep.Reach(), [&](int id) {
        if (map_.world[id].contents & mask) {
            sweep.Clip(map_.world[id], unmoved, 0);
        }
    });

    const edict_t* owner = ignore ? reinterpret_cast<const edict_shared_t*>(ignore)->owner : nullptr;
    const auto clip_entity = [&](int slot) {
        const Model* model = shapes_[slot];
        const edict_t* candidate = entities_.At(slot);
        const edict_shared_t& ent = entities_[slot];
        // Skips the ignored entity, its owner and whatever it owns, so that a missile and its
        // shooter do not stop each other.
        if (candidate == ignore || candidate == owner || (ignore && ent.owner == ignore) || !Blocks(ent)) {
            return;
        }
        if (!model) {
            if (BoxContents(ent) & mask) {
                sweep.Clip(BoxOf(ent), BoxContents(ent), slot);
            }
            return;
        }
        const Placement placement(ent.s.origin, ent.s.angles);
        for (const Brush& brush : *model) {
            if (brush.contents & mask) {
                sweep.Clip(brush, placement, slot);
            }
        }
    };
    movers_.Along(sweep.From(), sweep.Reached(), sweep.Reach(), clip_entity);
    // Plain boxes count as monster or corpse, so their grid is searched only if the mask asks for
    // one of these.
    if (mask & (CONTBIT_MONSTER | CONTBIT_CORPSE)) {
        bodies_.Along(sweep.From(), sweep.Reached(), sweep.Reach(), clip_entity);
    }

    trace_t trace = sweep.Result();
    // Slot 0 also stands for a move that hit nothing, so `ent` is then the world entity.
    trace.ent = entities_.At(sweep.Slot());
    return trace;
}

contents_t World::PointContents(const vec3_t& point) const {
    contents_t contents = inside_ && !inside_->Holds(point) ? CONTBIT_SOLID : CONTBIT_NONE;
    const auto probe = [&](const Brush& brush, const vec3_t& at) {
        if (brush.Holds(at)) {
            contents |= brush.contents;
        }
    };
    brushes_.Along(point, point, vec3_origin, [&](int id) { probe(map_.world[id], point); });
    const auto probe_entity = [&](int slot) {
        const edict_shared_t& ent = entities_[slot];
        if (!Blocks(ent)) {
            return;
        }
        if (const Model* model = shapes_[slot]) {
            // Moving the point into the model's space once saves turning every brush.
            const vec3_t local = Placement(ent.s.origin, ent.s.angles).ToLocal(point);
            for (const Brush& brush : *model) {
                probe(brush, local);
            }
        } else if (BoxOf(ent).Holds(point)) {
            contents |= BoxContents(ent);
        }
    };
    movers_.Along(point, point, vec3_origin, probe_entity);
    bodies_.Along(point, point, vec3_origin, probe_entity);
    return contents;
}

int World::BoxEdicts(const Bounds& box, edict_t** list, int max, areakind_t kind) {
    const vec3_t centre = (box.mins + box.maxs) * 0.5f;
    const auto search = [&](const Grid& grid) {
        grid.Along(centre, centre, box.maxs - centre + LINK_MARGIN, [&](int slot) {
            const edict_shared_t& ent = entities_[slot];
            if (ent.inuse && ent.solid != SOLID_NOT && box.Touches({ent.absmin, ent.absmax})) {
                found_.push_back(slot);
            }
        });
    };
    // The list is a member reused by each call, so results of the previous one must go first.
    found_.clear();
    if (kind == AREAKIND_TRIGGERS) {
        search(triggers_);
    } else {
        search(movers_);
        search(bodies_);
    }
    // Sorting makes the answer independent of the grids' order. If slots 5, 3 and 9 are found and
    // max is 2, the list gets 3 and 5; a negative max gives none.
    std::sort(found_.begin(), found_.end());
    const int count = std::clamp(max, 0, static_cast<int>(found_.size()));
    for (int i = 0; i < count; ++i) {
        list[i] = entities_.At(found_[i]);
    }
    return count;
}

}  // namespace host
