/*
 * Splits command text into commands and words, converts between text and numbers, and reads whole
 * files. The Take functions shorten the caller's view from the front and return views into the
 * same text, which must outlive them. CommandLine copies its line and words, so it does not depend
 * on the text it was made from.
 */
#include "host/text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace {

bool IsBlank(char c) {
    // Without the cast, bytes from 128 up would be negative where char is signed, and would count
    // as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

// Returns what lies before `length`, and drops `skip` more characters after it.
std::string_view Take(std::string_view& text, size_t length, size_t skip) {
    // substr clamps the length, so npos from a failed search takes all that is left. An unclosed
    // quote thus runs to the end of the text.
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(std::min(front.size() + skip, text.size()));
    return front;
}

}  // namespace

std::string_view SkipBlanks(std::string_view text) {
    text.remove_prefix(std::find_if_not(text.begin(), text.end(), IsBlank) - text.begin());
    return text;
}

std::optional<std::string_view> TakeWord(std::string_view& text) {
    text = SkipBlanks(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // A quoted empty text gives an empty word, not nullopt. Quotes inside a word have no effect:
    // ab"c d" gives ab"c and then d".
    if (text.front() == '"') {
        text.remove_prefix(1);
        return Take(text, text.find('"'), 1);
    }
    return Take(text, std::find_if(text.begin(), text.end(), IsBlank) - text.begin(), 0);
}

std::string_view TakeCommand(std::string_view& text) {
    size_t length = 0;
    size_t skip = 1;
    // A newline ends the command even inside an open quote.
    for (bool quoted = false; length < text.size() && text[length] != '\n'; ++length) {
        quoted ^= text[length] == '"';
        if (quoted) {
            continue;
        }
        if (text[length] == ';') {
            break;
        }
        // Only at the start or after a blank does "//" begin a comment, so a//b stays one word.
        if (text.substr(length).starts_with("//") && (length == 0 || IsBlank(text[length - 1]))) {
            // The newline itself is left in the text. "a // c\nb" gives "a" and leaves "\nb",
            // whose next command is empty; an empty result therefore does not mean that the text
            // is used up.
            skip = std::min(text.find('\n', length), text.size()) - length;
            break;
        }
    }
    std::string_view command = Take(text, length, skip);
    while (!command.empty() && IsBlank(command.back())) {
        command.remove_suffix(1);
    }
    return SkipBlanks(command);
}

std::optional<float> ParseFloat(std::string_view word) {
    const std::string text(word);
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof accepts "inf" and "nan" and turns "1e999" into infinity, all of which the last test
    // refuses.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInt(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A number out of range sets the error, while "12a" stops before the end. from_chars takes no
    // plus sign, so "+5" fails too.
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, args), 0), '\0');
    va_end(args);
    // The measuring pass has used up the arguments, so they are started again.
    va_start(args, format);
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

std::string ToText(const vec3_t& v) {
    // Adding zero turns -0 into 0.
    return Format("%g %g %g", v.x + 0.0, v.y + 0.0, v.z + 0.0);
}

bool IsSafePath(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == name.npos &&
           name.find_first_of("\\:") == name.npos;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens like a file, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

CommandLine::CommandLine(std::string_view line) : line_(line) {
    for (std::string_view rest = SkipBlanks(line); !rest.empty(); rest = SkipBlanks(rest)) {
        // `rest` is always a tail of the line, so the difference in size is the word's offset. For
        // say "a b" c the offsets are 0, 4 and 10; From(1) keeps the quotes that Word(1) lacks.
        starts_.push_back(line.size() - rest.size());
        words_.emplace_back(TakeWord(rest).value_or(""));
    }
}

const char* CommandLine::Word(int n) const {
    return n >= 0 && n < Count() ? words_[n].c_str() : "";
}

const char* CommandLine::From(int n) const {
    return n >= 0 && n < Count() ? line_.c_str() + starts_[n] : "";
}

}  // namespace host
