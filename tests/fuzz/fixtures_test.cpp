// Replays the inputs that once broke the game, and a plain one where none has. Most faults need the sanitizers to show.
#include <filesystem>

#include "fuzz/targets.h"
#include "tests/support/basics.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    const fuzz::Target* target;
    fs::path path;
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> fixtures;
    for (const fuzz::Target& target : fuzz::TARGETS) {
        std::error_code no_findings;
        for (const auto& file :
             fs::directory_iterator(fs::path(DYX_FUZZ_DIR) / "fixtures" / target.name, no_findings)) {
            fixtures.push_back({&target, file.path()});
        }
    }
    return fixtures;
}

class Findings : public testing::TestWithParam<Fixture> {
    TemporaryFolder folder_;
};

TEST_P(Findings, StayMended) {
    const auto& [target, path] = GetParam();
    EXPECT_EQ(target->play(fuzz::Script(FileContents(path))), "");
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Findings, testing::ValuesIn(Fixtures()), [](const auto& test) {
    return std::string(test.param.target->name) + '_' + test.param.path.stem().string();
});

}  // namespace
