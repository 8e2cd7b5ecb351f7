// Words, numbers, command lines and text files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/q_shared.h"

namespace host {

std::string_view SkipBlanks(std::string_view text);

// Takes the next word, or the next text in double quotes, off the front.
std::optional<std::string_view> TakeWord(std::string_view& text);

// Takes the next command off the front: up to a newline, or a semicolon outside quotes. "//" begins a comment.
std::string_view TakeCommand(std::string_view& text);

// The whole word must be one finite number.
std::optional<float> ParseFloat(std::string_view word);
std::optional<int> ParseInt(std::string_view word);

std::string Format(const char* format, ...) DYX_PRINTF(1, 2);
std::string ToText(const vec3_t& v);

// Whether the name stays inside the folder that it is looked up in.
bool IsSafePath(std::string_view name);
std::optional<std::string> ReadFile(const std::string& path);

class CommandLine {
public:
    explicit CommandLine(std::string_view line = "");

    int Count() const { return static_cast<int>(words_.size()); }
    // Both are empty past the last word.
    const char* Word(int n) const;
    // The line as it was typed, from word n on.
    const char* From(int n) const;

private:
    std::string line_;
    std::vector<std::string> words_;
    std::vector<size_t> starts_;
};

}  // namespace host
