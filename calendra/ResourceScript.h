#pragma once

// The movable-date tables' resource script, read into the resources the library will carry. The
// script's line format is described at the top of HolidayTables.rc.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One raw-data resource, known by numeric id or (when id is 0) by name.
struct ScriptResource {
    uint16_t id;                // 1-65535, or 0 for a named resource
    std::string name;           // the name of a named resource, empty otherwise
    std::vector<uint8_t> bytes; // the resource's contents, little-endian WORDs
};

class ResourceScript {
public:
    // The text of a file a script names (a "yeartable" line's CSV file), or nothing when it
    // cannot be read; the compiler reads it beside the script.
    using FileReader = std::function<std::optional<std::string>(const std::string& fileName)>;

    // Reads a whole script. A script that breaks any rule of the format yields no resources and
    // the first fault found, with its line (0 for a fault of the script as a whole). Without a
    // file reader a "yeartable" line is a fault.
    explicit ResourceScript(std::string_view text, const FileReader& readFile = {});

    bool ok() const { return error_.empty(); }
    int errorLine() const { return errorLine_; }
    const std::string& error() const { return error_; }

    // The index resource first, then the tables in the order the script defines them, then the
    // year tables in the same order.
    const std::vector<ScriptResource>& resources() const { return resources_; }

private:
    std::vector<ScriptResource> resources_;
    std::string error_;
    int errorLine_ = 0;
};
