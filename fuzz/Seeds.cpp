/*
 * Builds the starting inputs in memory and picks the list that fits a target by its name. Small
 * builders make single symbols and one full drawing, which the lists then reuse, so a change to a
 * symbol alters both the bitmap seeds and the drawing seeds. Beside well-formed inputs, the lists
 * hold odd and cut ones, so that error paths are reached early. No state is kept: each call builds
 * its seeds anew.
 */
#include "Seeds.h"
#include <QBuffer>
#include <QImage>
#include <string>

using namespace std::string_literals;

namespace fuzz {

namespace {

using support::Bytes;

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A symbol with a picture, a pin on every side with every mark, and texts at their anchors.
Bytes PinnedSymbol(std::uint8_t orientation)
{
    support::BitmapFields fields;
    fields.designation = "U17";
    fields.value = "74HC00";
    fields.package = "DIP14";
    fields.orientation = orientation;
    fields.desigX = 90;
    fields.desigY = 95;
    fields.valueX = 90;
    fields.valueY = 130;
    fields.pins = {{1, 0x01, "1", "A", 0, 1}, {1, 0x12, "2", "CLK", 1, 1}, {1, 0x24, "3", "Y", 2, 1},
                 {1, 0x63, "14", "VCC", 3, 2}};
    fields.pictureArea = support::PictureBytes(31, 21, {"###############################", "#", "#   ##  ##",
                                                      "#   ##  ##", "#", "###############################"});
    return support::BitmapRecord(fields);
}

// A part of two units whose second is shown, each with its own picture.
Bytes TwoUnitSymbol()
{
    // The two pictures differ in size, 21 by 21 and 31 by 11, so mixing up the units also means
    // working with the wrong dimensions.
    support::BitmapFields fields;
    fields.currentUnit = 2;
    fields.units = {{1, 2, 2}, {2, 3, 1}};
    fields.pins = {{2, 0x00, "5", "IN", 0, 1}};
    fields.pictureArea = support::PictureArea({support::PictureBytes(21, 21, {"#####"}, 0x11),
                                             support::PictureBytes(31, 11, {"", "  ###"}, 0x22)});
    return support::BitmapRecord(fields);
}

std::vector<Bytes> BitmapSeeds()
{
    // Each seed is a lone record without a drawing header, because the bitmap target puts its
    // reader directly at the first byte.
    std::vector<Bytes> seeds;
    // One symbol for each orientation value from 0 to 7, otherwise identical.
    for (std::uint8_t orientation = 0; orientation < 8; ++orientation)
        seeds.push_back(PinnedSymbol(orientation));
    seeds.push_back(TwoUnitSymbol());
    seeds.push_back(support::BitmapRecord(support::BitmapFields{}));
    // Clearing only the units leaves the other fields at their defaults, which gives a symbol with
    // an empty unit list.
    support::BitmapFields noUnits;
    noUnits.units.clear();
    seeds.push_back(support::BitmapRecord(noUnits));
    return seeds;
}

// A drawing with a record of every kind, in the order a drawing program writes them.
Bytes FullDrawing()
{
    return support::Concat({support::HeaderRecord(1), support::LineRecord(10, 10, 150, 10, 1),
                            support::LineRecord(10, 10, 10, 110, 3), support::JunctionRecord(10, 10),
                            support::AnnotateRecord(20, 40, 2, "R1 4k7"),
                            support::AnnotateRecord(20, 60, 4, "a text of 22 character", std::nullopt, 'x'),
                            support::DocBoxRecord(30, 70, 150, 115, "Title\r\nSheet 1 of 2\r\n"),
                            support::Mod0x60Record(80, 80, 3), support::Record0x40(), PinnedSymbol(1),
                            TwoUnitSymbol()});
}

std::vector<Bytes> DrawingSeeds()
{
    // Held in a variable because the last seed needs both iterators from the same object. That
    // seed drops the final 8 bytes, so the drawing ends inside its last record.
    const Bytes full = FullDrawing();
    return {full,
            support::Concat({support::HeaderRecord(-1), support::HeaderRecord(10), support::JunctionRecord(5, 5)}),
            support::Concat({support::HeaderRecord(0), support::DocBoxRecord(1, 2, 3, 4, "cut", 9)}),
            Bytes(full.begin(), full.end() - 8)};
}

std::vector<Bytes> RecordTextSeeds()
{
    // The annotation texts have 0, 7, 8 and 4 characters. The first doc box mixes CR, LF, CR LF
    // and the byte 0x8D between its words and holds a zero byte; the s suffix is needed there, as
    // a plain literal would end at that zero when turned into a string. The last one has 40
    // letters without a blank to break at.
    return {support::AnnotateRecord(1, 2, 0, ""),
            support::AnnotateRecord(1, 2, 1, "seven77"),
            support::AnnotateRecord(1, 2, 3, "eight888", std::nullopt, 0),
            support::AnnotateRecord(1, 2, 3, "long", 0xF0),
            support::DocBoxRecord(0, 0, 100, 50, "one\rtwo\x8Dthree\nfour\r\n\0five\r"s),
            support::DocBoxRecord(0, 0, 100, 50, std::string(40, 'w') + '\r')};
}

std::vector<Bytes> SettingsSeeds()
{
    // The first text has all seven sections that the settings target compares, with CR LF line
    // ends. The second gathers irregular input: a section repeated in another case, a line without
    // an equals sign, an empty key, an unclosed section name and odd hexadecimal numbers. The
    // third ends without a line break.
    return {AsBytes("[Main]\r\nLastFile=/home/user/drawings/board.s01\r\n\r\n"
                    "[Recent Files]\r\nFile1=/a.s01\r\nFile2=/b.s01\r\n\r\n"
                    "[Colours]\r\nColour[0][0]=0x000000FF\r\nColour[6][4]=0x00FFFFFF\r\n\r\n"
                    "[Lines]\r\nType 1=0x00000000,0,1\r\nType 5=0x000000ff,2,5\r\n\r\n"
                    "[Font]\r\nSize 1=\"Arial Narrow\",6,0x00000000\r\nSize 5=Monotxt,19,0x00ff0000,Bold,Italic\r\n\r\n"
                    "[Junction Data]\r\nDiameter=4\r\nColour=-16777201\r\n\r\n"
                    "[Bitmap]\r\nPinNum=\"Small Fonts\",7,0x00000000\r\n"),
            AsBytes("; comment\n[main]\nKEY = value with blanks  \nkeywithoutvalue\n=novalue\n[Main]\nKey=second\n"
                    "[Bitmap\n[ Lines ]\nType 1=0x\nType 2=0X7fffffff\nType 3=-0x1\n[Font]"),
            AsBytes("[Colours]\r\nColour[0][0]=0x000000FF")};
}

std::vector<Bytes> CommaTextSeeds()
{
    // The target reads each seed twice, as comma text and as items parted by line feeds. The third
    // seed therefore yields five items: a word, two words, a quoted word, an empty item and one
    // that starts with a comma.
    return {AsBytes("\"Arial Narrow\",6,0x00000000,Bold"), AsBytes(" a , b ,\"c \"\"d\"\" e\",,"),
            AsBytes("one\ntwo words\n\"quoted\"\n\n,comma"), AsBytes("\"unclosed, text")};
}

// A picture with a diagonal of ink, saved in `format` with `pixelFormat`.
Bytes PictureFile(int width, int height, QImage::Format pixelFormat, const char* format)
{
    // Drawn in RGB32 and converted only for saving, because setPixel expects a palette index
    // instead of a colour in the indexed formats.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The shorter side bounds the diagonal, so a picture of 20 by 33 gets 20 black pixels and none
    // is set outside it.
    for (int i = 0; i < std::min(width, height); ++i)
        image.setPixel(i, i, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(pixelFormat).save(&buffer, format);
    return Bytes(bytes.begin(), bytes.end());
}

std::vector<Bytes> PictureSeeds()
{
    // Covers several pixel depths, a second file format and the smallest possible picture. The
    // largest has 20 * 33 = 660 pixels, well under the target's limit of 65536, so size keeps none
    // of them from the packers.
    return {PictureFile(31, 21, QImage::Format_Mono, "BMP"), PictureFile(12, 9, QImage::Format_Indexed8, "BMP"),
            PictureFile(1, 1, QImage::Format_RGB888, "BMP"), PictureFile(20, 33, QImage::Format_RGB32, "BMP"),
            PictureFile(11, 11, QImage::Format_RGB32, "PNG")};
}

} // namespace

std::vector<support::Bytes> SeedsFor(std::string_view target)
{
    // These three targets all take a whole drawing, so they share one list.
    if (target == "loader" || target == "recorddump" || target == "symbolinsert")
        return DrawingSeeds();
    if (target == "bitmap")
        return BitmapSeeds();
    if (target == "record_texts")
        return RecordTextSeeds();
    if (target == "settings_file")
        return SettingsSeeds();
    if (target == "comma_text")
        return CommaTextSeeds();
    if (target == "picture")
        return PictureSeeds();
    // The names above must match the target table: a target added there without a branch here gets
    // an empty seed directory and no error.
    return {};
}

} // namespace fuzz
