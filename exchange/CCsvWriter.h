#pragma once

#include <string>
#include <string_view>

// Writes comma-separated text that spreadsheets and other programs read back as written: UTF-8
// with a byte-order mark, CR LF after every record, RFC 4180 quoting (a quote inside a quoted
// field doubled; separators and line breaks stay inside the quotes).
class CCsvWriter {
public:
    CCsvWriter();

    // A field between quotes, whatever it holds.
    void quoted(std::string_view text);
    // A field as it is, or quoted when it holds a comma, a quote or a line break.
    void plain(std::string_view text);
    void endRecord();

    const std::string& bytes() const { return bytes_; }

private:
    void separate();

    std::string bytes_;
    bool recordStarted_ = false;
};
