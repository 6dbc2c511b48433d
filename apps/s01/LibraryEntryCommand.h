#pragma once
#include "Command.h"

namespace s01 {

// `s01 library-entry PICTURE --name NAME [--package PKG] -o LIBRARY`.
struct LibraryEntryJob {
    QString picture;
    QString name;     // never empty
    QString package;
    QString library;
};

// Throws UsageError for an empty name.
LibraryEntryJob LibraryEntryJobFrom(const ParsedArguments& arguments);
// picturesource's Library: appends the picture's entry to LIBRARY, creating it when missing.
int RunLibraryEntry(const LibraryEntryJob& job);
Command LibraryEntryCommand();

} // namespace s01
