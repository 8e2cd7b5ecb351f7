/*
 * Reads scripts and turns their words into numbers and damage. TakeUntil is the base of it all: it
 * cuts a piece off the front of a view, and words, lines and the settings are all split with it.
 * Parsing does not fail on odd text, and Poke and Damage wrap their offsets and lengths to fit the
 * data.
 */
#include "fuzz/script.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {

std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Drops the separator too, unless the text ended without one. Two spaces in a row therefore
    // give an empty word between them.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

int ToInt(std::string_view word) {
    // Base 0 also takes "0x10" as 16 and "010" as 8. Reading 64 bits first lets 4294967295 become
    // -1.
    return static_cast<int>(std::strtoll(std::string(word).c_str(), nullptr, 0));
}

float ToReal(std::string_view word) {
    return std::strtof(std::string(word).c_str(), nullptr);
}

std::string_view Words::Next() {
    return TakeUntil(rest_, ' ');
}

int Words::Int() {
    return ToInt(Next());
}

float Words::Real() {
    return ToReal(Next());
}

// Empty lines are kept, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        lines.emplace_back(TakeUntil(text, '\n'));
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// settings must stay declared before lines, because TakeUntil moves input on to the rest.
Script::Script(std::string_view input) : settings(TakeUntil(input, '\n')), lines(SplitLines(input)) {}

int Script::Setting(std::string_view name, int otherwise) const {
    // The leading space keeps "class" from matching inside "subclass=". In "coop class=2 skill=3"
    // the key ends before the 2, where ToInt reads up to the space.
    const std::string key = ' ' + std::string(name) + '=';
    const size_t found = settings.find(key);
    return found == std::string::npos ? otherwise : ToInt(settings.substr(found + key.size()));
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void Poke(std::string& bytes, size_t offset, std::string_view value) {
    uint32_t word = 0;
    if (bytes.size() < sizeof word) {
        return;
    }
    // Wraps so that all four bytes fit: in 10 bytes, offset 6 is the last and 7 becomes 0.
    char* place = &bytes[offset % (bytes.size() - sizeof word + 1)];
    std::memcpy(&word, place, sizeof word);
    if (value.starts_with('^')) {
        word ^= 1u << (ToInt(value.substr(1)) & 31);
    } else if (value.find_first_of(".en") != value.npos) {
        word = std::bit_cast<uint32_t>(ToReal(value));
    } else {
        word = ToInt(value);
    }
    std::memcpy(place, &word, sizeof word);
}

void Damage(std::string& bytes, Words how) {
    const std::string_view verb = how.Next();
    if (verb == "poke") {
        const unsigned offset = how.Int();
        Poke(bytes, offset, how.Next());
    } else if (verb == "cut") {
        // The new length runs from 0 to the present size and so never grows: for 10 bytes, "cut
        // 12" leaves 1.
        bytes.resize(static_cast<unsigned>(how.Int()) % (bytes.size() + 1));
    } else if (verb == "append") {
        bytes += how.Rest();
    }
}

}  // namespace fuzz
