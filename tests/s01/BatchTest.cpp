// Several drawings at once: one process per drawing, a file each in --out-dir, a summary line.
#include "S01Fixture.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

using support::Bytes;
using support::Concat;

namespace {

// Only the designation varies between the records built here, so a row in the output tells which
// drawing it came from: "R1" gives the row "R1,10k,0805,1".
Bytes Resistor(const std::string& reference)
{
    support::BitmapFields part;
    part.designation = reference;
    part.value = "10k";
    part.package = "0805";
    part.units = {support::UnitFields{1, 2, 2}};
    part.pictureArea = support::PictureBytes(21, 21, {"#"});
    return support::BitmapRecord(part);
}

// BatchUsage builds on the same setup and compares the whole directory listing, so any file added
// in SetUp must be added to that expected list too.
class Batch : public S01Test {
protected:
    void SetUp() override
    {
        mFirst = SaveDrawing(QStringLiteral("first.s01"), Concat({support::HeaderRecord(0), Resistor("R1")}));
        mSecond = SaveDrawing(QStringLiteral("second.s01"), Concat({support::HeaderRecord(1), Resistor("R7")}));
        // Only the path is made. Nothing is saved there, so a run that is given it must fail on
        // that one drawing.
        mMissing = Path(QStringLiteral("missing.s01"));
    }

    QString mFirst, mSecond, mMissing;
};

TEST_F(Batch, EachDrawingGetsItsFileAndAFailureEndsOnlyItsOwn)
{
    const QString out = Path(QStringLiteral("out"));
    // The missing drawing stands between the two good ones, so second.csv can only appear if the
    // run goes on after the failure.
    const Outcome outcome = Run({QStringLiteral("bom"), mFirst, mMissing, mSecond, QStringLiteral("--out-dir"), out,
                                 QStringLiteral("-j"), QStringLiteral("2")});
    // One failed drawing is enough for exit status 1, although the other two were written.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.out.isEmpty());
    // The file takes the drawing's base name and the format's ending, so first.s01 gives
    // out/first.csv. The test itself makes no directory `out`; that is left to the program.
    EXPECT_EQ(ReadBack(out + QStringLiteral("/first.csv")), "Reference,Value,Package,Quantity\r\nR1,10k,0805,1\r\n");
    EXPECT_EQ(ReadBack(out + QStringLiteral("/second.csv")), "Reference,Value,Package,Quantity\r\nR7,10k,0805,1\r\n");
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/missing.csv")));
    // Standard error is no terminal here: no progress bar, only the messages and the summary.
    EXPECT_EQ(outcome.err, mMissing.toUtf8() + ": File '" + mMissing.toUtf8() + "' not found\n" +
                               "failed: " + mMissing.toUtf8() + "\n" +
                               "s01 bom: 2 of 3 drawings done, 1 failed\n");
}

TEST_F(Batch, TheFormatChoosesTheEndingOfEachFile)
{
    const QString out = Path(QStringLiteral("nets"));
    const Outcome outcome = Run({QStringLiteral("netlist"), mFirst, mSecond, QStringLiteral("--format"),
                                 QStringLiteral("json"), QStringLiteral("--out-dir"), out});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    // QDir sorts by name unless told otherwise, so the order in which the drawings finish does not
    // matter. All files are listed, so one with another ending would fail the comparison.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{QStringLiteral("first.json"), QStringLiteral("second.json")}));
    // Only the end is compared, because a netlist may print warnings about open pins before the
    // summary.
    EXPECT_TRUE(outcome.err.endsWith("s01 netlist: 2 of 2 drawings done, 0 failed\n")) << outcome.err.toStdString();
}

TEST_F(Batch, RenderWritesTheSamePicturesAsOneDrawingAtATime)
{
    const QString out = Path(QStringLiteral("pictures"));
    ASSERT_EQ(Run({QStringLiteral("render"), mFirst, mSecond, QStringLiteral("--out-dir"), out}).exitCode, 0);
    for (const QString& drawing : {mFirst, mSecond}) {
        // The single picture goes beside its drawing as first.s01.png, while the batch writes
        // pictures/first.png, so neither run overwrites the other's result.
        const QString single = drawing + QStringLiteral(".png");
        ASSERT_EQ(Run({QStringLiteral("render"), drawing, QStringLiteral("-o"), single}).exitCode, 0);
        const QString batched = out + QLatin1Char('/') + QFileInfo(drawing).completeBaseName() + QStringLiteral(".png");
        // The decoded pictures are compared, not the bytes of the PNG files.
        EXPECT_TRUE(SameImage(QImage(single), QImage(batched))) << batched.toStdString();
    }
}

struct BatchUsageCase {
    const char* name;
    QStringList arguments; // MANY stands for two drawings
    // A piece of the expected error, looked for anywhere in standard error, so it may be shorter
    // than the full line.
    const char* message;
};

// googletest finds this overload by the type of its argument and shows the case's name in failure
// messages in place of the raw bytes of the struct.
void PrintTo(const BatchUsageCase& usageCase, std::ostream* out) { *out << usageCase.name; }

// Batch already descends from googletest's Test class, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class BatchUsage : public Batch, public ::testing::WithParamInterface<BatchUsageCase> {};

TEST_P(BatchUsage, IsRefusedBeforeAnyDrawingIsRead)
{
    QStringList arguments;
    // The table of cases is built before any fixture exists, so it cannot hold the paths made in
    // SetUp. They are put in here: {"bom", "MANY"} runs as bom with the paths of first.s01 and
    // second.s01.
    for (const QString& argument : GetParam().arguments)
        arguments << (argument == QStringLiteral("MANY") ? QStringList{mFirst, mSecond} : QStringList{argument});
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.err.contains(GetParam().message)) << outcome.err.toStdString();
    // The listing includes directories, so an output directory `d` created before the arguments
    // were checked would show up here.
    EXPECT_EQ(QDir(Path(QString())).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("first.s01"), QStringLiteral("second.s01")}));
}

// "./first.s01" and "first.s01" differ as text but name one file, so comparing the arguments as
// typed would miss the repeat. "sub/first.s01" is another path with the same base name, so both
// drawings would end up in d/first.csv. The last argument turns each case's name into part of the
// test name, so the names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Batch, BatchUsage,
    ::testing::Values(
        BatchUsageCase{"StandardOutputNeedsOutDir", {"bom", "MANY"}, "s01 bom: several drawings need --out-dir DIR\n"},
        BatchUsageCase{"RenderNeedsOutDir", {"render", "MANY"}, "s01 render: several drawings need --out-dir DIR\n"},
        BatchUsageCase{"OneFileForSeveral", {"netlist", "MANY", "-o", "x.net"}, "-o names one file"},
        BatchUsageCase{"JobsMustBeANumber", {"symbols", "MANY", "--out-dir", "d", "-j", "0"}, "-j takes a number"},
        BatchUsageCase{"BadFormatIsCaughtOnce", {"bom", "MANY", "--out-dir", "d", "--format", "xml"}, "unknown format 'xml'"},
        BatchUsageCase{"RenderFormatIsChecked", {"render", "MANY", "--out-dir", "d", "--format", "gif"}, "unknown format 'gif'"},
        BatchUsageCase{"SameDrawingTwice", {"bom", "first.s01", "./first.s01", "--out-dir", "d"}, "'./first.s01' is given twice"},
        BatchUsageCase{"SameNameTwice", {"bom", "first.s01", "sub/first.s01", "--out-dir", "d"}, "two drawings would both write"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
