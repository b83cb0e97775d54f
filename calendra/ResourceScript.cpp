/*
 * Parses the movable-date resource script line by line into binary resources: one index resource,
 * one resource per table and one per year table read from a CSV file. Each line is tokenized and
 * dispatched by its keyword to a ScriptReader method that checks and records it; finish then
 * checks the definitions against each other and encodes them as little-endian words. Any fault is
 * thrown as a ScriptFault carrying its line, and the ResourceScript constructor catches it and
 * keeps its line and message instead of the resources.
 */
#include "ResourceScript.h"

#include "TextBytes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <utility>

namespace {

// A month and a day both stored as this value mark a year the table holds no date for.
constexpr uint16_t kNoDate = 0xFFFF;
// Counted in UTF-8 characters, not bytes.
constexpr size_t kMaxNameCharacters = 31;
// The index stores the table count in one WORD, so an order line can list at most this many ids.
constexpr size_t kMaxTables = 0xFFFF;

// Stops reading at the first fault; caught by ResourceScript's constructor, never leaves this file.
struct ScriptFault {
    int line;
    std::string message;
};

// quoted tells a quoted name from a bare word, so a quoted "-" or "12" is never taken as a date or
// a number.
struct Token {
    std::string text;
    bool quoted;
};

struct IndexLine {
    int line = 0; // 0 until the script has one
    std::string name;
    uint16_t version = 0;
    uint16_t years = 0;
    uint16_t firstYear = 0;
};

struct OrderLine {
    int line = 0; // 0 until the script has one
    std::vector<uint16_t> tableIds;
};

// A "yeartable" line: a named resource of one date per year read from a CSV file.
struct YearTableDefinition {
    int line;
    std::string name;
    uint16_t firstYear;
    std::string fileName;
};

struct TableDefinition {
    int line;
    uint16_t resourceId;
    uint16_t tableId;
    uint16_t flags;
    std::string name;
    std::vector<std::pair<uint16_t, uint16_t>> dates; // month/day, or kNoDate/kNoDate
    // Parallel to dates, so a leap-day fault found only in finish can still point at the dates
    // line that held it.
    std::vector<int> dateLines;                       // the line of each date
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits at spaces, tabs and carriage returns; a quote opens a name that runs to the next quote
// and may hold spaces, and a bare word also ends at a quote, so x"Easter" gives x and then the
// quoted Easter.
std::vector<Token> tokenize(std::string_view text, int line)
{
    std::vector<Token> tokens;
    size_t pos = 0;
    while (true) {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos == text.size()) return tokens;
        if (text[pos] == '"') {
            const size_t close = text.find('"', pos + 1);
            if (close == std::string_view::npos) throw ScriptFault{line, "a quoted name has no closing quote"};
            // A closing quote glued to more text, as in "a"b, is rejected rather than split into
            // two tokens.
            if (close + 1 < text.size() && !isSpace(text[close + 1]))
                throw ScriptFault{line, "a quoted name must be followed by a space or the end of the line"};
            tokens.push_back({std::string(text.substr(pos + 1, close - pos - 1)), true});
            pos = close + 1;
        } else {
            const size_t end = std::min(text.find_first_of(" \t\r\"", pos), text.size());
            tokens.push_back({std::string(text.substr(pos, end - pos)), false});
            pos = end;
        }
    }
}

// Decimal, or hexadecimal after 0x or 0X; a bare "0x" is read as decimal and fails, and signs,
// trailing characters and values above 0xFFFF give nothing, so "65536" and "0x1G" both fail.
std::optional<uint16_t> parseWord(std::string_view text)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(value);
}

uint16_t wordField(const Token& token, int line, std::string_view what)
{
    // A quoted token is never a number, even when its text is one.
    const std::optional<uint16_t> value = token.quoted ? std::nullopt : parseWord(token.text);
    if (!value) throw ScriptFault{line, std::string(what) + " \"" + token.text + "\" is not a number from 0 to 65535"};
    return *value;
}

