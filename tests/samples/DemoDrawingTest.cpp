/*
 * Loads the generated demo drawing through the real loader and checks that its records cover the
 * variants the tests look for. The fixture writes the drawing to a file and loads it before each
 * of its tests, which leaves the records in mObjects. The tests filter that list by record type
 * with All and compare what they collect. The last test needs no loader: it writes the demo
 * pictures to a temporary directory and reads them back.
 */
#include "tests/core/LoaderFixture.h"
#include "records/Annotate.h"
#include "records/Bitmap.h"
#include "records/DocBox.h"
#include "records/Header.h"
#include "records/Junction.h"
#include "records/LineData.h"
#include "records/Mod0x60.h"
#include "samples/DemoDrawing.h"
#include "samples/DemoPictures.h"
#include <QImage>
#include <set>

namespace {

// Matches by dynamic_cast, so classes derived from Record count too. The pointers are borrowed
// from the list, in list order, and must not outlive its objects.
template <class Record>
std::vector<const Record*> All(const core::ObjectList& objects)
{
    std::vector<const Record*> found;
    for (const auto& object : objects)
        if (const auto* record = dynamic_cast<const Record*>(object.get()))
            found.push_back(record);
    return found;
}

class DemoDrawing : public LoaderTest {
protected:
    void SetUp() override
    {
        const core::LoadResult result = Load(Write("demo.s01", samples::DemoDrawing()));
        // A fatal failure here makes googletest skip the test body, so no test runs on a
        // half-loaded drawing.
        ASSERT_TRUE(result.completed);
        EXPECT_TRUE(mSink.messages.isEmpty());
        EXPECT_EQ(result.pageIndex, 1); // A4: 1110 x 720
    }
};

TEST_F(DemoDrawing, StartsWithTheHeaderAndHoldsEveryRecordType)
{
    ASSERT_FALSE(mObjects.Empty());
    EXPECT_NE(dynamic_cast<const records::Header*>(&mObjects[0]), nullptr);
    EXPECT_EQ(All<records::Header>(mObjects).size(), 1u);
    EXPECT_FALSE(All<records::Junction>(mObjects).empty());
    EXPECT_FALSE(All<records::Mod0x60>(mObjects).empty());
    EXPECT_FALSE(All<records::DocBox>(mObjects).empty());
}

TEST_F(DemoDrawing, UsesEveryLineTypeAndAnnotationSize)
{
    std::set<int> lineTypes, sizes;
    for (const auto* line : All<records::LineData>(mObjects))
        lineTypes.insert(line->LineType());
    for (const auto* note : All<records::Annotate>(mObjects))
        sizes.insert(note->SizeIndex());
    // Comparing whole sets fails on an unexpected value as well as on a missing one.
    EXPECT_EQ(lineTypes, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sizes, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(DemoDrawing, SymbolsCoverEveryAngleBothMirrorsAndEverySide)
{
    std::set<int> angles;
    bool hFlip = false, vFlip = false, multiUnit = false, singleUnit = false;
    std::set<char> sides;
    for (const auto* symbol : All<records::Bitmap>(mObjects)) {
        angles.insert(symbol->Angle());
        hFlip |= symbol->IsHFlipped();
        vFlip |= symbol->IsVFlipped();
        // The conditional below yields one of the two flags as an lvalue, so each symbol sets
        // exactly one of them.
        const std::string designation = symbol->DesignationText();
        (designation.find(':') != std::string::npos ? multiUnit : singleUnit) = true;
        std::vector<std::string> pins;
        symbol->ListPins(pins);
        for (const std::string& line : pins)
            sides.insert(line.at(0));
        core::Rect body;
        ASSERT_TRUE(symbol->Extent(body));
        // The limits leave 20 units on each side of the 1110 x 720 page: 1110 - 20 = 1090 and 720
        // - 20 = 700.
        EXPECT_TRUE(body.left >= 20 && body.top >= 20 && body.right <= 1090 && body.bottom <= 700)
            << designation << " lies on the frame";
    }
    EXPECT_EQ(angles, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(hFlip);
    EXPECT_TRUE(vFlip);
    EXPECT_TRUE(multiUnit);
    EXPECT_TRUE(singleUnit);
    EXPECT_EQ(sides, (std::set<char>{'L', 'B', 'R', 'T'}));
}

TEST(DemoPictures, AreLoadablePicturesOnWhite)
{
    QTemporaryDir dir;
    samples::WriteDemoPictures(dir.path());
    for (const char* name : {"opamp.bmp", "resistor.bmp", "and-gate.bmp", "logo.png", "badge.png"}) {
        const QImage picture(dir.filePath(name));
        ASSERT_FALSE(picture.isNull()) << name;
        // The mask drops the alpha byte, so only red, green and blue are compared.
        EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu) << name;
    }
}

} // namespace
