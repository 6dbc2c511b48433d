#pragma once
#include "recordbuilder/RecordBuilder.h"
#include "tests/support/TestPicture.h"
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using testsupport::Picture;

// A temporary directory for the files a tool test reads and writes, with helpers that save
// pictures and read files back.
class ToolsFixture : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return mDir.filePath(name); }

    // Saves `image` as a Windows bitmap file and gives its path.
    QString SavePicture(const QString& name, const QImage& image) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    QString SaveDrawing(const QString& name, const support::Bytes& bytes) const
    {
        const QString path = Path(name);
        support::WriteFile(path, bytes);
        return path;
    }

    QString SaveBytes(const QString& name, const QByteArray& bytes) const
    {
        return SaveDrawing(name, support::Bytes(bytes.begin(), bytes.end()));
    }

    static QByteArray AsQByteArray(const support::Bytes& bytes)
    {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }

    QByteArray ReadBack(const QString& path) const { return AsQByteArray(support::ReadFile(path)); }

    QTemporaryDir mDir;
};
