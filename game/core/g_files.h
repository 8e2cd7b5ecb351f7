// Names that may go into paths and commands, and files that are replaced whole or not at all.
#pragma once

#include <cstdio>
#include <string_view>

#include "core/q_text.h"

// False for a name that is empty or too long, or that could end a console command or lead out of the game's folder.
bool IsSafeMapName(std::string_view name);

// Writes beside the target and renames at the end, so that a failure leaves the earlier file whole. gi.error runs no
// destructors: call it only after Commit.
class file_writer_t {
public:
    explicit file_writer_t(std::string_view path);
    file_writer_t(const file_writer_t&) = delete;
    file_writer_t& operator=(const file_writer_t&) = delete;
    ~file_writer_t();

    bool IsOpen() const { return file_ != nullptr; }

    // A failure is remembered and reported by Commit.
    void Write(const void* data, size_t size);
    void WriteText(std::string_view text) { Write(text.data(), text.size()); }

    // Closes the file. True when all of it is now in place.
    [[nodiscard]] bool Commit();

private:
    text_t<1024> path_;
    text_t<1040> draft_path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};
