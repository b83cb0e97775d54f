/*
 * Builds the file in one growing string. Each field call first adds a comma unless it opens the
 * record. endRecord clears that state, so the next field starts without a comma.
 */
#include "CCsvWriter.h"

CCsvWriter::CCsvWriter() : bytes_("\xEF\xBB\xBF")
{
}

void CCsvWriter::quoted(std::string_view text)
{
    separate();
    bytes_ += '"';
    for (const char c : text) {
        // A quote is written twice, so a"b becomes "a""b".
        if (c == '"') bytes_ += '"';
        bytes_ += c;
    }
    bytes_ += '"';
}

void CCsvWriter::plain(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") != std::string_view::npos) {
        quoted(text);
        return;
    }
    separate();
    bytes_ += text;
}

void CCsvWriter::endRecord()
{
    bytes_ += "\r\n";
    recordStarted_ = false;
}

void CCsvWriter::separate()
{
    if (recordStarted_) bytes_ += ',';
    recordStarted_ = true;
}
