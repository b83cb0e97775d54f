/*
 * Loads a shared library and exposes the resource directory it exports through a view. A failure
 * at any step leaves an error text and a default view for lookups. The object owns the loader
 * handle: moves hand it over and leave the source with none, and close() clears the view before
 * unloading.
 */
#include "Module.h"

#include <dlfcn.h>

#include <utility>

namespace platform {
namespace {

    std::string lastLoaderError(const char* fallback)
    {
        const char* text = dlerror();
        return text != nullptr ? std::string(text) : std::string(fallback);
    }

} // namespace

Module::Module(const std::string& path)
{
    // A bare file name would send the loader searching the system's library folders.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // Clears any earlier loader error, so the texts below describe this load.
    dlerror();
    // RTLD_NOW resolves every symbol at load, so unresolved ones fail here; RTLD_LOCAL keeps the
    // library's symbols from later lookups by other libraries.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        // A path with no "/" was loaded as "./" + path, e.g. "res.so" as "./res.so", from the
        // current folder.
        error_ = lastLoaderError("the library could not be loaded");
        return;
    }
    const void* symbol = dlsym(handle_, kAlmanoraResourceDirectorySymbol);
    // After a failure here and below, the handle stays open until close() or destruction.
    if (symbol == nullptr) {
        error_ = lastLoaderError("the library carries no resource directory");
        return;
    }
    const auto* directory = static_cast<const AlmanoraResourceDirectory*>(symbol);
    // The layout is checked before the view is built, so a directory of another layout is never
    // read.
    if (directory->layout != kAlmanoraResourceLayout) {
        error_ = "the library's resource directory has an unknown layout";
        return;
    }
    resources_ = ResourceDirectoryView(*directory);
}

Module::~Module()
{
    close();
}

Module::Module(Module&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)),
      resources_(std::exchange(other.resources_, ResourceDirectoryView()))
{
}

Module& Module::operator=(Module&& other) noexcept
{
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        error_ = std::move(other.error_);
        // The source is left with a null handle and a default view, so its destructor unloads
        // nothing.
        resources_ = std::exchange(other.resources_, ResourceDirectoryView());
    }
    return *this;
}

void Module::close()
{
    // The view points into the library's memory, so it is cleared before dlclose.
    resources_ = ResourceDirectoryView();
    if (handle_ != nullptr) dlclose(std::exchange(handle_, nullptr));
}

std::optional<std::span<const uint8_t>> Module::findResource(ResourceType type, uint16_t id) const
{
    // Lookups go straight to the view, which is a default view after a failed load or close().
    return resources_.find(type, id);
}

std::optional<std::span<const uint8_t>> Module::findResource(ResourceType type, std::string_view name) const
{
    return resources_.find(type, name);
}

} // namespace platform
