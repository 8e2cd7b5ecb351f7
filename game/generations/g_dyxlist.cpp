/*
 * Splits a text file into words, one character at a time, while the caller keeps control of the
 * line ends. NextOnLine stops in front of a newline and leaves it unread, NextLine moves past it,
 * and Next joins the two to search across lines.
 */
#include "generations/g_dyxlist.h"

#include <algorithm>
#include <utility>

namespace {

// A list may have been written on a system that ends its lines with a carriage return.
constexpr std::string_view BLANKS = " \t\r";

bool IsBlank(int c) {
    return c != EOF && BLANKS.find(static_cast<char>(c)) != std::string_view::npos;
}

// Text of blanks alone gives an empty word: the search returns npos, which the minimum cuts to the
// text's length.
std::string_view FirstWord(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_first_of(BLANKS));
}

}  // namespace

std::optional<list_word_t> list_file_t::NextOnLine() {
    int c = std::fgetc(file_);
    while (IsBlank(c)) {
        c = std::fgetc(file_);
    }

    std::optional<list_word_t> token;
    bool quoted = false;
    // A newline ends the token even within quotes, so a missing quote cannot swallow the next
    // line.
    for (; c != EOF && c != '\n' && (quoted || !IsBlank(c)); c = std::fgetc(file_)) {
        if (!token) {
            token.emplace();
        }
        const char character = static_cast<char>(c);
        if (character == '"') {
            quoted = !quoted;
        } else {
            token->Append({&character, 1});
        }
    }
    // Leaves the newline for the next call, which then reports that the line has no more tokens.
    // Pushing back EOF has no effect.
    std::ungetc(c, file_);

    // A quoted "two words" gives two. An empty pair of quotes gives an empty word, which is not
    // the same as no word.
    if (token) {
        token = list_word_t(FirstWord(*token));
    }
    return token;
}

std::optional<list_word_t> list_file_t::Next() {
    auto word = NextOnLine();
    while (!word && NextLine()) {
        word = NextOnLine();
    }
    return word;
}

bool list_file_t::NextLine() {
    int c = std::fgetc(file_);
    while (c != EOF && c != '\n') {
        c = std::fgetc(file_);
    }
    return c != EOF;
}

bool list_file_t::Close() {
    // Clears the pointer, so that the destructor does not close the file again after an explicit
    // call.
    return !file_ || std::fclose(std::exchange(file_, nullptr)) == 0;
}
