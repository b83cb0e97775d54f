#include "OpenFailure.h"

#include <cerrno>

OpenFailure openFailureOf(int error)
{
    switch (error) {
    case ENOENT:
        return OpenFailure::NotFound;
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
    case EISDIR: // a folder where the file should be: Windows denies access to it
        return OpenFailure::AccessDenied;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EINVAL:
    case ELOOP:
        return OpenFailure::BadPath;
    default:
        return OpenFailure::Other;
    }
}
