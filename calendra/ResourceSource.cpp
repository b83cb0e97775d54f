/*
 * Turns the script's resources into C++ source text: one byte array per resource, named by its
 * position, then a table of entries pointing at those arrays, then the exported directory built
 * from the entry count and the layout constant. The array names tie the two loops together, so
 * both must walk the resources in the same order.
 */
#include "ResourceSource.h"

#include <cstdio>

namespace {

constexpr int kRawDataType = 10;
constexpr size_t kBytesPerLine = 16;

std::string hexByte(uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

std::string blobDefinition(const ScriptResource& resource, size_t index)
{
    std::string source = "constexpr std::uint8_t kResource" + std::to_string(index) + "[] = {";
    for (size_t i = 0; i < resource.bytes.size(); ++i) {
        // A line break and indent start each run of 16 bytes and a space separates the rest; 20
        // bytes give lines of 16 and 4, each byte followed by a comma, the last one included.
        source += (i % kBytesPerLine == 0) ? "\n    " : " ";
        source += hexByte(resource.bytes[i]) + ",";
    }
    return source + "\n};\n\n";
}

std::string directoryEntry(const ScriptResource& resource, size_t index)
{
    const std::string blob = "kResource" + std::to_string(index);
    // Id 0 marks a named resource, whose name goes in as a string literal; a numbered resource
    // gets nullptr.
    const std::string name = resource.id == 0 ? "\"" + resource.name + "\"" : "nullptr";
    return "    {" + std::to_string(kRawDataType) + ", " + std::to_string(resource.id) + ", " + name + ", " + blob +
           ", sizeof(" + blob + ")},\n";
}

} // namespace

std::string resourceSource(const std::vector<ScriptResource>& resources, std::string_view scriptName)
{
    std::string source = "// Made from " + std::string(scriptName) +
                         " by the resource compiler at build time; change the script, not this file.\n\n"
                         "#include \"platform/ResourceDirectory.h\"\n\n"
                         "#include <cstdint>\n\n"
                         "namespace {\n\n";
    for (size_t i = 0; i < resources.size(); ++i) source += blobDefinition(resources[i], i);
    source += "constexpr AlmanoraResourceEntry kEntries[] = {\n";
    for (size_t i = 0; i < resources.size(); ++i) source += directoryEntry(resources[i], i);
    source += "};\n\n} // namespace\n\n"
              "const AlmanoraResourceDirectory almanora_resource_directory{kAlmanoraResourceLayout, " +
              std::to_string(resources.size()) + ", kEntries};\n";
    return source;
}
