/*
 * Finds a folder's file ignoring case, or builds the joined path when no entry matches.
 */
#include "DataFileNames.h"

#include "platform/FileNames.h"

namespace datafile {

std::string fileInFolder(const std::string& folder, std::string_view name)
{
    const std::string fileName(name);
    return platform::findFileIgnoringCase(folder, fileName).value_or(platform::joinPath(folder, fileName));
}

} // namespace datafile
