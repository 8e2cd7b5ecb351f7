// A record in a save file: its image, with each pointer of a field table turned into a number, and then its texts.
#pragma once

#include <cstdio>
#include <span>

#include "core/g_fields.h"
#include "core/g_files.h"

// The image is a copy of the record, and is changed.
void WriteImage(file_writer_t& file, std::span<const field_t> table, std::span<std::byte> image);

template <class Record>
void WriteRecord(file_writer_t& file, std::span<const field_t> table, Record copy) {
    WriteImage(file, table, std::as_writable_bytes(std::span(&copy, 1)));
}

// A save file is outside input. Whatever is wrong with it closes the file and ends the game.
class save_reader_t {
public:
    explicit save_reader_t(const char* path);

    void Close();

    [[noreturn]] void Fail(const char* message);
    [[noreturn]] void FailDamaged(const char* what);

    bool TryRead(void* data, size_t size);

    // Pointers that the table does not name hold whatever the file says: the caller clears them.
    template <class Record>
    Record ReadRecord(std::span<const field_t> table) {
        Record record;
        ReadImage(table, std::as_writable_bytes(std::span(&record, 1)));
        return record;
    }

private:
    void Read(void* data, size_t size);
    void ReadImage(std::span<const field_t> table, std::span<std::byte> image);
    const void* ReadField(const field_t& field, intptr_t number);
    const char* ReadText(const field_t& field, intptr_t size);

    template <class T>
    const T* Element(const field_t& field, const T* array, int count, intptr_t index);

    const char* path_;
    std::FILE* file_;
};