uint16_t resourceIdField(const Token& token, int line)
{
    const uint16_t id = wordField(token, line, "the resource id");
    if (id == 0) throw ScriptFault{line, "a resource id must be from 1 to 65535"};
    return id;
}

// "M/D" with a day the month can have (29 February included), or "-" for no date.
std::pair<uint16_t, uint16_t> dateField(const Token& token, int line)
{
    // 29 February passes here in any year; checkLeapDays refuses it later in a table year that is
    // not a leap year.
    static constexpr int kMonthLength[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!token.quoted && token.text == "-") return {kNoDate, kNoDate};
    const size_t slash = token.text.find('/');
    const std::string_view text(token.text);
    const std::optional<uint16_t> month = slash == std::string::npos ? std::nullopt : parseWord(text.substr(0, slash));
    const std::optional<uint16_t> day = slash == std::string::npos ? std::nullopt : parseWord(text.substr(slash + 1));
    if (token.quoted || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > kMonthLength[*month - 1])
        throw ScriptFault{line, "\"" + token.text + "\" is neither a month/day date nor \"-\""};
    return {*month, *day};
}

// Unquoted, non-empty, ASCII letters, digits and _ only, and not starting with a digit:
// "CHINESENEWYEAR" passes, while "2X" and "A-B" do not.
bool isResourceName(const Token& token)
{
    const std::string& text = token.text;
    const auto isNameChar = [](char c) { return isAsciiAlphanumeric(c) || c == '_'; };
    return !token.quoted && !text.empty() && !(text[0] >= '0' && text[0] <= '9') &&
           std::ranges::all_of(text, isNameChar);
}

// Low byte first, the order ResourceReader::readWord reads: 0x1234 appends 0x34, then 0x12.
void appendWord(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

bool isLeapYear(long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// "YYYY,YYYY-MM-DD" -> year, month, day, when the date is a day of that very year.
std::optional<std::array<int, 3>> csvRow(std::string_view row)
{
    // The row has a fixed 15-character layout: a year, a comma, then an ISO date whose year must
    // repeat it. "2024,2024-02-10" gives 2024, 2, 10, while "2023,2023-02-29" fails because 2023
    // is no leap year.
    static constexpr int kMonthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 0;
    int dateYear = 0;
    int month = 0;
    int day = 0;
    const auto number = [&row](size_t from, size_t length, int& value) {
        if (from + length > row.size()) return false;
        const auto [end, error] = std::from_chars(row.data() + from, row.data() + from + length, value);
        return error == std::errc() && end == row.data() + from + length;
    };
    if (row.size() != 15 || row[4] != ',' || row[9] != '-' || row[12] != '-' || !number(0, 4, year) ||
        !number(5, 4, dateYear) || !number(10, 2, month) || !number(13, 2, day))
        return std::nullopt;
    if (dateYear != year || month < 1 || month > 12 || day < 1 ||
        day > kMonthLength[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0))
        return std::nullopt;
    return std::array<int, 3>{year, month, day};
}

// Takes the script's lines in any order, except that each dates line belongs to the latest table
// line; checks that span several lines wait for finish.
class ScriptReader {
public:
    explicit ScriptReader(const ResourceScript::FileReader& readFile) : readFile_(readFile) { }
    void readLine(int line, std::string_view text);
    std::vector<ScriptResource> finish() const;

private:
    void readIndex(int line, const std::vector<Token>& tokens);
    void readOrder(int line, const std::vector<Token>& tokens);
    void readTable(int line, const std::vector<Token>& tokens);
    void readDates(int line, const std::vector<Token>& tokens);
    void readYearTable(int line, const std::vector<Token>& tokens);
    void checkOrderMatchesTables() const;
    void checkLeapDays(const TableDefinition& table) const;
    ScriptResource indexResource() const;
    static ScriptResource tableResource(const TableDefinition& table);
    ScriptResource yearTableResource(const YearTableDefinition& table) const;

    // Held by reference, so the FileReader must outlive the reader; the constructor below keeps
    // both within one scope.
    const ResourceScript::FileReader& readFile_;
    IndexLine index_;
    OrderLine order_;
    std::vector<TableDefinition> tables_;
    std::vector<YearTableDefinition> yearTables_;
};

void ScriptReader::readLine(int line, std::string_view text)
{
    // A comment line is not tokenized: its quotes need not pair.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && text[first] == '#') return;
    const std::vector<Token> tokens = tokenize(text, line);
    // Blank lines and lines of only spaces give no tokens and are skipped.
    if (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))) return;
    // A quoted first token never matches a keyword, so it ends in the unknown-keyword fault.
    const std::string keyword = tokens[0].quoted ? std::string() : tokens[0].text;
    if (keyword == "index")
        readIndex(line, tokens);
    else if (keyword == "order")
        readOrder(line, tokens);
    else if (keyword == "table")
        readTable(line, tokens);
    else if (keyword == "dates")
        readDates(line, tokens);
    else if (keyword == "yeartable")
        readYearTable(line, tokens);
    else
        throw ScriptFault{line, "\"" + tokens[0].text + "\" is not one of index, order, table, dates, yeartable"};
}

