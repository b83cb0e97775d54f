#pragma once

// A shared library loaded by path, kept loaded for the object's life, and the resources it carries.

#include "ResourceDirectoryView.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Module {
public:
    // Loads the library at path (a bare file name is one in the current folder, never one the
    // system searches for), resolving every symbol now and keeping them out of the global scope.
    // Check isOpen(); error() says why not.
    explicit Module(const std::string& path);
    ~Module();

    Module(Module&& other) noexcept;
    Module& operator=(Module&& other) noexcept;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool isOpen() const { return handle_ != nullptr; }

    // Why loading failed or why the library carries no resource directory; empty otherwise.
    const std::string& error() const { return error_; }

    // The bytes of a resource of the library by numeric id or by name (ignoring case); nothing
    // when the library is not open, carries no directory or has no such resource. The bytes
    // stay valid while the library stays loaded.
    std::optional<std::span<const uint8_t>> findResource(ResourceType type, uint16_t id) const;
    std::optional<std::span<const uint8_t>> findResource(ResourceType type, std::string_view name) const;

private:
    void close();

    void* handle_ = nullptr;
    std::string error_;
    ResourceDirectoryView resources_;
};

} // namespace platform
