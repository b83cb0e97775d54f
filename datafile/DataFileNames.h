#pragma once

// The files of the data folder and of the card program's installation. Each is found ignoring
// case: an existing "planr32.dat" is the data file.

#include <string_view>

namespace datafile {

inline constexpr std::string_view kDataFileName = "PLANR32.DAT";
inline constexpr std::string_view kBackupFileName = "PLANR32.BAK";
// The copy saved just before compaction: the backup's name with the extension "CPT".
inline constexpr std::string_view kCompactionCopyName = "PLANR32.CPT";
// The card program's default data file, taken over when there is no data file.
inline constexpr std::string_view kDefaultFileName = "VORIVEZ.DAT";
// The older reminder product's data file.
inline constexpr std::string_view kOlderProductFileName = "ONDRELDB.DAT";

} // namespace datafile

#include <string>

namespace datafile {

// The folder's entry called name, found ignoring case, or folder + "/" + name when there is none.
std::string fileInFolder(const std::string& folder, std::string_view name);

} // namespace datafile
