/*
 * Checks map names and replaces files by way of a draft. The writer collects errors until Commit,
 * which alone moves the draft over the target; a writer destroyed before that deletes its draft.
 */
#include "core/g_files.h"

#include <algorithm>
#include <filesystem>
#include <utility>

bool IsSafeMapName(std::string_view name) {
    const auto breaks_command = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '"' || c == ';'; };
    if (name.empty() || name.size() >= MAX_QPATH || std::any_of(name.begin(), name.end(), breaks_command)) {
        return false;
    }
    // The engine drops the star that marks a new unit before it makes a path.
    if (name.starts_with('*')) {
        name.remove_prefix(1);
    }
    return !name.starts_with('/') && !name.starts_with('\\') && name.find("..") == std::string_view::npos;
}

file_writer_t::file_writer_t(std::string_view path) : path_(path), draft_path_(path) {
    draft_path_.Append(".new");
    // Differing sizes mean path_ does not hold the whole path, so nothing is opened.
    if (path_.size() == path.size()) {
        file_ = std::fopen(draft_path_.c_str(), "wb");
    }
}

file_writer_t::~file_writer_t() {
    if (file_) {
        std::fclose(file_);
        std::remove(draft_path_.c_str());
    }
}

void file_writer_t::Write(const void* data, size_t size) {
    // fwrite returns 0 for a size of 0, which must not count as a failure.
    failed_ = failed_ || !file_ || (size > 0 && std::fwrite(data, size, 1, file_) != 1);
}

bool file_writer_t::Commit() {
    if (!file_) {
        return false;
    }
    const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
    if (closed && !failed_) {
        // Unlike std::rename, this replaces an existing file on every system.
        std::error_code error;
        std::filesystem::rename(draft_path_.c_str(), path_.c_str(), error);
        if (!error) {
            return true;
        }
    }
    std::remove(draft_path_.c_str());
    return false;
}
