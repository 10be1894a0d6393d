#include "version.h"

#include <QCoreApplication>

namespace {
// Language 040C (French), code page 04E4 (1252): the code page of the program's texts.
[[gnu::used, gnu::section(".ternavel_version")]] constexpr char kVersionData[] =
    "FileVersion=1.5.0.0\n"
    "ProductVersion=1.5.0.0\n"
    "FileVersionString=1.50\n"
    "ProductVersionString=1.50\n"
    "Translation=040C04E4\n"
    "FileDescription=Ternavel\n"
    "ProductName=Ternavel\n"
    "InternalName=TERNAVEL\n"
    "OriginalFilename=TERNAVEL\n"
    "CompanyName=Ternavel\n"
    "LegalCopyright=Logiciel libre de diffusion\n";
}  // namespace

void SetApplicationVersion() {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersionString));
    QCoreApplication::setApplicationName(QString::fromLatin1(kProductName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kProductName));
}
