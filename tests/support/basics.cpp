#include "tests/support/basics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/text.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : previous_(fs::current_path()), path_(testing::TempDir() + "dyx-test-XXXXXX") {
    if (!mkdtemp(path_.data())) {
        throw std::runtime_error("cannot make " + path_);
    }
    fs::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string FileContents(const std::string& path) {
    return host::ReadFile(path).value_or("");
}

bool FileExists(const std::string& path) {
    return fs::exists(path);
}

void Recorder::OnPrint(const host::Print& print) {
    prints.push_back(print);
}

void Recorder::OnSound(const host::Sound& sound) {
    sounds.push_back(sound);
}

void Recorder::OnMessage(const host::Message& message) {
    messages.push_back(message);
}

void Recorder::OnCommand(std::string_view text) {
    commands += text;
}

std::string Recorder::TextTo(int slot) const {
    std::string text;
    for (const host::Print& print : prints) {
        if (print.slot == slot && !print.centered) {
            text += print.text;
        }
    }
    return text;
}

testing::AssertionResult Near(const vec3_t& actual, const vec3_t& expected, float tolerance) {
    const vec3_t off = actual - expected;
    const bool near = std::abs(off.x) <= tolerance && std::abs(off.y) <= tolerance && std::abs(off.z) <= tolerance;
    return testing::AssertionResult(near) << "(" << host::ToText(actual) << ") is " << (near ? "" : "not ") << "within "
                                          << tolerance << " of (" << host::ToText(expected) << ")";
}

void PrintTo(const vec3_t& v, std::ostream* out) {
    *out << '(' << host::ToText(v) << ')';
}
