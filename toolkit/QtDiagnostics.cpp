#include "QtDiagnostics.h"
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

namespace tk {

void QuietQtDiagnostics()
{
    // Rules from QT_LOGGING_RULES take precedence over these.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
}

void SelectOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

} // namespace tk
