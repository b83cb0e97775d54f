#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How reading one record ended. Anything but Complete means the record is not to be trusted.
enum class CsvRecordStatus {
    Complete,
    TooLong,           // more than CCsvReader::kMaxRecordBytes of field text: kept cut short
    TooManyFields,     // more than CCsvReader::kMaxFields fields: the rest were dropped
    UnterminatedQuote, // a quoted field ran to the end of the text
};

struct CsvRecord {
    std::vector<std::string> fields;
    size_t firstLine = 0; // line of the text the record starts on, from 1
    CsvRecordStatus status = CsvRecordStatus::Complete;
};

// Reads RFC 4180 records from UTF-8 text: fields split at the separator, a quoted field may hold
// separators and line breaks, a doubled quote in it is one quote. The older form that wrote
// quotes inside a quoted field undoubled is read too: a single quote closes the field only when
// the separator or a line end follows it (blanks between allowed). Blanks around an unquoted field
// are cut. Where the two forms read differently, a quote doubled before a separator or a line
// end, the RFC reading wins: that is what our own export writes. Every record costs time in proportion to its length
// and memory bounded by the limits below, whatever the text holds.
class CCsvReader {
public:
    static constexpr size_t kMaxRecordBytes = 64 * 1024;
    static constexpr size_t kMaxFields = 1024;

    // The separator is the one of comma, semicolon and tab that the first line holds most of
    // (outside quotes); comma when there is none.
    explicit CCsvReader(std::string_view text);
    CCsvReader(std::string_view text, char separator);

    static char detectSeparator(std::string_view text);

    char separator() const { return separator_; }
    // How far into the text reading has come, in bytes.
    size_t position() const { return pos_; }
    // The next record into `record`; false at the end of the text.
    bool next(CsvRecord& record);

private:
    // One field from the current position into `field`; leaves the position on the separator, a
    // line end or the end of the text.
    void readField(std::string& field, CsvRecord& record);
    void readQuoted(std::string& field, CsvRecord& record);
    // The text up to the next separator or line end, blanks at its end cut.
    std::string_view unquotedText();
    bool closesQuote(size_t afterQuote) const;
    void appendLimited(std::string& field, std::string_view part, CsvRecord& record);
    bool atFieldEnd(size_t pos) const;
    bool isBlank(char c) const;
    void skipBlanks();
    void skipLineEnd();

    std::string_view text_;
    char separator_;
    size_t pos_ = 0;
    size_t line_ = 1;
    size_t recordBytes_ = 0; // field text stored for the current record, at most kMaxRecordBytes
};