void ScriptReader::readIndex(int line, const std::vector<Token>& tokens)
{
    // Script lines are numbered from 1, so a line of 0 means no index line has been read yet.
    if (index_.line != 0)
        throw ScriptFault{line, "a second index line (the first is on line " + std::to_string(index_.line) + ")"};
    if (tokens.size() != 5)
        throw ScriptFault{line, "an index line is: index <name> <version> <years per table> <first year>"};
    if (!isResourceName(tokens[1]))
        throw ScriptFault{line,
                          "\"" + tokens[1].text + "\" is not a resource name (a letter, then letters, digits or _)"};
    // A braced list is evaluated left to right, so when several fields are bad the first one is
    // reported.
    index_ = {line, tokens[1].text, wordField(tokens[2], line, "the version"),
              wordField(tokens[3], line, "the years per table"), wordField(tokens[4], line, "the first year")};
}

void ScriptReader::readOrder(int line, const std::vector<Token>& tokens)
{
    if (order_.line != 0)
        throw ScriptFault{line, "a second order line (the first is on line " + std::to_string(order_.line) + ")"};
    // tokens.size() - 1 counts the ids after the keyword.
    if (tokens.size() < 2 || tokens.size() - 1 > kMaxTables)
        throw ScriptFault{line, "an order line lists from 1 to 65535 table resource ids"};
    order_.line = line;
    // Duplicates are caught here; ids that name no table can only be caught in finish, once every
    // table line has been read.
    std::set<uint16_t> seen;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const uint16_t id = resourceIdField(tokens[i], line);
        if (!seen.insert(id).second) throw ScriptFault{line, "table " + std::to_string(id) + " is listed twice"};
        order_.tableIds.push_back(id);
    }
}

void ScriptReader::readTable(int line, const std::vector<Token>& tokens)
{
    if (tokens.size() != 5 || !tokens[4].quoted)
        throw ScriptFault{line, "a table line is: table <resource id> <table id> <flags> \"<name>\""};
    const uint16_t resourceId = resourceIdField(tokens[1], line);
    for (const TableDefinition& table : tables_) {
        if (table.resourceId == resourceId)
            throw ScriptFault{line, "table " + std::to_string(resourceId) + " is already defined on line " +
                                        std::to_string(table.line)};
    }
    const std::string& name = tokens[4].text;
    // The name is encoded with a terminating NUL, so refusing bytes below 0x20 also keeps a NUL
    // from cutting the name short.
    if (name.empty() || utf8Length(name) > kMaxNameCharacters)
        throw ScriptFault{line, "a table name has from 1 to 31 characters"};
    if (std::ranges::any_of(name, [](char c) { return static_cast<uint8_t>(c) < 0x20; }))
        throw ScriptFault{line, "a table name holds no control characters"};
    tables_.push_back({line,
                       resourceId,
                       wordField(tokens[2], line, "the table id"),
                       wordField(tokens[3], line, "the flags"),
                       name,
                       {},
                       {}});
}

