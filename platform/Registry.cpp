/*
 * Stores registry keys and values in one text file. Every read method parses the file afresh
 * through readDocument, without locking. Every change goes through changeDocument, which takes the
 * lock file beside the registry, reads the file, lets a callback alter the RegistryDocument and
 * writes the result through AtomicFile. keepAsideIfUnreadable takes the same lock, so it cannot
 * move the file while a change is under way.
 */
#include "Registry.h"

#include "AtomicFile.h"
#include "ConfigFiles.h"
#include "FileLock.h"
#include "FileNames.h"
#include "KeepAside.h"
#include "RegistryDocument.h"
#include "TextBytes.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <utility>

namespace platform {
namespace {

    // The document in the file: empty when there is no file yet, nothing when it cannot be read.
    std::optional<RegistryDocument> readDocument(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        // A missing file gives an empty document, so the first change creates it. A file that
        // exists but cannot be opened, or whose existence cannot be checked, gives nothing, so no
        // change overwrites it.
        if (!file) {
            std::error_code error;
            const bool exists = std::filesystem::exists(path, error);
            if (!exists && !error) return RegistryDocument{};
            return std::nullopt;
        }
        std::ostringstream text;
        text << file.rdbuf();
        if (file.bad()) return std::nullopt;
        return RegistryDocument::parse(text.str());
    }

    bool writeDocument(const std::string& path, const RegistryDocument& document)
    {
        const std::string text = document.format();
        AtomicFile file(path);
        // Each step returns 0 on success; the chain stops at the first one that does not.
        return file.create() == 0 && file.write(text.data(), text.size()) == 0 && file.commit() == 0;
    }

    // Under the lock: reads the file, lets change() alter the document and writes it back when
    // change() says it altered it. False when the lock, the read or the write fails, or when
    // change() refuses.
    bool changeDocument(const std::string& path, const std::function<std::optional<bool>(RegistryDocument&)>& change)
    {
        // The folder is made first because the lock file lives in it; an error here is ignored and
        // shows up as a failed lock.
        const std::string folder = folderOf(path);
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::create_directories(folder, ignored);
        }
        // The lock lasts until return, covering the read, the change and the write, so another
        // program's change cannot slip in between.
        const FileLock lock(path + ".lock");
        if (!lock.locked()) return false;
        std::optional<RegistryDocument> document = readDocument(path);
        if (!document) return false;
        // Nothing means refuse: false, with no write. False means nothing changed: true, with no
        // write. True means the document is written.
        const std::optional<bool> altered = change(*document);
        if (!altered) return false;
        return !*altered || writeDocument(path, *document);
    }

    bool validPath(const RegistryKeyPath& key)
    {
        if (key.empty()) return false;
        for (const std::string& level : key) {
            if (!RegistryDocument::isValidKeyLevel(level)) return false;
        }
        return true;
    }

} // namespace

Registry::Registry(std::string filePath) : filePath_(std::move(filePath))
{
}

std::string Registry::defaultFilePath()
{
    return configFilePath("ALMANORA_REGISTRY", "registry.reg");
}

bool Registry::openKey(const RegistryKeyPath& key) const
{
    const std::optional<RegistryDocument> document = readDocument(filePath_);
    return document && document->findKey(key) != nullptr;
}

bool Registry::createKey(const RegistryKeyPath& key)
{
    if (!validPath(key)) return false;
    // An existing key succeeds without the lock or a write. If another program adds the key
    // meanwhile, addKey returns false under the lock and nothing is written.
    if (openKey(key)) return true;
    return changeDocument(filePath_,
                          [&](RegistryDocument& document) -> std::optional<bool> { return document.addKey(key); });
}

std::optional<RegistryValue> Registry::value(const RegistryKeyPath& key, std::string_view name) const
{
    const std::optional<RegistryDocument> document = readDocument(filePath_);
    const RegistryDocument::Key* found = document ? document->findKey(key) : nullptr;
    if (found == nullptr) return std::nullopt;
    for (const RegistryValue& candidate : found->values) {
        // The empty name matches the value read from an @ line.
        if (equalIgnoringAsciiCase(candidate.name, name)) return candidate;
    }
    return std::nullopt;
}

std::optional<RegistryValue> Registry::valueAt(const RegistryKeyPath& key, size_t index) const
{
    const std::optional<RegistryDocument> document = readDocument(filePath_);
    const RegistryDocument::Key* found = document ? document->findKey(key) : nullptr;
    // An index past the last value gives nothing, which ends an enumeration by index.
    if (found == nullptr || index >= found->values.size()) return std::nullopt;
    return found->values[index];
}

bool Registry::setDword(const RegistryKeyPath& key, std::string_view name, uint32_t number)
{
    return setValue(key, {std::string(name), RegistryValueType::Dword, number, {}});
}

bool Registry::setString(const RegistryKeyPath& key, std::string_view name, std::string_view text)
{
    // The text is checked here; the name is checked in setValue for both kinds of value.
    if (!RegistryDocument::isValidText(text)) return false;
    return setValue(key, {std::string(name), RegistryValueType::String, 0, std::string(text)});
}

std::optional<std::string> Registry::keepAsideIfUnreadable()
{
    const FileLock lock(filePath_ + ".lock");
    if (!lock.locked()) return std::nullopt;
    const std::optional<RegistryDocument> document = readDocument(filePath_);
    // A file that cannot be read at all is left where it is; only one that reads, but not whole,
    // is moved.
    if (!document || document->readWhole()) return std::nullopt;
    return keepAside(filePath_, "unreadable");
}

bool Registry::setValue(const RegistryKeyPath& key, const RegistryValue& value)
{
    if (!RegistryDocument::isValidText(value.name)) return false;
    return changeDocument(filePath_, [&](RegistryDocument& document) -> std::optional<bool> {
        // A missing key refuses the change, so nothing is written and the call returns false.
        if (!document.setValue(key, value)) return std::nullopt;
        return true;
    });
}

} // namespace platform
