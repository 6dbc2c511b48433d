// Every file the suite writes, saved where it cannot be written: the user sees an error that
// names the file, a file already there keeps its old content whole, nothing is left beside it,
// and the next save to a good place works.
#include "FaultPlaces.h"
#include "SavedFiles.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace reliability {
namespace {

// What a file holds before a save that fails; short, so that every new content is longer.
const QByteArray kOldContent = QByteArrayLiteral("[Old]\r\nkept=1\r\n");

struct FaultCase {
    const SavedFileKind* kind;
    Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.kind->name << " under " << FaultName(c.fault); }

std::vector<FaultCase> AllCases()
{
    std::vector<FaultCase> cases;
    for (const SavedFileKind& kind : SavedFileKinds())
        for (Fault fault : kind.faults)
            cases.push_back({&kind, fault});
    return cases;
}

class WriteFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    // Builds what stands in the way of a save to `target`.
    void BuildObstacle(Fault fault, const QString& target)
    {
        switch (fault) {
        case Fault::FileAsDirectory:
            ASSERT_TRUE(QDir().mkpath(QFileInfo(QFileInfo(target).path()).path()));
            tk::WriteFileAtomically(QFileInfo(target).path(), kOldContent);
            break;
        case Fault::DirectoryInPlace:
            ASSERT_TRUE(QDir().mkpath(target));
            break;
        case Fault::DeviceFillsUp:
            for (const QString& file : mFile->KeptFiles(target)) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
                tk::WriteFileAtomically(file, kOldContent);
            }
            break;
        case Fault::FullDevice:
            MakeFullDevice(target);
            break;
        case Fault::ProcDirectory:
            break;
        }
    }

    void SaveWithFault(Fault fault, const QString& target)
    {
        if (fault != Fault::DeviceFillsUp) {
            mFile->Save(target);
            return;
        }
        const FileSizeLimit full(static_cast<rlim_t>(kOldContent.size()));
        mFile->Save(target);
    }

    Scene mScene;
    std::unique_ptr<SavedFile> mFile = GetParam().kind->make(mScene);
};

TEST_P(WriteFaultTest, FailedSaveShowsAnErrorKeepsTheOldFileAndTheProgramGoesOn)
{
    const Fault fault = GetParam().fault;
    const QString target = mFile->Target(fault);
    BuildObstacle(fault, target);
    mFile->Prepare(target);
    const QStringList before = Snapshot(mScene.dir.path());

    SaveWithFault(fault, target);

    ASSERT_EQ(mScene.dialogs.errors.size(), 1) << mScene.dialogs.errors.join('\n').toStdString();
    const QString error = mScene.dialogs.errors.front();
    EXPECT_TRUE(error.contains(mFile->NamedInError(target))) << error.toStdString();
    EXPECT_GT(error.size(), mFile->NamedInError(target).size() + 2) << "no reason given: " << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << error.toStdString();
    EXPECT_EQ(Snapshot(mScene.dir.path()), before) << "the failed save changed or left files";

    const QString good = mScene.Path(QStringLiteral("good/") + QFileInfo(mFile->Target(Fault::DeviceFillsUp)).fileName());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(good).path()));
    mFile->Prepare(good);
    mFile->Save(good);
    EXPECT_EQ(mScene.dialogs.errors.size(), 1) << mScene.dialogs.errors.join('\n').toStdString();
    ASSERT_TRUE(tk::FileExists(good));
    EXPECT_FALSE(tk::ReadWholeFile(good).isEmpty());
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info)
{
    return std::string(info.param.kind->name) + "_" + FaultName(info.param.fault);
}

INSTANTIATE_TEST_SUITE_P(EverySavedFile, WriteFaultTest, ::testing::ValuesIn(AllCases()), CaseName);

// The atomic write under a device that fills up, for content that Qt buffers (written out only
// when the file is put in place) and content written straight through.
TEST(AtomicWriteTest, DeviceFillingUpKeepsTheOldFileWhateverTheSize)
{
    constexpr qsizetype kBuffered = 100;
    constexpr qsizetype kWrittenThrough = 1 << 16; // beyond Qt's 16 KiB write buffer
    for (const qsizetype size : {kBuffered, kWrittenThrough}) {
        SCOPED_TRACE(size);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.bin"));
        tk::WriteFileAtomically(path, kOldContent);
        {
            const FileSizeLimit full(static_cast<rlim_t>(kOldContent.size()));
            EXPECT_THROW(tk::WriteFileAtomically(path, QByteArray(size, 'n')), tk::FileError);
        }
        EXPECT_EQ(tk::ReadWholeFile(path), kOldContent);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList({"kept.bin"}));
    }
}

} // namespace
} // namespace reliability
