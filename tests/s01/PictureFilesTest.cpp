// The picture commands on bitmaps cut short and on pictures larger than Qt reads by default.
#include "S01Fixture.h"
#include "tests/support/BmpFiles.h"
#include <QFile>

namespace {

// A command that reads a picture, and how to run it on `picture` writing `output`.
struct PictureCommand {
    const char* name;
    QStringList (*arguments)(const QString& picture, const QString& drawing, const QString& output);
};

const PictureCommand kCommands[] = {
    {"pack", [](const QString& picture, const QString&, const QString& output) {
         return QStringList{QStringLiteral("pack"), picture, QStringLiteral("-o"), output};
     }},
    {"library-entry", [](const QString& picture, const QString&, const QString& output) {
         return QStringList{QStringLiteral("library-entry"), picture, QStringLiteral("--name"), QStringLiteral("R"),
                            QStringLiteral("-o"), output};
     }},
    {"insert", [](const QString& picture, const QString& drawing, const QString& output) {
         return QStringList{QStringLiteral("insert"), drawing, picture, QStringLiteral("-o"), output};
     }},
};

// A one-bit 13 x 5 bitmap cut short in each part of its layout.
struct Cut {
    const char* place;
    int length;
};

class PictureFiles : public S01Test {};

TEST_F(PictureFiles, ABitmapCutShortIsNotAPictureAndNothingIsWritten)
{
    const support::BmpFile whole = support::OneBitBmp(13, 5);
    const Cut cuts[] = {
        {"header", 30},
        {"colour table", whole.infoHeaderEnd + 4},
        {"pixel rows", static_cast<int>(whole.bytes.size()) - 3},
    };
    const QString drawing = SaveDrawing(QStringLiteral("board.s01"), support::Concat({support::HeaderRecord(0)}));
    for (const PictureCommand& command : kCommands) {
        for (const Cut& cut : cuts) {
            const QString picture = SaveText(QStringLiteral("cut.bmp"), whole.bytes.left(cut.length));
            const QString output = Path(QStringLiteral("out"));
            const Outcome outcome = Run(command.arguments(picture, drawing, output));
            const QByteArray expected = "\"" + picture.toUtf8() + "\" is not a picture: the file ends inside its " + cut.place;
            EXPECT_EQ(outcome.exitCode, 1) << command.name << ", cut in the " << cut.place;
            EXPECT_TRUE(outcome.err.startsWith(expected)) << command.name << ": " << outcome.err.toStdString();
            EXPECT_FALSE(QFile::exists(output)) << command.name << ", cut in the " << cut.place;
        }
    }
}

TEST_F(PictureFiles, APictureOf10001By10001PixelsIsPacked)
{
    // A run-length bitmap whose stream ends at once: every pixel takes colour 0, black.
    const QString picture = SaveText(
        QStringLiteral("big.bmp"),
        support::MakeBmp(10001, 10001, 8, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, QByteArray::fromHex("0001")).bytes);
    const QString output = Path(QStringLiteral("big.bin"));
    const Outcome outcome = Run({QStringLiteral("pack"), picture, QStringLiteral("-o"), output});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    // One lead byte, then 10001 rows of 1251 bytes, all zero: every pixel has the top-left colour.
    EXPECT_EQ(ReadBack(output), QByteArray(1 + 1251 * 10001, '\0'));
}

} // namespace
