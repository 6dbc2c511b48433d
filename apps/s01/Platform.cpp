#include "Platform.h"
#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

namespace s01 {

void SelectOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

void QuietQtDiagnostics()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
}

} // namespace s01
