// The build step that turns the movable-date tables' resource script into the C++ source of the
// library's resources. Usage: ResourceCompiler <script> <output.cpp>. A faulty script stops the
// build with "<script>:<line>: error: <what is wrong>".

#include "ResourceScript.h"
#include "ResourceSource.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace {

// Binary mode passes line endings to the script reader unchanged; a file that cannot be opened, or
// a stream that fails hard while copying, gives nothing.
std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool writeWholeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush makes a buffered write error show in the stream state before it is tested.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 marks a wrong command line, 1 an unreadable script, a faulty script or an
    // unwritable output.
    if (argc != 3) {
        std::cerr << "usage: ResourceCompiler <script> <output.cpp>\n";
        return 2;
    }
    const std::string scriptPath = argv[1];
    const std::string outputPath = argv[2];
    const std::optional<std::string> text = readWholeFile(scriptPath);
    if (!text) {
        std::cerr << scriptPath << ": error: cannot read the script\n";
        return 1;
    }
    const std::filesystem::path folder = std::filesystem::path(scriptPath).parent_path();
    // File names inside the script are resolved against the script's own folder, not the working
    // directory.
    const ResourceScript script(
        *text, [&folder](const std::string& fileName) { return readWholeFile((folder / fileName).string()); });
    if (!script.ok()) {
        // errorLine() is 0 for faults that no single line causes, such as a missing index or order
        // line.
        std::cerr << scriptPath << ":" << script.errorLine() << ": error: " << script.error() << "\n";
        return 1;
    }
    const std::string source =
        resourceSource(script.resources(), std::filesystem::path(scriptPath).filename().string());
    if (!writeWholeFile(outputPath, source)) {
        std::cerr << outputPath << ": error: cannot write the resource source\n";
        std::error_code ignored;
        // A partly written output is removed so no truncated source is left behind; a failing
        // remove is ignored, as the exit code already reports the error.
        std::filesystem::remove(outputPath, ignored);
        return 1;
    }
    return 0;
}
