/*
 * Turns a SplitFile value into a name and then a path, such as "out/Line.s01" for Line in "out".
 */
#include "RecordTypes.h"

namespace core {

QString SplitFileName(SplitFile file)
{
    switch (file) {
    case SplitFile::Bitmap: return QStringLiteral("Bitmap");
    case SplitFile::Junction: return QStringLiteral("Junction");
    case SplitFile::DocBox: return QStringLiteral("DocBox");
    case SplitFile::Line: return QStringLiteral("Line");
    case SplitFile::Annotate: return QStringLiteral("Annotate");
    }
    // Reached only by a value outside the cases above, whose path would be "out/.s01".
    return {};
}

QString SplitFilePath(const QString& exportDir, SplitFile file)
{
    return QStringLiteral("%1/%2.s01").arg(exportDir, SplitFileName(file));
}

} // namespace core
