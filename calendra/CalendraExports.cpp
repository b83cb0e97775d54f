// The three calls of the card program. Everything else in the library stays hidden.

#include "Calendra.h"

#include "CCalendraSession.h"
#include "platform/ResourceDirectory.h"

#define CALENDRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The library-wide state: made when the library is loaded, gone when it is unloaded.
CCalendraSession& session()
{
    static CCalendraSession instance{platform::ResourceDirectoryView(almanora_resource_directory)};
    return instance;
}

} // namespace

CALENDRA_EXPORT int VormaDatOpen(const char* folder)
{
    if (folder == nullptr) return 0;
    try {
        return session().open(folder) ? 1 : 0;
    } catch (...) {
        return 0; // no exception may cross into the caller's C code
    }
}

CALENDRA_EXPORT void VormaDatClose(void)
{
    session().close();
}

CALENDRA_EXPORT void VormaDatGenerateData(int month, int year, char** texts)
{
    if (texts == nullptr) return;
    try {
        session().generate(month, year, texts, VORMADAT_MAX_DAY_TEXT);
    } catch (...) {
        // An allocation that fails mid-month leaves the days already written as they are.
    }
}
