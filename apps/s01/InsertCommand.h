#pragma once
#include "Command.h"

namespace s01 {

// `s01 insert DRAWING PICTURE... -o OUT`.
struct InsertJob {
    QString drawing;
    QStringList pictures; // in the order their symbols are appended
    QString output;       // may be the drawing itself
};

InsertJob InsertJobFrom(const ParsedArguments& arguments);
// symbolinsert's Open, one Insert per picture and Save As OUT. OUT is written only when the
// drawing opened whole and every picture became a symbol.
int RunInsert(const InsertJob& job);
Command InsertCommand();

} // namespace s01
