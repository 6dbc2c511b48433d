// s01 bom: one line per value and package, references in natural order, units counted once.
#include "S01Fixture.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using support::Bytes;
using support::Concat;

namespace {

// A one-unit part, or one unit `unit` of a part drawn in `unitCount` units.
Bytes Part(const std::string& reference, const std::string& value, const std::string& package,
           std::uint8_t unit = 1, std::uint8_t unitCount = 1)
{
    support::BitmapFields part;
    part.designation = reference;
    part.value = value;
    part.package = package;
    // Each unit gets the same fields; only currentUnit tells which one this symbol shows.
    // Part("U1", "74HC00", "SOIC14", 2, 2) is thus unit 2 of a part with two.
    part.units.assign(unitCount, support::UnitFields{1, 2, 2});
    part.currentUnit = unit;
    part.pictureArea = support::PictureBytes(21, 21, {"#"});
    return support::BitmapRecord(part);
}

// Seven symbols that must come out as five lines. R10 stands before R2 and unit 2 of U1 before
// unit 1, so a listing in drawing order fails. R3 shares its value with R2 and R10 but not its
// package, so grouping by value alone fails too.
Bytes Parts()
{
    return Concat({support::HeaderRecord(0), Part("R10", "10k", "0805"), Part("U1", "74HC00", "SOIC14", 2, 2),
                   Part("C1", "100n", "0603"), Part("R2", "10k", "0805"), Part("U1", "74HC00", "SOIC14", 1, 2),
                   Part("R1", "4k7", "0805"), Part("R3", "10k", "0603")});
}

class Bom : public S01Test {};

TEST_F(Bom, ListsOneLinePerValueAndPackageWithReferencesInNaturalOrder)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), Parts());
    const Outcome outcome = Run({QStringLiteral("bom"), drawing});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    // The lines follow their first reference: C1, R1, R2, R3, U1. Plain text order would put R10
    // before R2. The joined references contain a comma and are therefore quoted, and the two
    // symbols of U1 count as one part.
    EXPECT_EQ(outcome.out, "Reference,Value,Package,Quantity\r\n"
                           "C1,100n,0603,1\r\n"
                           "R1,4k7,0805,1\r\n"
                           "\"R2, R10\",10k,0805,2\r\n"
                           "R3,10k,0603,1\r\n"
                           "U1,74HC00,SOIC14,1\r\n");
}

TEST_F(Bom, JsonHoldsTheSameLines)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), Parts());
    const QString json = Path(QStringLiteral("bom.json"));
    const Outcome outcome = Run({QStringLiteral("bom"), drawing, QStringLiteral("--format"), QStringLiteral("json"),
                                 QStringLiteral("-o"), json});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());
    // A file that is missing or is not valid JSON is caught by the size check below, because each
    // Qt step then yields an empty value and the array has 0 entries instead of 5.
    const QJsonArray parts = QJsonDocument::fromJson(ReadBack(json)).object().value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 5);
    // Index 2 is the third line of the CSV, after C1 and R1.
    const QJsonObject resistors = parts.at(2).toObject();
    // Here the references are separate array entries, not the joined text "R2, R10" of the CSV.
    EXPECT_EQ(resistors.value(QStringLiteral("references")).toArray(), (QJsonArray{QStringLiteral("R2"), QStringLiteral("R10")}));
    EXPECT_EQ(resistors.value(QStringLiteral("value")).toString(), QStringLiteral("10k"));
    EXPECT_EQ(resistors.value(QStringLiteral("package")).toString(), QStringLiteral("0805"));
    EXPECT_EQ(resistors.value(QStringLiteral("quantity")).toInt(), 2);
    EXPECT_EQ(parts.at(4).toObject().value(QStringLiteral("quantity")).toInt(), 1); // U1:A and U1:B
}

TEST_F(Bom, TextsNeedingQuotesAreQuotedAndPartsWithoutDesignationAreLeftOutWithAWarning)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"),
                                        Concat({Part("J1", "HDR \"5\"", "2,54mm"), Part("", "10k", "0805")}));
    const Outcome outcome = Run({QStringLiteral("bom"), drawing});
    EXPECT_EQ(outcome.exitCode, 0);
    // Quotes inside a text are doubled and the whole is quoted, so HDR "5" becomes "HDR ""5""".
    // The package is quoted for its comma alone.
    EXPECT_EQ(outcome.out, "Reference,Value,Package,Quantity\r\n"
                           "J1,\"HDR \"\"5\"\"\",\"2,54mm\",1\r\n");
    // The warning leaves the exit status at 0. Part sets no position, so the coordinates are the
    // ones the record builder fills in by itself; a change there changes this text.
    EXPECT_EQ(outcome.err, "warning: the symbol at (100, 100) has no designation and is left out\n");
}

TEST_F(Bom, AnUnknownFormatIsAUsageErrorAndABrokenDrawingWritesNothing)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), Parts());
    const Outcome badFormat = Run({QStringLiteral("bom"), drawing, QStringLiteral("--format"), QStringLiteral("xls")});
    EXPECT_EQ(badFormat.exitCode, 2);
    EXPECT_TRUE(badFormat.err.startsWith("s01 bom: unknown format 'xls'; the formats are csv, json\n"))
        << badFormat.err.toStdString();

    const QString csv = Path(QStringLiteral("bom.csv"));
    const Outcome missing = Run({QStringLiteral("bom"), Path(QStringLiteral("missing.s01")), QStringLiteral("-o"), csv});
    // The command line is in order and the job itself fails, hence status 1 and not the 2 of the
    // unknown format above.
    EXPECT_EQ(missing.exitCode, 1);
    // The output named with -o must not be created, not even empty, when the drawing cannot be
    // read.
    EXPECT_FALSE(QFile::exists(csv));
}

} // namespace
