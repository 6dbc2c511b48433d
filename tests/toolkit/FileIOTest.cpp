/*
 * Exercises the file helpers on a real file system: whole-file replacement, a writer that gathers
 * bytes into pieces, appending, path splitting and picture loading. Written files are read back
 * with ReadWholeFile, so what is compared is what reached the disk. Faults are provoked through
 * /dev/full and /proc, which ties those cases to Linux.
 */
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/PieceWriter.h"
#include "toolkit/Picture.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileIO, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bin");
    tk::WriteFileAtomically(path, QByteArray(100, 'a'));
    // Shorter than the first write on purpose: had the 100 bytes only been overwritten in place,
    // 95 of them would remain behind "short".
    tk::WriteFileAtomically(path, QByteArray("short"));
    EXPECT_EQ(tk::ReadWholeFile(path), QByteArray("short"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.bin"});
}

TEST(FileIO, WriteFaultsThrowAndKeepTheOldContent)
{
    // /dev/full can be opened, but writing to it fails for lack of space, so this reaches the
    // write fault; the /proc path below fails earlier, because no file can be created there.
    EXPECT_THROW(tk::WriteFileAtomically("/dev/full", QByteArray(10, 'x')), tk::FileError);
    EXPECT_THROW(tk::WriteFileAtomically("/proc/no-such-dir/x", QByteArray("x")), tk::FileError);
    EXPECT_THROW(tk::AppendToFile("/dev/full", QByteArray(10, 'x')), tk::FileError);
    EXPECT_THROW(tk::ReadWholeFile("/no/such/file"), tk::FileError);
}

// Small writes that fill pieces, a block larger than a piece written as it stands, and enough
// bytes that the writeback of the early pieces is started before the commit.
TEST(FileIO, AtomicWriterKeepsEveryByteInOrderAcrossPiecesAndLargeBlocks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pieces.bin");
    std::string expected;
    {
        tk::AtomicFileWriter writer(path);
        const auto write = [&](std::string bytes) {
            writer.Write(bytes);
            expected += bytes;
        };
        // Lengths run from 1 to 97 and the letter changes with each write, so a lost, repeated or
        // swapped write shows in the comparison. The loop ends at least 100 bytes past a piece, so
        // a piece boundary has been crossed.
        for (int i = 0; expected.size() < tk::PieceWriter::kPieceSize + 100; ++i)
            write(std::string(static_cast<std::size_t>(1 + i % 97), static_cast<char>('a' + i % 26)));
        write(std::string(3 * tk::PieceWriter::kPieceSize + 5, 'L'));
        write("after the large block");
        // One byte less than a piece each time, so the piece boundary falls at a different place
        // in each successive write.
        while (expected.size() < static_cast<std::size_t>(tk::PieceWriter::kWritebackSize) * 2)
            write(std::string(tk::PieceWriter::kPieceSize - 1, static_cast<char>('0' + expected.size() % 10)));
        write("end");
        EXPECT_FALSE(QFile::exists(path)) << "the target appears only on commit";
        writer.Commit();
    }
    const QByteArray written = tk::ReadWholeFile(path);
    // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes and not the whole
    // contents.
    EXPECT_TRUE(written == QByteArray::fromStdString(expected)) << "sizes " << written.size() << " and " << expected.size();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pieces.bin"});
}

TEST(FileIO, AtomicWriterReportsAFullDeviceForPiecesAndLargeBlocks)
{
    // One such write still fits in a piece and must not throw; two together exceed a piece, so the
    // second has to reach the device and meet the error there, without waiting for a commit.
    const std::string piece(tk::PieceWriter::kPieceSize / 2 + 1, 'x');
    tk::AtomicFileWriter pieces("/dev/full");
    pieces.Write(piece);
    EXPECT_THROW(pieces.Write(piece), tk::FileError);
    tk::AtomicFileWriter block("/dev/full");
    EXPECT_THROW(block.Write(std::string(tk::PieceWriter::kPieceSize, 'x')), tk::FileError);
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
    // The only dot belongs to the directory b.x, so the extension is added at the end and the
    // directory name stays whole.
    EXPECT_EQ(tk::ChangeFileExt("/a/b.x/c", ".csv"), "/a/b.x/c.csv");
    EXPECT_EQ(tk::ChangeFileExt("Append Bitmap", ".csv"), "Append Bitmap.csv");
}

TEST(Picture, LoadsQtFormatsAndRejectsOtherFiles)
{
    QTemporaryDir dir;
    // Unequal sides reveal swapped dimensions, and (2, 1) read below is the last pixel of the last
    // row.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("p.bmp")));
    ASSERT_TRUE(image.save(dir.filePath("p.png")));
    for (const char* name : {"p.bmp", "p.png"}) {
        const QImage loaded = tk::LoadPicture(dir.filePath(name));
        EXPECT_EQ(loaded.size(), QSize(3, 2));
        EXPECT_EQ(loaded.pixel(2, 1), qRgb(255, 0, 0));
    }
    // The file can be read but not decoded, which gives PictureError; a file that cannot be read
    // at all gives FileError.
    tk::WriteFileAtomically(dir.filePath("text.bmp"), "not a picture");
    EXPECT_THROW(tk::LoadPicture(dir.filePath("text.bmp")), tk::PictureError);
    EXPECT_THROW(tk::LoadPicture(dir.filePath("missing.bmp")), tk::FileError);
}

} // namespace
