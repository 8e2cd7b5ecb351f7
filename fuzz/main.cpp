// The fuzzer: dyx_fuzz --target=NAME [LIBFUZZER_ARGUMENT...]. It plays in the working directory, and begins by writing
// its first inputs into the folder "seeds" there.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "fuzz/grammar.h"
#include "fuzz/targets.h"
#include "host/text.h"

// Provided by libFuzzer: changes the bytes in place and returns their new count, at most max_size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace fuzz {
namespace {

// Set by LLVMFuzzerInitialize before the other callbacks use it.
const Target* target;

std::string Expand(std::string_view pattern, Dice& dice) {
    // Built at the first call and kept, since reading the file and walking the tables for each
    // mutation would be slow.
    static const Grammar grammar;
    return grammar.Expand(pattern, dice);
}

// A target's lines come from the rule that bears its name, so a new target needs such a rule.
std::string NewLine(Dice& dice) {
    return Expand('<' + std::string(target->name) + '>', dice);
}

// Returns patterns that are still to be expanded: bare settings for all targets, one small map per
// entity class for "map" and "save", and the game's own maps for "map".
std::vector<std::string> SeedPatterns() {
    std::vector<std::string> patterns(20, "<settings>\n");
    if (target->name == "map" || target->name == "save") {
        const Grammar grammar;
        for (const std::string& name : grammar.Choices("class")) {
            const bool is_brush = name.starts_with("func_") || name.starts_with("trigger_");
            patterns.push_back("single seed=<0..9999>\n{ \"classname\" \"" + name + "\" " +
                               (is_brush ? "<brush>" : "<placed>") + " \"targetname\" \"a\" }\n<opener>\n");
        }
    }
    if (target->name == "map") {
        for (const std::string name : {"dyx0", "dyx1", "dyxdm1", "dyxctf1"}) {
            std::string text = host::ReadFile(DYX_DATA_DIR "/maps/" + name + ".map").value();
            // Expand would take a '<' in the map's text for the start of a reference.
            std::erase(text, '<');
            patterns.push_back("<settings>\n" + text);
        }
    }
    return patterns;
}

void WriteSeeds() {
    // The fixed seed gives the same files in every run, as long as rules and patterns stay the
    // same.
    Dice dice(1);
    int count = 0;
    for (const std::string& pattern : SeedPatterns()) {
        std::string seed = Expand(pattern, dice);
        // Bare settings have no lines yet and get six of the target's own.
        for (int lines = pattern == "<settings>\n" ? 6 : 0; lines > 0; lines--) {
            seed += NewLine(dice) + '\n';
        }
        WriteBytes("seeds/" + std::to_string(count++), seed);
    }
}

void MutateBytes(std::string& line) {
    const size_t size = line.size();
    // Gives the mutator 32 bytes to grow into; the second resize cuts the line to the length it
    // returns. A newline among the new bytes splits the line when the script is next read.
    line.resize(size + 32);
    line.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(line.data()), size, line.size()));
}

// Mostly whole lines and keys come and go, since nearly every change of a byte ends in the parser.
void Mutate(Script& script, Dice& dice) {
    std::vector<std::string>& lines = script.lines;
    // Out of 100 rolls, 7 replace the settings, 43 insert lines, 15 erase one, 5 change bytes, and
    // 30 add a key or replace a line.
    const int roll = dice.Below(100);
    if (roll < 7) {
        script.settings = Expand("<settings>", dice);
        return;
    }
    // An empty script must end up here, as the choices below need a line to pick.
    if (roll < 50 || lines.empty()) {
        for (int count = dice.OneIn(3) ? 6 : 1; count > 0; count--) {
            const int place = dice.Below(lines.size() + 1);
            lines.insert(lines.begin() + place, NewLine(dice));
        }
        return;
    }
    const auto line = lines.begin() + dice.Below(lines.size());
    if (roll < 65) {
        lines.erase(line);
    } else if (roll < 70) {
        MutateBytes(*line);
    } else if (const size_t brace = line->find('}', dice.Below(line->size() + 1)); brace != std::string::npos) {
        // The search for the '}' starts at a random place, so with several of them on a line the
        // key does not always land before the first. If none follows, the line is replaced.
        line->insert(brace, Expand("<key> ", dice));
    } else {
        *line = NewLine(dice);
    }
}

// Cuts off whatever exceeds max_size and returns the number of bytes written, without a
// terminating null.
size_t Store(const Script& script, uint8_t* data, size_t max_size) {
    return (script.settings + '\n' + JoinLines(script.lines)).copy(reinterpret_cast<char*>(data), max_size);
}

Script ScriptOf(const uint8_t* data, size_t size) {
    return Script({reinterpret_cast<const char*>(data), size});
}

}  // namespace

// Every input makes a whole engine, so the allocator's bookkeeping would take most of the time.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1:malloc_context_size=6:"
           "clear_shadow_mmap_threshold=100000000";
}

// Seeds are written only once the target is set, because their patterns depend on it. The argument
// has to match as a whole.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const Target& candidate : TARGETS) {
        if (std::count(*argv, *argv + *argc, "--target=" + std::string(candidate.name))) {
            target = &candidate;
            WriteSeeds();
            return 0;
        }
    }
    std::fputs("dyx_fuzz: no such target\n", stderr);
    std::exit(EXIT_FAILURE);
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    Script script = ScriptOf(data, size);
    // All choices follow from libFuzzer's seed, so the same input and seed give the same result.
    Dice dice(seed);
    Mutate(script, dice);
    return Store(script, data, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const std::string finding = target->play(ScriptOf(data, size)); !finding.empty()) {
        std::fprintf(stderr, "finding: %s\n", finding.c_str());
        // The abort makes libFuzzer treat the finding as a crash and keep the input.
        std::abort();
    }
    return 0;
}

}  // namespace fuzz
