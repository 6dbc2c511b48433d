#pragma once
#include "recordbuilder/RecordBuilder.h"
#include "tests/support/TestPicture.h"
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

using testsupport::Picture;

// Shows bytes in test messages as an escaped string, so that a difference is easy to spot.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { ::testing::internal::UniversalPrint(bytes.toStdString(), out); }

// What one run of the batch command gave.
struct Outcome {
    int exitCode = -1; // -1 when the process did not end normally
    QByteArray out;
    QByteArray err;
};

// Runs the built s01 as a process, in a temporary directory that also holds the test's files;
// S01_CONFIG_DIR points into that directory, so no run reads a settings file of the machine.
class S01Test : public ::testing::Test {
protected:
    static constexpr int kProcessTimeoutMs = 120000; // a hung process fails the test, no timing

    QString Path(const QString& name) const { return mDir.filePath(name); }
    QString ConfigDir() const { return mDir.filePath(QStringLiteral("config")); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("S01_CONFIG_DIR"), ConfigDir());
        return environment;
    }

    Outcome Run(const QStringList& arguments) const { return Run(arguments, Environment()); }

    Outcome Run(const QStringList& arguments, const QProcessEnvironment& environment) const
    {
        QProcess process;
        process.setProgram(QStringLiteral(S01_BINARY));
        process.setArguments(arguments);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(mDir.path());
        process.start();
        const bool finished = process.waitForFinished(kProcessTimeoutMs);
        EXPECT_TRUE(finished) << "s01 " << arguments.join(QLatin1Char(' ')).toStdString() << " did not end";
        Outcome outcome;
        if (finished && process.exitStatus() == QProcess::NormalExit)
            outcome.exitCode = process.exitCode();
        outcome.out = process.readAllStandardOutput();
        outcome.err = process.readAllStandardError();
        return outcome;
    }

    QString SaveDrawing(const QString& name, const support::Bytes& bytes) const
    {
        const QString path = Path(name);
        support::WriteFile(path, bytes);
        return path;
    }

    // Saves `image` as a Windows bitmap file and gives its path.
    QString SavePicture(const QString& name, const QImage& image) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    QString SaveText(const QString& name, const QByteArray& text) const
    {
        const QString path = Path(name);
        support::WriteFile(path, support::Bytes(text.begin(), text.end()));
        return path;
    }

    static QByteArray AsByteArray(const support::Bytes& bytes)
    {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }

    static QByteArray ReadBack(const QString& path) { return AsByteArray(support::ReadFile(path)); }

    QTemporaryDir mDir;
};

// Prints the first pixel where two images differ, or their sizes when those differ.
inline ::testing::AssertionResult SameImage(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size()) {
        return ::testing::AssertionFailure() << "size " << actual.width() << " x " << actual.height() << ", expected "
                                             << expected.width() << " x " << expected.height();
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y) & RGB_MASK;
            const QRgb got = actual.pixel(x, y) & RGB_MASK;
            if (want != got) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is 0x" << QString::number(got, 16).toStdString()
                       << ", expected 0x" << QString::number(want, 16).toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}
