// Bounded text: building, comparing and parsing. What does not fit is cut.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string_view>

#include "core/q_shared.h"

// Both always terminate dest and return the length that they stored.
size_t CopyText(char* dest, size_t size, std::string_view text);
size_t FormatText(char* dest, size_t size, const char* format, va_list args) DYX_PRINTF(3, 0);

template <size_t N>
void CopyText(char (&dest)[N], std::string_view text) {
    CopyText(dest, N, text);
}

void Com_sprintf(char* dest, size_t size, const char* format, ...) DYX_PRINTF(3, 4);

// A text of at most N - 1 characters that lives on the stack.
template <size_t N>
class text_t {
public:
    text_t() { chars_[0] = '\0'; }
    explicit text_t(std::string_view text) : length_(CopyText(chars_, N, text)) {}

    const char* c_str() const { return chars_; }
    std::string_view view() const { return {chars_, length_}; }
    operator std::string_view() const { return view(); }
    size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }

    void Append(std::string_view text) { length_ += CopyText(chars_ + length_, N - length_, text); }

    DYX_PRINTF(2, 3) void Appendf(const char* format, ...) {
        va_list args;
        va_start(args, format);
        AppendList(format, args);
        va_end(args);
    }

    DYX_PRINTF(2, 0) void AppendList(const char* format, va_list args) {
        length_ += FormatText(chars_ + length_, N - length_, format, args);
    }

    // Appends the whole piece if the text then stays within max_length, and otherwise nothing.
    bool TryAppend(std::string_view piece, size_t max_length = N - 1) {
        const size_t length = length_ + piece.size();
        if (length > max_length || length >= N) {
            return false;
        }
        Append(piece);
        return true;
    }

    void CutTo(size_t length) {
        if (length < length_) {
            length_ = length;
            chars_[length_] = '\0';
        }
    }

private:
    char chars_[N];
    size_t length_ = 0;
};

using layout_t = text_t<MAX_LAYOUT>;

// These return their text by value: `gi.dprintf("%s", vtos(origin).c_str())`.
text_t<1024> va(const char* format, ...) DYX_PRINTF(1, 2);
text_t<32> vtos(const vec3_t& v);

// Map keys that are absent are null; this reads them as empty.
constexpr std::string_view TextOf(const char* text) {
    return text ? text : "";
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Orders two texts without regard to case; 0 when they are equal.
int Q_stricmp(std::string_view a, std::string_view b);

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Q_stricmp(a, b) == 0;
}

// The number that the text begins with, or 0. One that is too large becomes the largest int.
int ParseInt(std::string_view text);

// Returns the next word or quoted string and moves the cursor past it; at the end of the text the cursor becomes null.
text_t<128> COM_Parse(const char** cursor);
