// Every input is a script: a line of settings, and then lines that its target gives a meaning.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Any text reads as something: what is missing is empty, or 0.
class Words {
public:
    explicit Words(std::string_view text) : rest_(text) {}

    std::string_view Next();
    int Int();
    float Real();
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

int ToInt(std::string_view word);
float ToReal(std::string_view word);

std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLines(const std::vector<std::string>& lines);

struct Script {
    explicit Script(std::string_view input);

    // The first line is a mode and then NAME=NUMBER words: "coop class=2 skill=3".
    std::string_view Mode() const { return Words(settings).Next(); }
    int Setting(std::string_view name, int otherwise = 0) const;

    std::string settings;
    std::vector<std::string> lines;
};

class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}

    int Below(size_t count) { return static_cast<int>(engine_() % count); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class Choices>
    auto& Pick(Choices& choices) {
        return choices[Below(std::size(choices))];
    }

private:
    std::mt19937 engine_;
};

void WriteBytes(const std::string& path, std::string_view bytes);

// Obeys "poke OFFSET VALUE", "cut LENGTH" and "append TEXT". A value is a 32-bit integer, a float, or ^BIT to flip.
void Damage(std::string& bytes, Words how);
void Poke(std::string& bytes, size_t offset, std::string_view value);

}  // namespace fuzz
