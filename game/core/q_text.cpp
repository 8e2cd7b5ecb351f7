/*
 * Copies and formats text into bounded buffers, and reads numbers and words out of text. CopyText
 * and FormatText do the cutting and return the length stored, which text_t adds to its own length
 * to find where the next piece goes. COM_Parse keeps its place in the caller's cursor, so repeated
 * calls walk through a text until the cursor is null.
 */
#include "core/q_text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t MAX_TOKEN_LENGTH = 127;

// Com_sprintf's longest text, before it is cut to its destination.
constexpr size_t SPRINTF_SCRATCH_SIZE = 65536;

bool IsBlank(char c) {
    // Without the cast, bytes above 0x7F would be negative where char is signed and count as
    // blanks. The terminator counts as one, which ends the word loop in COM_Parse.
    return static_cast<unsigned char>(c) <= ' ';
}

const char* SkipBlanksAndComments(const char* text) {
    for (;;) {
        while (*text && IsBlank(*text)) {
            text++;
        }
        if (text[0] != '/' || text[1] != '/') {
            return text;
        }
        text += std::strcspn(text, "\n");
    }
}

}  // namespace

size_t CopyText(char* dest, size_t size, std::string_view text) {
    // The size must be at least 1, or the subtraction wraps around.
    const size_t length = std::min(text.size(), size - 1);
    if (length > 0) {
        std::memmove(dest, text.data(), length);
    }
    dest[length] = '\0';
    return length;
}

size_t FormatText(char* dest, size_t size, const char* format, va_list args) {
    const int wanted = std::vsnprintf(dest, size, format, args);
    // vsnprintf returns the length it wanted, or a negative number on failure: wanting 20 in a
    // buffer of 8 stores 7.
    const size_t length = std::min(static_cast<size_t>(std::max(wanted, 0)), size - 1);
    dest[length] = '\0';
    return length;
}

// Formatted apart from dest first, so that dest may also be one of the arguments.
void Com_sprintf(char* dest, size_t size, const char* format, ...) {
    static char scratch[SPRINTF_SCRATCH_SIZE];
    va_list args;
    va_start(args, format);
    const size_t length = FormatText(scratch, sizeof scratch, format, args);
    va_end(args);
    CopyText(dest, size, {scratch, length});
}

text_t<1024> va(const char* format, ...) {
    text_t<1024> text;
    va_list args;
    va_start(args, format);
    text.AppendList(format, args);
    va_end(args);
    return text;
}

text_t<32> vtos(const vec3_t& v) {
    text_t<32> text;
    text.Appendf("(%i %i %i)", Truncate(v.x), Truncate(v.y), Truncate(v.z));
    return text;
}

int Q_stricmp(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; i++) {
        const int difference = static_cast<unsigned char>(ToLower(a[i])) - static_cast<unsigned char>(ToLower(b[i]));
        if (difference != 0) {
            return difference;
        }
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int ParseInt(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // A double takes long digit runs without integer overflow, and Truncate then clamps:
    // 99999999999 gives 2147483647.
    double value = 0;
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++) {
        value = value * 10 + (text[i] - '0');
    }
    return Truncate(negative ? -value : value);
}

text_t<128> COM_Parse(const char** cursor) {
    if (!*cursor) {
        return {};
    }
    const char* start = SkipBlanksAndComments(*cursor);
    if (!*start) {
        *cursor = nullptr;
        // Callers should test the cursor, not the text: an empty quoted string also returns empty,
        // but leaves the cursor set.
        return {};
    }

    if (*start == '"') {
        const std::string_view quoted(start + 1, std::strcspn(start + 1, "\""));
        const char* end = quoted.data() + quoted.size();
        *cursor = *end ? end + 1 : end;
        return text_t<128>(quoted);
    }

    const char* end = start;
    while (!IsBlank(*end)) {
        end++;
    }
    *cursor = end;
    const std::string_view word(start, end);
    // An unquoted word above 127 characters becomes empty, whereas a quoted one is cut.
    return text_t<128>(word.size() <= MAX_TOKEN_LENGTH ? word : "");
}
