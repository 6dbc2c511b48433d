// s01 pack and library-entry: monopack's packed file and picturesource's library entries.
#include "S01Fixture.h"
#include <QFile>

namespace {

// Checks two commands that turn a picture into another format: pack, whose binary output is
// compared with bytes worked out by hand, and library-entry, whose text output is compared with
// what EntryOf3x2 spells out. Both get small pictures saved by the fixture, and both are also
// given a text file under a picture's name, which must leave no output or an unchanged library.
// Pack writes its output anew on each run, while library-entry adds to the end of an existing
// file.
constexpr QRgb kBlack = 0xFF000000;

class Pack : public S01Test {};

struct PackCase {
    const char* what;
    QImage picture;
    QByteArray packed;
};

TEST_F(Pack, WritesMonopacksBitsOfTheEnlargedPicture)
{
    // A lead byte comes first, then rows padded to whole bytes with the leftmost pixel in the
    // highest bit. Ink is a pixel that differs from the top-left one. Black at x = 3 on white
    // therefore sets bit 0x10. With a black top-left corner the white pixels are ink: 0 and ten
    // ones give 7F E0, the ten rows below give FF E0, 1 + 11 * 2 = 23 bytes in all. The lengths
    // are passed explicitly because a zero byte would otherwise end the literal.
    const std::vector<PackCase> cases = {
        {"1 x 1 stays 1 x 1: one row of one byte", Picture(1, 1), QByteArray("\x00\x00", 2)},
        {"11 x 1 with black at x = 3: two bytes, padding zero", Picture(11, 1, {{QPoint(3, 0), kBlack}}),
         QByteArray("\x00\x10\x00", 3)},
        {"2 x 2 with black top-left grows to 11 x 11: every white pixel, the border too, is ink",
         Picture(2, 2, {{QPoint(0, 0), kBlack}}), QByteArray("\x00\x7F\xE0", 3) + QByteArray("\xFF\xE0").repeated(10)},
    };
    for (const PackCase& c : cases) {
        // The cases reuse the same two file names, so each run also has to replace the longer or
        // shorter output of the one before.
        const QString picture = SavePicture(QStringLiteral("p.bmp"), c.picture);
        const QString out = Path(QStringLiteral("p.bin"));
        const Outcome outcome = Run({QStringLiteral("pack"), picture, QStringLiteral("-o"), out});
        EXPECT_EQ(outcome.exitCode, 0) << c.what;
        EXPECT_TRUE(outcome.err.isEmpty()) << c.what;
        // Compared as hex so that a failure shows readable bytes.
        EXPECT_EQ(ReadBack(out).toHex(' '), c.packed.toHex(' ')) << c.what;
    }
}

TEST_F(Pack, AFileThatIsNoPictureWritesNothing)
{
    const QString text = SaveText(QStringLiteral("p.bmp"), "text");
    const QString out = Path(QStringLiteral("p.bin"));
    const Outcome outcome = Run({QStringLiteral("pack"), text, QStringLiteral("-o"), out});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.startsWith("\"" + text.toUtf8() + "\" is not a picture")) << outcome.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

class LibraryEntry : public S01Test {};

// The entry picturesource writes for a 3 x 2 picture with black at (0, 0) and (2, 1).
QByteArray EntryOf3x2(const QByteArray& name, const QByteArray& package)
{
    // Rows carry their number in braces, padded to three places, then # for black and a dot for
    // the rest. The picture keeps its 3 x 2 size here, whereas pack and insert enlarge such a
    // picture.
    return "'" + name + "'\r\n'" + package + "'\r\n0 0 1\r\nPARTS\r\n1 0 0\r\n\r\nBITMAP\r\n{  0}#..\r\n{  1}..#\r\n\r\n";
}

TEST_F(LibraryEntry, CreatesTheLibraryThenAppendsEntriesInWindows1252)
{
    const QString picture = SavePicture(QStringLiteral("p.bmp"), Picture(3, 2, {{QPoint(0, 0), kBlack}, {QPoint(2, 1), kBlack}}));
    const QString library = Path(QStringLiteral("parts.lib"));

    // The micro sign is given as Unicode and must arrive in the file as the single byte B5. With
    // no --package, the package line is an empty pair of quotes.
    const Outcome first = Run({QStringLiteral("library-entry"), picture, QStringLiteral("--name"),
                               QStringLiteral("Widerstand \u00B5"), QStringLiteral("-o"), library});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(first.err.isEmpty()) << first.err.toStdString();
    EXPECT_EQ(ReadBack(library), EntryOf3x2("Widerstand \xB5", ""));

    const Outcome second = Run({QStringLiteral("library-entry"), picture, QStringLiteral("--name"), QStringLiteral("R"),
                                QStringLiteral("--package"), QStringLiteral("0805"), QStringLiteral("-o"), library});
    EXPECT_EQ(second.exitCode, 0);
    // The first entry must still be there byte for byte, with the new one directly after it and no
    // separator beyond the entry's own blank line.
    EXPECT_EQ(ReadBack(library), EntryOf3x2("Widerstand \xB5", "") + EntryOf3x2("R", "0805"));
}

TEST_F(LibraryEntry, AFileThatIsNoPictureLeavesTheLibraryAsItWas)
{
    const QString text = SaveText(QStringLiteral("p.bmp"), "text");
    // The old content need not be a real entry: the test asks that its bytes are untouched.
    const QString library = SaveText(QStringLiteral("parts.lib"), "'old'\r\n");
    const Outcome outcome = Run({QStringLiteral("library-entry"), text, QStringLiteral("--name"), QStringLiteral("R"),
                                 QStringLiteral("-o"), library});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.startsWith("\"" + text.toUtf8() + "\" is not a picture")) << outcome.err.toStdString();
    EXPECT_EQ(ReadBack(library), QByteArray("'old'\r\n"));
}

} // namespace
