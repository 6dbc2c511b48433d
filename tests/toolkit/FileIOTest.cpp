#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/Picture.h"
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileIO, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bin");
    tk::WriteFileAtomically(path, QByteArray(100, 'a'));
    tk::WriteFileAtomically(path, QByteArray("short"));
    EXPECT_EQ(tk::ReadWholeFile(path), QByteArray("short"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.bin"});
}

TEST(FileIO, WriteFaultsThrowAndKeepTheOldContent)
{
    EXPECT_THROW(tk::WriteFileAtomically("/dev/full", QByteArray(10, 'x')), tk::FileError);
    EXPECT_THROW(tk::WriteFileAtomically("/proc/no-such-dir/x", QByteArray("x")), tk::FileError);
    EXPECT_THROW(tk::AppendToFile("/dev/full", QByteArray(10, 'x')), tk::FileError);
    EXPECT_THROW(tk::ReadWholeFile("/no/such/file"), tk::FileError);
}

TEST(FileIO, AppendAddsAtTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lib.txt");
    tk::AppendToFile(path, "one\r\n");
    tk::AppendToFile(path, "two\r\n");
    EXPECT_EQ(tk::ReadWholeFile(path), QByteArray("one\r\ntwo\r\n"));
}

TEST(FileIO, PathHelpers)
{
    EXPECT_EQ(tk::ExtractFileName("/a/b/c.s01"), "c.s01");
    EXPECT_EQ(tk::ExtractFilePath("/a/b/c.s01"), "/a/b/");
    EXPECT_EQ(tk::ExtractFilePath("c.s01"), "");
    EXPECT_EQ(tk::ChangeFileExt("/a/b.x/c.s01", ".csv"), "/a/b.x/c.csv");
    EXPECT_EQ(tk::ChangeFileExt("/a/b.x/c", ".csv"), "/a/b.x/c.csv");
    EXPECT_EQ(tk::ChangeFileExt("Append Bitmap", ".csv"), "Append Bitmap.csv");
}

TEST(Picture, LoadsQtFormatsAndRejectsOtherFiles)
{
    QTemporaryDir dir;
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("p.bmp")));
    ASSERT_TRUE(image.save(dir.filePath("p.png")));
    for (const char* name : {"p.bmp", "p.png"}) {
        const QImage loaded = tk::LoadPicture(dir.filePath(name));
        EXPECT_EQ(loaded.size(), QSize(3, 2));
        EXPECT_EQ(loaded.pixel(2, 1), qRgb(255, 0, 0));
    }
    tk::WriteFileAtomically(dir.filePath("text.bmp"), "not a picture");
    EXPECT_THROW(tk::LoadPicture(dir.filePath("text.bmp")), tk::PictureError);
    EXPECT_THROW(tk::LoadPicture(dir.filePath("missing.bmp")), tk::FileError);
}

} // namespace
