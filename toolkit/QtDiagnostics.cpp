#include "QtDiagnostics.h"
#include <QLoggingCategory>
#include <QString>

namespace tk {

void QuietQtDiagnostics()
{
    // Rules from QT_LOGGING_RULES take precedence over these.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
}

} // namespace tk
