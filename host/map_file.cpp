/*
 * Turns entity text into brush models. Each entity is read as pairs of key and value: a "_box"
 * adds a brush, and a "_cut" trims the brush added last, so their order matters. The first entity
 * becomes the world, and later ones are kept by their "model" name if it begins with "*" and they
 * have brushes. A bad brush sets the error and ends the reading, with the entities finished before
 * it kept.
 */
#include "host/map_file.h"

#include "host/text.h"

namespace host {
namespace {

// Holds for each number of a box or a cut, the distance of a cut included.
constexpr float MAX_COORDINATE = 65536;
constexpr size_t MAX_CUTS = 26;

constexpr csurface_t SKY_SURFACE = {.name = "sky", .flags = SURFFLAG_SKY};

struct Material {
    std::string_view word;
    contents_t contents = CONTBIT_NONE;
    bool replaces_solid = false;
    const csurface_t* surface = nullptr;
};

// Words without replaces_solid leave the brush solid: "ladder" only adds its bits, and "sky" only
// changes the surface.
constexpr Material MATERIALS[] = {
    {.word = "water", .contents = CONTBIT_WATER, .replaces_solid = true},
    {.word = "slime", .contents = CONTBIT_SLIME, .replaces_solid = true},
    {.word = "lava", .contents = CONTBIT_LAVA, .replaces_solid = true},
    {.word = "window", .contents = CONTBIT_WINDOW, .replaces_solid = true},
    {.word = "clip", .contents = CONTBIT_PLAYER_CLIP | CONTBIT_MONSTER_CLIP, .replaces_solid = true},
    {.word = "ladder", .contents = CONTBIT_LADDER | CONTBIT_DETAIL},
    {.word = "sky", .surface = &SKY_SURFACE},
};

// Takes the numbers off the front and leaves the rest of the text to the caller: AddBox finds its
// material words there.
template <size_t N>
std::optional<std::array<float, N>> TakeCoordinates(std::string_view& text) {
    std::array<float, N> numbers{};
    for (float& number : numbers) {
        const auto parsed = ParseFloat(TakeWord(text).value_or(""));
        if (!parsed || std::abs(*parsed) > MAX_COORDINATE) {
            return std::nullopt;
        }
        number = *parsed;
    }
    return numbers;
}

bool AddBox(Model& model, std::string_view text) {
    const auto numbers = TakeCoordinates<6>(text);
    if (!numbers) {
        return false;
    }
    const auto [x1, y1, z1, x2, y2, z2] = *numbers;
    // Equal corners pass, so a box may be flat; only reversed ones are refused.
    if (x1 > x2 || y1 > y2 || z1 > z2) {
        return false;
    }
    Brush brush = Brush::Box({{x1, y1, z1}, {x2, y2, z2}}, CONTBIT_SOLID, &PLAIN_SURFACE);
    while (const auto word = TakeWord(text)) {
        const auto* material = std::find_if(std::begin(MATERIALS), std::end(MATERIALS),
                                            [&](const Material& row) { return row.word == *word; });
        if (material == std::end(MATERIALS)) {
            return false;
        }
        // Materials add up, and solid once removed does not return: "window clip" blocks as a
        // window and as both kinds of clip, but not as a solid.
        brush.contents |= material->contents;
        if (material->replaces_solid) {
            brush.contents &= ~CONTBIT_SOLID;
        }
        if (material->surface) {
            brush.surface = material->surface;
        }
    }
    // The brush joins the model only after its last word is accepted, so a refused box leaves the
    // model as it was.
    model.push_back(std::move(brush));
    return true;
}

bool AddCut(Model& model, std::string_view text) {
    const auto numbers = TakeCoordinates<4>(text);
    // A fifth word is an error, and so is a cut with no box before it in the same entity.
    if (!numbers || TakeWord(text) || model.empty() || model.back().cuts.size() == MAX_CUTS) {
        return false;
    }
    const auto [x, y, z, dist] = *numbers;
    vec3_t normal = {x, y, z};
    const float length = VectorNormalize(normal);
    // The distance is scaled with the normal: "0 0 2 64" becomes the normal 0 0 1 at distance 32.
    // A zero normal fails before the division.
    return length > 0 && model.back().Cut({normal, dist / length});
}

std::optional<std::string_view> TakeToken(std::string_view& text) {
    // Blanks are skipped again after each comment, so several in a row vanish. A comment without a
    // line end takes the rest of the text.
    while ((text = SkipBlanks(text)).starts_with("//")) {
        text.remove_prefix(std::min(text.find('\n'), text.size()));
    }
    return TakeWord(text);
}

}  // namespace

MapGeometry ReadGeometry(std::string_view text) {
    MapGeometry map;
    for (bool first = true; TakeToken(text) == "{"; first = false) {
        Model model;
        std::string_view name;
        for (auto key = TakeToken(text); key && key != "}"; key = TakeToken(text)) {
            // A missing value and a brace in its place are treated alike, and the unfinished
            // entity is dropped.
            const std::string_view value = TakeToken(text).value_or("}");
            if (value == "}") {
                return map;
            }
            if (key == "model") {
                name = value;
            } else if ((key == "_box" && !AddBox(model, value)) || (key == "_cut" && !AddCut(model, value))) {
                map.error = "bad " + std::string(*key) + " \"" + std::string(value) + "\"";
                return map;
            }
        }
        if (first) {
            map.world = std::move(model);
        } else if (name.starts_with('*') && !model.empty()) {
            // Of two entities with the same name, emplace keeps the first.
            map.models.emplace(name, std::move(model));
        }
    }
    return map;
}

}  // namespace host
