// What every test needs: a folder to work in, a record of the engine's output, and a way to compare vectors.
#pragma once

#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "host/events.h"

// The working directory is a new, empty folder while this lives.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    std::string previous_, path_;
};

// Makes the folders on the way.
void WriteFile(const std::string& path, std::string_view bytes);
// Empty for a file that does not exist.
std::string FileContents(const std::string& path);
bool FileExists(const std::string& path);

struct Recorder : host::Listener {
    std::vector<host::Print> prints;
    std::vector<host::Sound> sounds;
    std::vector<host::Message> messages;
    std::string commands;

    void OnPrint(const host::Print& print) override;
    void OnSound(const host::Sound& sound) override;
    void OnMessage(const host::Message& message) override;
    void OnCommand(std::string_view text) override;

    // The ordinary prints to one slot, joined; slot 0 is the console.
    std::string TextTo(int slot) const;
};

// EXPECT_TRUE(Near(door->s.origin, {0, 0, 120}));
testing::AssertionResult Near(const vec3_t& actual, const vec3_t& expected, float tolerance = 0.1f);

void PrintTo(const vec3_t& v, std::ostream* out);