void ScriptReader::readDates(int line, const std::vector<Token>& tokens)
{
    // Dates always go to the most recent table line, so a table's dates lines must come after it
    // and before the next table line; several dates lines append in order.
    if (tables_.empty()) throw ScriptFault{line, "a dates line must follow a table line"};
    if (tokens.size() < 2) throw ScriptFault{line, "a dates line lists at least one date"};
    TableDefinition& table = tables_.back();
    for (size_t i = 1; i < tokens.size(); ++i) {
        // A date's place in the table is its year's offset from the index's first year.
        table.dates.push_back(dateField(tokens[i], line));
        table.dateLines.push_back(line);
    }
}

void ScriptReader::readYearTable(int line, const std::vector<Token>& tokens)
{
    if (tokens.size() != 4 || !tokens[3].quoted)
        throw ScriptFault{line, "a yeartable line is: yeartable <name> <first year> \"<CSV file>\""};
    if (!isResourceName(tokens[1]))
        throw ScriptFault{line,
                          "\"" + tokens[1].text + "\" is not a resource name (a letter, then letters, digits or _)"};
    // A year table may not reuse the index's name or another year table's name.
    if (tokens[1].text == index_.name ||
        std::ranges::any_of(yearTables_, [&](const YearTableDefinition& t) { return t.name == tokens[1].text; }))
        throw ScriptFault{line, "the resource name " + tokens[1].text + " is used twice"};
    yearTables_.push_back({line, tokens[1].text, wordField(tokens[2], line, "the first year"), tokens[3].text});
}

std::vector<ScriptResource> ScriptReader::finish() const
{
    if (index_.line == 0) throw ScriptFault{0, "the script has no index line"};
    if (order_.line == 0) throw ScriptFault{0, "the script has no order line"};
    checkOrderMatchesTables();
    for (const TableDefinition& table : tables_) checkLeapDays(table);
    // Resources come out as the index, then the tables in script order (not order-line order),
    // then the year tables.
    std::vector<ScriptResource> resources{indexResource()};
    for (const TableDefinition& table : tables_) resources.push_back(tableResource(table));
    for (const YearTableDefinition& table : yearTables_) resources.push_back(yearTableResource(table));
    return resources;
}

void ScriptReader::checkOrderMatchesTables() const
{
    // Together with the loop below, this makes the order line list exactly the defined tables'
    // resource ids; a table without dates is refused here too.
    for (const uint16_t id : order_.tableIds) {
        if (std::ranges::none_of(tables_, [id](const TableDefinition& table) { return table.resourceId == id; }))
            throw ScriptFault{order_.line, "table " + std::to_string(id) + " is listed but never defined"};
    }
    for (const TableDefinition& table : tables_) {
        if (std::ranges::find(order_.tableIds, table.resourceId) == order_.tableIds.end())
            throw ScriptFault{table.line,
                              "table " + std::to_string(table.resourceId) + " is not listed in the order line"};
        if (table.dates.empty())
            throw ScriptFault{table.line, "table " + std::to_string(table.resourceId) + " has no dates line"};
    }
}

// Each date is of the year first year + its place in the table, so 29 February needs a leap year.
void ScriptReader::checkLeapDays(const TableDefinition& table) const
{
    for (size_t i = 0; i < table.dates.size(); ++i) {
        // With a first year of 1900, a 2/29 at place 0 falls in 1900, which is divisible by 100
        // but not by 400 and so is refused; at place 100 it falls in 2000 and passes.
        const long year = index_.firstYear + static_cast<long>(i);
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        if (table.dates[i] == std::pair<uint16_t, uint16_t>{2, 29} && !leap)
            throw ScriptFault{table.dateLines[i],
                              "2/29 falls in " + std::to_string(year) + ", which is not a leap year"};
    }
}

