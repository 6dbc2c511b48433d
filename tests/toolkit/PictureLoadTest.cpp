// Pictures read whole or refused: bitmaps cut short in each part of their layout, and pictures
// beyond Qt's own allocation limit up to the programs' limit.
#include "tests/support/BmpFiles.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/Picture.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using support::BmpFile;

constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr int kUncompressed = 0;
constexpr int kRle8 = 1;

// A file of `bytes` in a temporary directory.
class PictureFile {
public:
    explicit PictureFile(const QByteArray& bytes) { tk::WriteFileAtomically(Path(), bytes); }
    QString Path() const { return mDir.filePath(QStringLiteral("picture.bmp")); }

private:
    QTemporaryDir mDir;
};

// The message LoadPicture throws for `path`, or an empty text when it reads the picture.
std::string RefusalOf(const QString& path)
{
    try {
        tk::LoadPicture(path);
    } catch (const tk::PictureError& error) {
        return error.Message().toStdString();
    }
    return {};
}

struct CutCase {
    const char* name;
    BmpFile file;
    int length;          // bytes kept
    const char* reason;  // the error's text after "is not a picture: "
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

const BmpFile kOneBit = support::OneBitBmp(13, 5);                 // rows of 4 bytes, 2 colours
const BmpFile kTrueColour = support::TrueColourBmp(5, 4, kRedPixel);    // rows of 16 bytes
const BmpFile kRunLength = support::Rle8Bmp(9, 3);                 // 10 bytes a row, then 00 01
// A header announcing 3000 x 2000 pixels in a file of a few bytes.
const BmpFile kClaimsLarge = support::MakeBmp(3000, 2000, 24, kUncompressed, {}, QByteArray(16, '\0'));

std::vector<CutCase> Cuts()
{
    return {
        {"FileHeader", kOneBit, 10, "the file ends inside its header"},
        {"InformationHeader", kOneBit, 30, "the file ends inside its header"},
        {"ColourTable", kOneBit, kOneBit.infoHeaderEnd + 5, "the file ends inside its colour table"},
        {"FirstPixelRow", kOneBit, kOneBit.tableEnd + 2, "the file ends inside its pixel rows, after 0 of 5 rows"},
        {"LastPixelRow", kOneBit, static_cast<int>(kOneBit.bytes.size()) - 1,
         "the file ends inside its pixel rows, after 4 of 5 rows"},
        {"BetweenTrueColourRows", kTrueColour, kTrueColour.tableEnd + 2 * 16,
         "the file ends inside its pixel rows, after 2 of 4 rows"},
        {"InsideARunLengthRow", kRunLength, kRunLength.tableEnd + 5, "the file ends inside its compressed pixel rows"},
        {"BeforeTheLastRunLengthRowEnds", kRunLength, static_cast<int>(kRunLength.bytes.size()) - 4,
         "the file ends inside its compressed pixel rows"},
        {"HeaderClaimingALargePicture", kClaimsLarge, static_cast<int>(kClaimsLarge.bytes.size()),
         "the file ends inside its pixel rows, after 0 of 2000 rows"},
    };
}

class CutShortBitmap : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutShortBitmap, IsNotAPicture)
{
    const CutCase& c = GetParam();
    const PictureFile file(c.file.bytes.left(c.length));
    EXPECT_EQ(RefusalOf(file.Path()), QStringLiteral("\"%1\" is not a picture: %2").arg(file.Path(), c.reason).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Places, CutShortBitmap, ::testing::ValuesIn(Cuts()),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(WholeBitmap, IsReadWithEveryPixel)
{
    const QImage oneBit = tk::LoadPicture(PictureFile(kOneBit.bytes).Path());
    ASSERT_EQ(oneBit.size(), QSize(13, 5));
    EXPECT_EQ(oneBit.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(oneBit.pixel(12, 3), qRgb(255, 255, 255));
    EXPECT_EQ(oneBit.pixel(12, 4), qRgb(0, 0, 0));

    const QImage trueColour = tk::LoadPicture(PictureFile(kTrueColour.bytes).Path());
    ASSERT_EQ(trueColour.size(), QSize(5, 4));
    EXPECT_EQ(trueColour.pixel(4, 3), kRedPixel);

    // The end-of-bitmap marker is not needed once every row has ended.
    for (const int drop : {0, 2}) {
        const QImage runLength = tk::LoadPicture(PictureFile(kRunLength.bytes.chopped(drop)).Path());
        ASSERT_EQ(runLength.size(), QSize(9, 3)) << "without " << drop << " bytes";
        EXPECT_EQ(runLength.pixel(5, 2), qRgb(0, 0, 0));
        EXPECT_EQ(runLength.pixel(6, 2), qRgb(255, 255, 255));
    }

    const BmpFile topDown = support::MakeBmp(2, -2, 24, kUncompressed, {}, QByteArray::fromHex("0000ff ffffff 0000 000000 ff0000 0000"));
    const QImage topDownImage = tk::LoadPicture(PictureFile(topDown.bytes).Path());
    ASSERT_EQ(topDownImage.size(), QSize(2, 2));
    EXPECT_EQ(topDownImage.pixel(0, 0), kRedPixel);
    EXPECT_EQ(topDownImage.pixel(1, 1), qRgb(0, 0, 255));
}

// Qt alone refuses a picture above 128 MB of 32-bit pixels (about 5800 x 5800).
TEST(LargePicture, AboveQtsDefaultLimitIsRead)
{
    const QImage picture = tk::LoadPicture(PictureFile(support::OneBitBmp(6001, 6001).bytes).Path());
    ASSERT_EQ(picture.size(), QSize(6001, 6001));
    EXPECT_EQ(picture.pixel(6000, 6000), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(5999, 6000), qRgb(255, 255, 255));
}

TEST(LargePicture, AboveTheLimitIsRefusedByItsSizeBeforeDecoding)
{
    // Run-length pictures whose stream ends at once, whole files of a few bytes; and headers
    // announcing uncompressed rows that the file does not hold.
    const int side = static_cast<int>(tk::kLargestPictureSide);
    for (const QSize size : {QSize(side + 1, side), QSize(side, side + 1), QSize(100000, 100000)}) {
        for (const int compression : {kRle8, kUncompressed}) {
            const PictureFile file(
                support::MakeBmp(size.width(), size.height(), 8, compression, {0}, QByteArray::fromHex("0001")).bytes);
            EXPECT_EQ(RefusalOf(file.Path()), QStringLiteral("\"%1\" is a picture of %2 x %3 pixels; pictures of at most "
                                                             "268435456 pixels (16384 x 16384) are read")
                                                  .arg(file.Path())
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .toStdString());
        }
    }
}

} // namespace
