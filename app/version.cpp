/*
 * Embeds the version data in the binary as text and gives the running application its version and
 * names. Both take the version string from TERNAVEL_VERSION_STRING, so they agree.
 */
#include "version.h"

#include <QCoreApplication>

namespace {
// Language 040C (French), code page 04E4 (1252): the code page of the program's texts.
[[gnu::used, gnu::section(".ternavel_version")]] constexpr char kVersionData[] =
    "FileVersion=" TERNAVEL_VERSION "\n"
    "ProductVersion=" TERNAVEL_VERSION "\n"
    "FileVersionString=" TERNAVEL_VERSION_STRING "\n"
    "ProductVersionString=" TERNAVEL_VERSION_STRING "\n"
    "Translation=040C04E4\n"
    "FileDescription=Ternavel\n"
    "ProductName=Ternavel\n"
    "InternalName=TERNAVEL\n"
    "OriginalFilename=TERNAVEL\n"
    "CompanyName=Ternavel\n"
    "LegalCopyright=Logiciel libre de diffusion\n";
}  // namespace

void SetApplicationVersion() {
    // fromLatin1 turns each byte into one character, so an accented name stored as UTF-8 would
    // come out garbled.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersionString));
    QCoreApplication::setApplicationName(QString::fromLatin1(kProductName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kProductName));
}
