#pragma once
#include <QDir>
#include <QTemporaryDir>

// A fresh temporary directory that is the current directory for one scope, so that files
// written by name (the inspector's table) land there.
namespace viewertest {

class TempWorkDir {
public:
    TempWorkDir() : mPrevious(QDir::currentPath()) { QDir::setCurrent(mDir.path()); }
    ~TempWorkDir() { QDir::setCurrent(mPrevious); }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    QString Dir() const { return mDir.path(); }
    QString Path(const QString& name) const { return mDir.filePath(name); }

private:
    QTemporaryDir mDir;
    QString mPrevious;
};

} // namespace viewertest
