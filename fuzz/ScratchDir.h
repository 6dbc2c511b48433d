#pragma once
#include "FuzzTargets.h"
#include <QString>

// The directory where the file-based fuzz targets put their files: one per process, removed
// at its end, under the system's temporary directory.
namespace fuzz {

// The path of `name` inside the scratch directory.
QString ScratchPath(const QString& name);
// Writes `input` to `name` in the scratch directory, replacing what was there; gives the path.
QString WriteScratchFile(const QString& name, Input input);

} // namespace fuzz