ScriptResource ScriptReader::indexResource() const
{
    // Index layout, all in words: version, table count, years per table, first year, then the
    // resource id of each table in order-line order.
    ScriptResource resource{0, index_.name, {}};
    appendWord(resource.bytes, index_.version);
    appendWord(resource.bytes, static_cast<uint16_t>(order_.tableIds.size()));
    appendWord(resource.bytes, index_.years);
    appendWord(resource.bytes, index_.firstYear);
    for (const uint16_t id : order_.tableIds) appendWord(resource.bytes, id);
    return resource;
}

ScriptResource ScriptReader::tableResource(const TableDefinition& table)
{
    // Table layout: the name's bytes and a NUL, then the table id, the flags and one month and day
    // pair per year.
    ScriptResource resource{table.resourceId, {}, {table.name.begin(), table.name.end()}};
    resource.bytes.push_back(0);
    appendWord(resource.bytes, table.tableId);
    appendWord(resource.bytes, table.flags);
    for (const auto& [month, day] : table.dates) {
        appendWord(resource.bytes, month);
        appendWord(resource.bytes, day);
    }
    return resource;
}

// WORD first year, WORD count, then WORD month, WORD day for each year in order. The CSV file has
// a line "year,date" and then one line "YYYY,YYYY-MM-DD" per year from the first year on, with no
// gap; lines starting with "#" and blank lines are skipped.
ScriptResource ScriptReader::yearTableResource(const YearTableDefinition& table) const
{
    // Without a file reader, every year table fails as unreadable.
    const std::optional<std::string> text = readFile_ ? readFile_(table.fileName) : std::nullopt;
    if (!text) throw ScriptFault{table.line, "cannot read \"" + table.fileName + "\""};
    std::vector<std::array<int, 3>> rows;
    bool header = false;
    for (size_t start = 0; start < text->size();) {
        // A last line without a newline is still read, because end then becomes the text's size.
        const size_t end = std::min(text->find('\n', start), text->size());
        std::string_view row = std::string_view(*text).substr(start, end - start);
        start = end + 1;
        // CRLF files are accepted by dropping the carriage return.
        if (row.ends_with('\r')) row.remove_suffix(1);
        if (row.empty() || row.starts_with('#')) continue;
        if (!header) {
            if (row != "year,date") throw ScriptFault{table.line, table.fileName + ": the first row is not year,date"};
            header = true;
            continue;
        }
        const std::optional<std::array<int, 3>> date = csvRow(row);
        // Rows must run year after year with no gap: with a first year of 1880, the third data row
        // must be the date of 1882.
        const int wantYear = table.firstYear + static_cast<int>(rows.size());
        if (!date || (*date)[0] != wantYear)
            throw ScriptFault{table.line, table.fileName + ": \"" + std::string(row) + "\" is not the date of " +
                                              std::to_string(wantYear)};
        rows.push_back(*date);
    }
    // A file with only the header fails, as does one with more rows than the count WORD can hold.
    if (rows.empty() || rows.size() > 0xFFFF) throw ScriptFault{table.line, table.fileName + ": no dates"};
    ScriptResource resource{0, table.name, {}};
    appendWord(resource.bytes, table.firstYear);
    appendWord(resource.bytes, static_cast<uint16_t>(rows.size()));
    for (const auto& [year, month, day] : rows) {
        appendWord(resource.bytes, static_cast<uint16_t>(month));
        appendWord(resource.bytes, static_cast<uint16_t>(day));
    }
    return resource;
}

} // namespace

ResourceScript::ResourceScript(std::string_view text, const FileReader& readFile)
{
    try {
        ScriptReader reader(readFile);
        int line = 1;
        for (size_t start = 0; start <= text.size(); ++line) {
            const size_t end = std::min(text.find('\n', start), text.size());
            reader.readLine(line, text.substr(start, end - start));
            start = end + 1;
        }
        resources_ = reader.finish();
    } catch (const ScriptFault& fault) {
        errorLine_ = fault.line;
        error_ = fault.message;
    }
}
