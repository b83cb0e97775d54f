/*
 * Reads the three folders from the settings and stops at the first empty one of install and data,
 * with a message and an exit code; a missing help folder is not an error. Each folder then gets a
 * trailing separator.
 */
#include "InstallFolders.h"

#include "settings/CSettings.h"

std::string withTrailingSeparator(std::string folder)
{
    // A trailing backslash is replaced rather than kept, so "C:\Data\" becomes "C:\Data/", and an
    // empty folder becomes "/".
    if (!folder.empty() && folder.back() == '\\')
        folder.back() = '/';
    else if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::variant<InstallFolders, ExitCode> readInstallFolders(CSettings& settings, platform::UserMessages& messages)
{
    InstallFolders folders;
    folders.install = settings.readString(settings::kInstallPath);
    if (folders.install.empty()) {
        messages.showMessage(kNoInstallPathMessage, platform::MessageButtons::Ok);
        return ExitCode::NoInstallPath;
    }
    folders.data = settings.readString(settings::kDataPath);
    if (folders.data.empty()) {
        messages.showMessage(kNoDataPathMessage, platform::MessageButtons::Ok);
        return ExitCode::NoDataPath;
    }
    folders.help = settings.readString(settings::kHelpPath);
    folders.install = withTrailingSeparator(std::move(folders.install));
    folders.data = withTrailingSeparator(std::move(folders.data));
    folders.help = withTrailingSeparator(std::move(folders.help));
    return folders;
}
