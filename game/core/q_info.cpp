/*
 * Looks up, removes and replaces pairs in a backslash-separated string held in a fixed buffer.
 * Lookup and removal share one scan, which gives a pair's offsets along with its value. Setting a
 * value checks the words, builds the result apart from the caller's buffer with the new pair at
 * the end, and writes it back only when it fits.
 */
#include "core/q_info.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/g_print.h"

namespace {

constexpr size_t MAX_INFO_WORD = 64;

// The range runs from the pair's first character up to the next pair's backslash. The value is a
// view into the searched string and is good only until that string changes.
struct info_pair_t {
    size_t begin, end;
    std::string_view value;
};

bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

std::optional<info_pair_t> FindPair(std::string_view info, std::string_view key) {
    for (size_t begin = 0; begin < info.size();) {
        const size_t key_begin = info[begin] == '\\' ? begin + 1 : begin;
        const size_t key_end = info.find('\\', key_begin);
        if (key_end == std::string_view::npos) {
            break;
        }
        const size_t end = std::min(info.find('\\', key_end + 1), info.size());
        if (info.substr(key_begin, key_end - key_begin) == key) {
            return info_pair_t{begin, end, info.substr(key_end + 1, end - key_end - 1)};
        }
        // In \a\1\b\2 the first pair covers 0 to 4, and the next search starts on the backslash at
        // 4.
        begin = end;
    }
    return std::nullopt;
}

const char* RefusalOf(std::string_view key, std::string_view value) {
    if (Contains(key, '\\') || Contains(value, '\\')) {
        return "Can't use keys or values with a \\\n";
    }
    if (Contains(key, ';')) {
        return "Can't use keys or values with a semicolon\n";
    }
    if (Contains(key, '"') || Contains(value, '"')) {
        return "Can't use keys or values with a \"\n";
    }
    if (key.size() >= MAX_INFO_WORD || value.size() >= MAX_INFO_WORD) {
        return "Keys and values must be < 64 characters.\n";
    }
    return nullptr;
}

// A character that turns into a separator once its top bit is gone would smuggle in a pair of its own.
void AppendPrintable(info_text_t& info, std::string_view word) {
    for (const char original : word) {
        // Byte 0xC1 becomes a plain A, while 0xDC would become a backslash and is dropped.
        const char c = static_cast<char>(original & 0x7f);
        const bool disguised = c != original && Contains("\\\";", c);
        if (c >= ' ' && c <= '~' && !disguised) {
            info.Append({&c, 1});
        }
    }
}

}  // namespace

info_text_t Info_ValueForKey(std::string_view info, std::string_view key) {
    const auto pair = FindPair(info, key);
    return info_text_t(pair ? pair->value : "");
}

bool Info_Validate(std::string_view info) {
    return !Contains(info, '"') && !Contains(info, ';');
}

void Info_RemoveKey(char* info, std::string_view key) {
    if (const auto pair = FindPair(info, key)) {
        // The ranges overlap, hence memmove; the extra one carries the terminator along.
        std::memmove(info + pair->begin, info + pair->end, std::strlen(info + pair->end) + 1);
    }
}

void Info_SetValueForKey(char* info, std::string_view key, std::string_view value) {
    if (const char* refusal = RefusalOf(key, value)) {
        Com_Printf("%s", refusal);
        return;
    }

    // Work on a copy: a refusal leaves the old pair in place, and the value may point into the string itself.
    char rest[MAX_INFO_STRING];
    CopyText(rest, info);
    Info_RemoveKey(rest, key);
    info_text_t changed(rest);

    if (!value.empty()) {
        // The 2 counts the separators, and >= leaves room for the terminator. Characters dropped
        // later only make the result shorter.
        if (changed.size() + key.size() + value.size() + 2 >= MAX_INFO_STRING) {
            Com_Printf("Info string length exceeded\n");
            return;
        }
        for (const std::string_view word : {key, value}) {
            changed.Append("\\");
            AppendPrintable(changed, word);
        }
    }
    CopyText(info, MAX_INFO_STRING, changed);
}
