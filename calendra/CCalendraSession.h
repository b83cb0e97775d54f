#pragma once

#include "platform/ResourceDirectoryView.h"

#include <memory>
#include <string>

// What the card program's calls work on between VormaDatOpen and VormaDatClose: the data file
// read once, and the movable-date tables of the library's own resources.
class CCalendraSession {
public:
    // resources: where the movable-date tables are found (the library's own directory).
    explicit CCalendraSession(platform::ResourceDirectoryView resources);
    ~CCalendraSession();

    // Reads folder + "planr32.dat" (the name found ignoring case). False when the file cannot
    // be opened or decoded; then nothing is held, as after close().
    bool open(const std::string& folder);
    void close();
    bool isOpen() const { return data_ != nullptr; }

    // Copies the day texts of month/year into texts[0 .. days - 1], each cut to fit
    // `bufferSize` bytes with its NUL after its last whole line. Empty texts when not open.
    void generate(int month, int year, char** texts, size_t bufferSize) const;

private:
    struct OpenData;

    platform::ResourceDirectoryView resources_;
    std::unique_ptr<OpenData> data_;
};

// Copies `text` with a NUL into a buffer of `size` bytes (size >= 1). A text that does not fit
// is cut after its last whole line that does; a first line that alone does not fit is cut at
// a character boundary.
void copyDayText(const std::string& text, char* buffer, size_t size);
