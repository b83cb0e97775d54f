/*
 * Splits decoded text into CSV records one at a time. next calls readField, which picks readQuoted
 * or unquotedText, until a field ends on something other than the separator, and then consumes the
 * line end. Every piece of field text passes through appendLimited, which advances line_ and caps
 * the stored bytes per record. pos_, line_ and recordBytes_ are the state these methods share, and
 * a record's status keeps the first problem met.
 */
#include "CCsvReader.h"

#include "CsvDecoder.h"

#include <algorithm>
#include <array>

namespace {

// Line breaks inside a piece of text: CR LF, LF and a lone CR each count once.
size_t countLineBreaks(std::string_view part)
{
    size_t count = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '\n' || (part[i] == '\r' && (i + 1 == part.size() || part[i + 1] != '\n'))) ++count;
    }
    return count;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

CCsvReader::CCsvReader(std::string_view text) : CCsvReader(text, detectSeparator(text))
{
}

CCsvReader::CCsvReader(std::string_view text, char separator) : text_(text), separator_(separator)
{
}

char CCsvReader::detectSeparator(std::string_view text)
{
    constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
    std::array<size_t, 3> counts{};
    bool quoted = false;
    const size_t end = std::min(text.size(), kMaxFirstLineBytes);
    // The scan goes on past a line end while inside quotes, so a quoted line break does not end
    // the first line. A doubled quote toggles twice and changes nothing.
    for (size_t i = 0; i < end && (quoted || !isLineEnd(text[i])); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (quoted) continue;
        for (size_t c = 0; c < kCandidates.size(); ++c) {
            if (text[i] == kCandidates[c]) ++counts[c];
        }
    }
    // Ties go to the earlier candidate, so a line without any separator reads as comma-separated.
    const auto most = std::max_element(counts.begin(), counts.end());
    return kCandidates[static_cast<size_t>(most - counts.begin())];
}

bool CCsvReader::next(CsvRecord& record)
{
    // At the end of the text there is no further record, so a final line break does not yield an
    // empty one.
    if (pos_ >= text_.size()) return false;
    record.fields.clear();
    record.firstLine = line_;
    record.status = CsvRecordStatus::Complete;
    recordBytes_ = 0;
    std::string field;
    for (;;) {
        field.clear();
        readField(field, record);
        // Fields past kMaxFields are still read, so the position moves past them, but they are not
        // kept.
        if (record.fields.size() < kMaxFields) {
            record.fields.push_back(std::move(field));
        } else if (record.status == CsvRecordStatus::Complete) {
            record.status = CsvRecordStatus::TooManyFields;
        }
        if (pos_ < text_.size() && text_[pos_] == separator_) {
            ++pos_;
            continue;
        }
        skipLineEnd();
        return true;
    }
}

void CCsvReader::readField(std::string& field, CsvRecord& record)
{
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '"') {
        readQuoted(field, record);
    } else {
        appendLimited(field, unquotedText(), record);
    }
}

void CCsvReader::readQuoted(std::string& field, CsvRecord& record)
{
    ++pos_;
    for (;;) {
        const size_t quote = text_.find('"', pos_);
        if (quote == std::string_view::npos) {
            appendLimited(field, text_.substr(pos_), record);
            pos_ = text_.size();
            record.status = CsvRecordStatus::UnterminatedQuote;
            return;
        }
        appendLimited(field, text_.substr(pos_, quote - pos_), record);
        const bool doubled = quote + 1 < text_.size() && text_[quote + 1] == '"';
        // A doubled quote with more text after it is one literal quote, even when a separator
        // follows (the RFC reading).
        if (doubled && quote + 2 < text_.size()) {
            appendLimited(field, "\"", record);
            pos_ = quote + 2;
        } else if (doubled) {
            // The older form: a quote ending the text, then the closing quote.
            appendLimited(field, "\"", record);
            pos_ = text_.size();
            return;
        } else if (closesQuote(quote + 1)) {
            pos_ = quote + 1;
            skipBlanks();
            return;
        } else {
            // A lone quote not followed by a field end is kept as text, the older form. For
            // example, "a "b" c" reads as a "b" c.
            appendLimited(field, "\"", record);
            pos_ = quote + 1;
        }
    }
}

std::string_view CCsvReader::unquotedText()
{
    // The trailing '\0' ends the array as a C string, so find_first_of searches only for the
    // separator, CR and LF.
    const char stops[] = {separator_, '\r', '\n', '\0'};
    size_t end = text_.find_first_of(stops, pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view part = text_.substr(pos_, end - pos_);
    while (!part.empty() && isBlank(part.back())) part.remove_suffix(1);
    pos_ = end;
    return part;
}

bool CCsvReader::closesQuote(size_t afterQuote) const
{
    size_t pos = afterQuote;
    while (pos < text_.size() && isBlank(text_[pos])) ++pos;
    return atFieldEnd(pos);
}

void CCsvReader::appendLimited(std::string& field, std::string_view part, CsvRecord& record)
{
    // Line breaks are counted over the whole part before any cut, so line numbers stay right after
    // a TooLong record.
    line_ += countLineBreaks(part);
    const size_t room = kMaxRecordBytes - recordBytes_;
    if (part.size() > room) {
        if (record.status == CsvRecordStatus::Complete) record.status = CsvRecordStatus::TooLong;
        // Once room reaches 0, later parts are still consumed but store nothing.
        part = part.substr(0, room);
    }
    field.append(part);
    recordBytes_ += part.size();
}

bool CCsvReader::atFieldEnd(size_t pos) const
{
    return pos >= text_.size() || text_[pos] == separator_ || isLineEnd(text_[pos]);
}

void CCsvReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

bool CCsvReader::isBlank(char c) const
{
    // With a tab separator, a tab must not be skipped as a blank, or skipBlanks would step over
    // the separators around an empty field.
    return c == ' ' || (c == '\t' && separator_ != '\t');
}

void CCsvReader::skipLineEnd()
{
    // CR LF, a lone LF and a lone CR each end one line.
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
}
