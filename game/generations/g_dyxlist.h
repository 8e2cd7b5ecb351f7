// Reads the text files that list maps and songs.
#pragma once

#include <cstdio>
#include <optional>

#include "core/q_text.h"

using list_word_t = text_t<MAX_QPATH>;

class list_file_t {
public:
    explicit list_file_t(const char* path) : file_(std::fopen(path, "r")) {}
    list_file_t(const list_file_t&) = delete;
    list_file_t& operator=(const list_file_t&) = delete;
    ~list_file_t() { Close(); }

    bool IsOpen() const { return file_ != nullptr; }

    // The first word of the line's next token. Quotes keep a token with blanks together.
    std::optional<list_word_t> NextOnLine();

    // The same, from whichever line has the next token.
    std::optional<list_word_t> Next();

    // Skips the rest of the line. False at the end of the file.
    bool NextLine();

    // False when closing failed.
    bool Close();

private:
    std::FILE* file_;
};
