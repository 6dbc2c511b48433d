#pragma once
#include "Command.h"

namespace s01 {

// `s01 pack PICTURE -o OUT`.
struct PackJob {
    QString picture;
    QString output;
};

PackJob PackJobFrom(const ParsedArguments& arguments);
// monopack's packed file of the picture, replacing OUT whole.
int RunPack(const PackJob& job);
Command PackCommand();

} // namespace s01
