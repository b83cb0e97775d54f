#pragma once

// The resources a shared library of ours carries: byte blobs compiled into it and listed in one
// exported directory, looked up by type and by numeric id or name. The layout is plain C so that
// it reads the same on both sides of dlopen.

#include <cstddef>
#include <cstdint>

extern "C" {

// The layout below; a directory with any other value is not understood.
inline constexpr std::uint32_t kAlmanoraResourceLayout = 1;

struct AlmanoraResourceEntry {
    std::uint16_t type;       // resource type, e.g. 10 for raw data
    std::uint16_t id;         // numeric id 1-65535, or 0 when the resource is known by name
    const char* name;         // NUL-terminated name, or nullptr when the resource has an id
    const std::uint8_t* data; // the resource's bytes
    std::size_t size;         // number of bytes at data
};

struct AlmanoraResourceDirectory {
    std::uint32_t layout;                 // kAlmanoraResourceLayout
    std::uint32_t count;                  // number of entries
    const AlmanoraResourceEntry* entries; // count entries
};

// The name under which a library exports its directory.
inline constexpr const char* kAlmanoraResourceDirectorySymbol = "almanora_resource_directory";

// Declared here for the library that defines it; visible even when the rest of it is hidden.
__attribute__((visibility("default"))) extern const AlmanoraResourceDirectory almanora_resource_directory;

} // extern "C"
