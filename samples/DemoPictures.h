#pragma once
#include <QString>

namespace samples {

// Writes the sample pictures into `directory`: body pictures for the symbol inserter and
// picture-to-library tool (black ink on white) and a colour picture for the packer.
// Throws tk::FileError when a file cannot be written.
void WriteDemoPictures(const QString& directory);

} // namespace samples
