#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class CColumnMapping;

enum class FirstLineAnswer { Label, Data, Cancel };
enum class DuplicateAnswer { Yes, YesAll, No, NoAll, Cancel };

// What the import settles with the user besides the mapping: reminders for the dates it enters.
struct ImportOptions {
    uint16_t reminderDays = 0; // remind this many days before each imported date (1-30, more is 30); 0 none
};

// The questions the import asks and the progress it shows. The screens answer them with their
// dialogs; an unattended run answers them itself.
class CImportQuestions {
public:
    virtual ~CImportQuestions() = default;

    // Message 5246 with the first line, its fields joined by ", ". `recognised`: the automatic
    // matching knows at least one of its fields as a label.
    virtual FirstLineAnswer askFirstLine(std::string_view line, bool recognised) = 0;
    // The mapping dialog over `mapping` and the reminder check box over `options`; false for
    // Cancel.
    virtual bool chooseMapping(CColumnMapping& mapping, ImportOptions& options) = 0;
    // Message 5268 for a person who is in the address book already.
    virtual DuplicateAnswer askDuplicate(std::string_view firstName, std::string_view lastName) = 0;
    // The progress window: `done` of `total` bytes of the file's text read. False when the user
    // asked to stop; the import then ends as after Cancel.
    virtual bool showProgress(size_t done, size_t total) = 0;
};
