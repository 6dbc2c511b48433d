#include "toolkit/Errors.h"
#include "toolkit/FileWindow.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file of `size` bytes that differ from piece to piece, so a shifted or repeated piece shows.
QByteArray PatternFile(const QString& path, std::size_t size)
{
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[static_cast<qsizetype>(i)] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return bytes;
}

QByteArray AsBytes(std::span<const std::uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Steps of odd sizes, each asking for more bytes when the window holds too few: every byte
// arrives once, in order, at its file offset.
TEST(FileWindow, StepsThroughTheFileInOrderAcrossPieces)
{
    QTemporaryDir dir;
    const QByteArray expected = PatternFile(dir.filePath("steps.bin"), 2 * tk::FileWindow::kPieceSize + 777);
    tk::FileWindow window(dir.filePath("steps.bin"));
    QByteArray seen;
    for (std::size_t step = 1;; step = step % 997 + 13) {
        if (window.Bytes().size() < step && window.ReadMore())
            continue;
        const std::size_t count = std::min(step, window.Bytes().size());
        if (count == 0)
            break;
        EXPECT_EQ(window.Offset(), static_cast<std::size_t>(seen.size()));
        seen += AsBytes(window.Bytes().first(count));
        window.Consume(count);
    }
    EXPECT_EQ(seen, expected);
}

// Nothing consumed: the window grows until it holds the whole file.
TEST(FileWindow, GrowsToHoldAStepLongerThanAPiece)
{
    QTemporaryDir dir;
    const QByteArray expected = PatternFile(dir.filePath("long.bin"), 3 * tk::FileWindow::kPieceSize + 5);
    tk::FileWindow window(dir.filePath("long.bin"));
    while (window.ReadMore()) {
    }
    EXPECT_EQ(AsBytes(window.Bytes()), expected);
    EXPECT_EQ(window.Offset(), 0u);
}

// A record longer than a piece, kept across a piece's end, then short steps again: the window
// grows for it and goes on piece by piece afterwards.
TEST(FileWindow, KeepsARecordLongerThanAPieceAndThenStepsOn)
{
    QTemporaryDir dir;
    const QByteArray expected = PatternFile(dir.filePath("record.bin"), 6 * tk::FileWindow::kPieceSize + 31);
    tk::FileWindow window(dir.filePath("record.bin"));
    QByteArray seen;
    const auto take = [&](std::size_t count) {
        while (window.Bytes().size() < count && window.ReadMore()) {
        }
        count = std::min(count, window.Bytes().size());
        EXPECT_EQ(window.Offset(), static_cast<std::size_t>(seen.size()));
        seen += AsBytes(window.Bytes().first(count));
        window.Consume(count);
        return count;
    };
    take(tk::FileWindow::kPieceSize - 100);
    take(tk::FileWindow::kPieceSize + tk::FileWindow::kPieceSize / 4 + 1);
    take(3 * tk::FileWindow::kPieceSize);
    while (take(4099) > 0) {
    }
    EXPECT_EQ(seen, expected);
}

TEST(FileWindow, EmptyFileHoldsNothingAndMissingFileThrows)
{
    QTemporaryDir dir;
    PatternFile(dir.filePath("empty.bin"), 0);
    tk::FileWindow window(dir.filePath("empty.bin"));
    EXPECT_TRUE(window.Bytes().empty());
    EXPECT_FALSE(window.ReadMore());
    EXPECT_THROW(tk::FileWindow(dir.filePath("missing.bin")), tk::FileError);
}

} // namespace
