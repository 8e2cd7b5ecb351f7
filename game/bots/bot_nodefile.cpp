/*
 * Keeps the node graph in step with the current map and stores it on disk. BotNode_LevelChanged
 * drops the item links, and the graph too if the map differs; BotNode_PrepareLevel later reads the
 * file or starts afresh and ties the items to nodes. current_map and items_linked record how far
 * this has got, so repeated calls do the work once. Saving resolves the routes first and then
 * writes the tables as they lie in memory.
 */
#include "bots/bot_nodefile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bots/bot_debug.h"
#include "bots/bot_items.h"
#include "bots/bot_learn.h"
#include "bots/bot_nodes.h"
#include "core/g_cvars.h"
#include "core/g_files.h"
#include "core/g_print.h"
#include "core/g_utils.h"

namespace {

constexpr char NODE_FOLDER[] = "dyx/nav";
constexpr int32_t NODE_FILE_VERSION = 1;

// The file holds the version, these counts, the nodes, the rows of next hops and the items, in the host's byte order.
struct file_counts_t {
    int32_t nodes, items;
};

struct file_item_t {
    int32_t code;
    float weight;
    uint32_t entity;  // means nothing in a file
    int32_t node;
};

// Nodes and items go to disk byte for byte, so their layout is part of the format. A change to
// either struct needs a new NODE_FILE_VERSION, or old files would be misread.
static_assert(sizeof(bot_node_t) == 16 && sizeof(file_item_t) == 16);

enum load_result_t { LOAD_MISSING, LOAD_CORRUPT, LOAD_DONE };

// The map whose graph has been loaded, and whether the item table points at this level's entities.
char current_map[MAX_QPATH];
bool items_linked;

text_t<1024> NodeFilePath() {
    return va("%s/%s.nod", NODE_FOLDER, level.mapname);
}

bool WriteNodeFile() {
    if (!IsSafeMapName(level.mapname)) {
        return false;
    }
    const auto path = NodeFilePath();
    std::error_code shows_in_commit;
    std::filesystem::create_directories(path.view().substr(0, path.view().rfind('/')), shows_in_commit);

    file_writer_t file(path);
    const file_counts_t counts = {numnodes, num_items};
    file.Write(&NODE_FILE_VERSION, sizeof NODE_FILE_VERSION);
    file.Write(&counts, sizeof counts);
    file.Write(nodes, numnodes * sizeof(bot_node_t));
    for (int from = 0; from < numnodes; from++) {
        // Only the used part of each row is written: 10 nodes make 10 rows of 20 bytes, whatever
        // MAX_NODES is.
        file.Write(path_table[from], numnodes * sizeof(int16_t));
    }
    for (const bot_item_t& record : BotItems()) {
        const file_item_t item = {.code = record.item, .node = record.node};
        file.Write(&item, sizeof item);
    }
    return file.Commit();
}

template <class T>
bool Read(std::FILE* file, T* values, size_t count = 1) {
    return std::fread(values, sizeof(T), count, file) == count;
}

bool ReadGraph(std::FILE* file) {
    file_counts_t counts;
    // Slot 0 is counted although real nodes begin at 1, so even an empty graph has a count of 1.
    // The upper bounds keep the reads below inside their arrays.
    if (!Read(file, &counts) || counts.nodes < 1 || counts.nodes > MAX_NODES || counts.items < 0 ||
        counts.items > MAX_BOT_ITEMS) {
        return false;
    }
    // Set before the rows are read, because is_hop checks against it. A failure after this leaves
    // a half-filled graph, which BotNode_LoadNodes clears.
    numnodes = counts.nodes;

    const auto is_somewhere = [](const bot_node_t& node) { return IsFinite(node.origin); };
    if (!Read(file, nodes, numnodes) || !std::all_of(nodes, nodes + numnodes, is_somewhere)) {
        return false;
    }
    const auto is_hop = [](int node) { return node >= NO_NODE && node < numnodes; };
    for (int16_t* row : std::span(path_table, numnodes)) {
        if (!Read(file, row, numnodes) || !std::all_of(row, row + numnodes, is_hop)) {
            return false;
        }
    }

    // The item table is made anew from the map, so these only have to be there.
    file_item_t items[MAX_BOT_ITEMS];
    return Read(file, items, counts.items);
}

load_result_t ReadNodeFile() {
    std::FILE* file = IsSafeMapName(level.mapname) ? std::fopen(NodeFilePath().c_str(), "rb") : nullptr;
    if (!file) {
        return LOAD_MISSING;
    }

    // A file of another version keeps this result, so it is treated as if there were none, while
    // one too short to hold a version counts as corrupt.
    load_result_t result = LOAD_MISSING;
    if (int32_t version; !Read(file, &version)) {
        result = LOAD_CORRUPT;
    } else if (version == NODE_FILE_VERSION) {
        safe_bprintf(PRINTLVL_MEDIUM, "BOT: Loading node table...");
        result = ReadGraph(file) ? LOAD_DONE : LOAD_CORRUPT;
    }
    std::fclose(file);
    return result;
}

void BotNode_LoadNodes() {
    const load_result_t result = ReadNodeFile();
    if (result != LOAD_DONE) {
        safe_bprintf(PRINTLVL_MEDIUM, result == LOAD_CORRUPT ? "BOT: Corrupt node file, creating new one..."
                                                             : "BOT: No node file found, creating new one...");
        BotNode_InitNodes();
    }
    BotItem_BuildItemNodeTable(result == LOAD_DONE);
    safe_bprintf(PRINTLVL_MEDIUM, "done.\n");
}

// A trail that began on another graph must not be linked into this one.
void StartEmptyGraph() {
    BotNode_ForgetMap();
    for (edict_t* player : ClientsInUse()) {
        player->last_node = NO_NODE;
    }
}

bool HasGraphOfThisMap() {
    // Without the first test, an empty current_map would match an empty map name.
    return current_map[0] && TextOf(current_map) == level.mapname;
}

void UnlinkItems() {
    num_items = 0;
    items_linked = false;
}

}  // namespace

void BotNode_ForgetMap() {
    current_map[0] = '\0';
    UnlinkItems();
    BotNode_InitNodes();
    BotNode_HidePath();
}

void BotNode_LevelChanged() {
    // The records point at entities that have been replaced, so they go even when the map stays
    // the same.
    UnlinkItems();
    BotNode_RestartLearning();
    if (!HasGraphOfThisMap()) {
        StartEmptyGraph();
    }
}

void BotNode_PrepareLevel() {
    if (items_linked) {
        return;
    }
    if (HasGraphOfThisMap()) {
        BotItem_BuildItemNodeTable(true);
    } else {
        StartEmptyGraph();
        BotNode_LoadNodes();
        // Must come after StartEmptyGraph, which blanks current_map and resets items_linked; hence
        // both are set last.
        CopyText(current_map, level.mapname);
    }
    items_linked = true;
}

void BotNode_SaveNodes() {
    // A server that nobody has entered yet would replace the map's graph by an empty one.
    if (IsDeathmatch()) {
        BotNode_PrepareLevel();
    }
    BotNode_ResolveAllPaths();
    safe_bprintf(PRINTLVL_MEDIUM, "Saving node table...");
    if (WriteNodeFile()) {
        safe_bprintf(PRINTLVL_MEDIUM, "done.\n");
    } else {
        safe_bprintf(PRINTLVL_MEDIUM, "failed: couldn't write %s\n", NodeFilePath().c_str());
    }
}
