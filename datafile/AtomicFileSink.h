#pragma once

// An archive's bytes going into a file that is replaced only when the save completes.

#include "ByteStreams.h"
#include "platform/AtomicFile.h"

class AtomicFileSink : public ByteSink {
public:
    explicit AtomicFileSink(platform::AtomicFile& file) : file_(file) { }
    // Throws FileError when the file takes fewer bytes than given (a full disk, a failing device).
    void write(const uint8_t* data, size_t size) override;

private:
    platform::AtomicFile& file_;
};
