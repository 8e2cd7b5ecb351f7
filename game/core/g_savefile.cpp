/*
 * Writes a record as a byte image followed by its texts, and reads it back. In the image each
 * saved pointer becomes a number: a size for a text, an index for an array element, an id for a
 * function or move. The reader takes the image, then goes through the fields in the same order and
 * reads each text as it meets its size, so both sides must use the same table. A short file or a
 * number out of range closes the file and raises an error.
 */
#include "core/g_savefile.h"

#include <cstring>

#include "player/g_itemlist.h"

namespace {

// Far more than any text of a map or the game.
constexpr intptr_t MAX_SAVED_TEXT = 4096;
// A field table may have no more than 16 saved F_LSTRING members, since WriteImage gathers their
// pointers in an array of this size.
constexpr size_t MAX_TEXTS_OF_RECORD = 16;

bool IsSavedPointer(const field_t& field) {
    // The offset of such a field counts from st and not from the record, so using it on the image
    // would touch unrelated bytes.
    if (field.flags & FIELDFLAG_SPAWNTEMP) {
        return false;
    }
    return field.type != F_INT && field.type != F_FLOAT && field.type != F_VECTOR && field.type != F_ANGLEHACK &&
           field.type != F_IGNORE;
}

template <class T>
T Load(std::span<const std::byte> image, const field_t& field) {
    T value;
    // Copies the size of a pointer whatever T is, so T has to be a pointer or intptr_t.
    std::memcpy(&value, &image[field.ofs], sizeof(intptr_t));
    return value;
}

template <class T>
void Store(std::span<std::byte> image, const field_t& field, T value) {
    std::memcpy(&image[field.ofs], &value, sizeof(intptr_t));
}

template <class T>
intptr_t IndexIn(const T* array, const void* element) {
    return element ? static_cast<const T*>(element) - array : -1;
}

intptr_t SizeOfText(const void* text) {
    // The closing zero is counted, so an empty text has size 1 and stays distinct from null, which
    // has 0.
    return text ? static_cast<intptr_t>(std::strlen(static_cast<const char*>(text))) + 1 : 0;
}

// The number that stands for a pointer in the image.
intptr_t WriteField1(const field_t& field, const void* pointer) {
    switch (field.type) {
    case F_LSTRING:
    case F_GSTRING:
        return SizeOfText(pointer);
    case F_EDICT:
        return IndexIn(g_edicts, pointer);
    case F_ITEM:
        return IndexIn(itemlist, pointer);
    case F_CLIENT:
        return IndexIn(game.clients, pointer);
    case F_FUNCTION:
    case F_MMOVE:
        return static_cast<intptr_t>(SavedIdOf(pointer, field.kind));
    default:
        gi.error("WriteEdict: unknown field type");
    }
}

}  // namespace

void WriteImage(file_writer_t& file, std::span<const field_t> table, std::span<std::byte> image) {
    const void* texts[MAX_TEXTS_OF_RECORD];
    size_t num_texts = 0;
    for (const field_t& field : table) {
        if (!IsSavedPointer(field)) {
            continue;
        }
        // The pointer is fetched before Store overwrites it with its number, and kept for later,
        // because the texts follow the complete image.
        const auto* pointer = Load<const void*>(image, field);
        Store(image, field, WriteField1(field, pointer));
        if (field.type == F_LSTRING && pointer) {
            texts[num_texts++] = pointer;
        }
    }

    file.Write(image.data(), image.size());
    for (const void* text : std::span(texts, num_texts)) {
        file.Write(text, static_cast<size_t>(SizeOfText(text)));
    }
}

save_reader_t::save_reader_t(const char* path) : path_(path), file_(std::fopen(path, "rb")) {
    if (!file_) {
        gi.error("Couldn't open %s", path);
    }
}

void save_reader_t::Close() {
    std::fclose(file_);
}

void save_reader_t::Fail(const char* message) {
    // gi.error does not come back here, so the file has to be closed first.
    Close();
    gi.error("%s", message);
}

void save_reader_t::FailDamaged(const char* what) {
    Fail(va("%s is damaged: bad %s", path_, what).c_str());
}

bool save_reader_t::TryRead(void* data, size_t size) {
    // Asking for one item of the full size makes a partial read count as a failure.
    return std::fread(data, size, 1, file_) == 1;
}

void save_reader_t::Read(void* data, size_t size) {
    if (!TryRead(data, size)) {
        Fail(va("%s is damaged: it ends too soon", path_).c_str());
    }
}

void save_reader_t::ReadImage(std::span<const field_t> table, std::span<std::byte> image) {
    Read(image.data(), image.size());
    for (const field_t& field : table) {
        if (IsSavedPointer(field)) {
            Store(image, field, ReadField(field, Load<intptr_t>(image, field)));
        }
    }
}

const char* save_reader_t::ReadText(const field_t& field, intptr_t size) {
    if (size == 0) {
        return nullptr;
    }
    if (size < 0 || size > MAX_SAVED_TEXT) {
        FailDamaged(field.name);
    }
    char* text = static_cast<char*>(gi.TagMalloc(static_cast<int>(size), MEMTAG_LEVEL));
    Read(text, static_cast<size_t>(size));
    // Ends the text even if its last byte in the file was not zero, so that string functions stay
    // inside the allocation.
    text[size - 1] = '\0';
    return text;
}

template <class T>
const T* save_reader_t::Element(const field_t& field, const T* array, int count, intptr_t index) {
    // With a count of 64, -1 gives null, 0 to 63 give an element, and 64 is refused.
    if (index < -1 || index >= count) {
        FailDamaged(field.name);
    }
    return index == -1 ? nullptr : array + index;
}

const void* save_reader_t::ReadField(const field_t& field, intptr_t number) {
    switch (field.type) {
    case F_LSTRING:
        return ReadText(field, number);
    case F_EDICT:
        return Element(field, g_edicts, game.maxentities, number);
    case F_ITEM:
        // The first row is empty: the game never points at it, and its callbacks are null.
        if (number == ITEM_NONE) {
            FailDamaged(field.name);
        }
        return Element(field, itemlist, ITEM_COUNT, number);
    case F_CLIENT:
        return Element(field, game.clients, game.maxclients, number);
    case F_FUNCTION:
    case F_MMOVE: {
        const void* target = SavedTargetOf(static_cast<uint32_t>(number), field.kind);
        // Number 0 stands for null and passes. An id must be found under this field's own kind, so
        // a target registered only for another role is refused too.
        if (!target && number != 0) {
            FailDamaged(field.name);
        }
        return target;
    }
    default:
        Fail("ReadEdict: unknown field type");
    }
}
