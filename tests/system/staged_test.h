// The staged dyxhost and module, run as a user runs them, in a folder of the test's own.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/basics.h"
#include "tests/support/room.h"

class StagedTest : public testing::Test {
protected:
    StagedTest() {
        WriteFile("dyx/maps/room.map", Room().Text());
        std::filesystem::create_symlink(DYX_STAGE_DIR "/dyx/gamemodule.so", "dyx/gamemodule.so");
    }

    // Returns the exit status.
    int Run(const std::string& arguments, const std::string& script = "") {
        WriteFile("script", script);
        const int status = std::system(("'" DYX_STAGE_DIR "/dyxhost' " + arguments + " <script >output 2>&1").c_str());
        output = FileContents("output");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
    std::string output;
};
