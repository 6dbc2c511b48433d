// Damaged settings files: every settings window loads them without a crash, falls back to its
// defaults where a value cannot be read, and its Save keeps the sections it does not own.
#include "settings/AnnotateWin.h"
#include "settings/BitmapWin.h"
#include "settings/DocBoxWin.h"
#include "settings/JunctionWin.h"
#include "settings/LineDataWin.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include "toolkit/Services.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sections no settings window touches: the viewer's own and one it does not know.
const QByteArray kUntouched = QByteArrayLiteral("[Main]\r\nLastFile=/home/user/board.s01\r\n"
                                                "[Recent Files]\r\nFile1=/home/user/a.s01\r\nFile2=/b.s01\r\n"
                                                "[Other Program]\r\na line that is no key\r\n=value without key\r\n");

constexpr qsizetype kLongLine = 1 << 20;      // a line of a megabyte
constexpr qsizetype kHugeFile = 4 << 20;      // a settings file of 4 megabytes
constexpr qsizetype kFillerLine = 1024;       // the lines that make it huge
constexpr int kDefaultDiameter = 3;           // the Junction window's diameter without a stored one

QByteArray BinaryGarbage()
{
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(static_cast<char>((i * 151 + 7) % 256)); // every byte value, NUL and '[' included
    return bytes + "\r\n";
}

QByteArray HugeFiller()
{
    QByteArray filler = "[Filler]\r\n";
    const QByteArray line = QByteArray(kFillerLine - 2, 'f') + "\r\n";
    while (filler.size() < kHugeFile)
        filler += line;
    return filler;
}

struct DamagedCase {
    const char* name;
    QByteArray content; // written after the untouched sections
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << "damaged settings " << c.name; }

std::vector<DamagedCase> Cases()
{
    return {
        {"BinaryGarbage", BinaryGarbage() + QByteArrayLiteral("[Junction Data]\r\nDiameter=\xff\xfe\x00\x01\r\n")},
        {"VeryLongLines", "[Lines]\r\nType 1=" + QByteArray(kLongLine, '7') + "\r\n" + QByteArray(kLongLine, '[') +
                              "\r\n[Font]\r\nSize 1=" + QByteArray(kLongLine, ',') + "\r\n"},
        {"KeysWithoutValues", "[Junction Data]\r\nDiameter=\r\nColour\r\n[Lines]\r\nType 1=\r\nType 2\r\n"
                              "[Font]\r\nSize 1=\r\n[Bitmap]\r\nPinNum=\r\n"},
        {"DuplicateSections", "[Junction Data]\r\nDiameter=xx\r\n[junction data]\r\nDiameter=9\r\n"
                              "[Font]\r\n[Font]\r\nSize 1=Monotxt,12\r\n[Colours]\r\n[Colours]\r\n"},
        {"HugeFile", HugeFiller()},
        {"NoLineEndAtAll", "[Junction Data]\rDiameter=5\r[Lines]"},
    };
}

class DamagedSettingsTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    QTemporaryDir mDir;
    QString mPath = mDir.filePath(QStringLiteral("schematic.ini"));
    tk::ScriptedDialogService mDialogs;
    tk::ServiceOverride mServices{mDialogs};
};

TEST_P(DamagedSettingsTest, WindowsLoadItAndTheirSavesKeepTheSectionsTheyDoNotOwn)
{
    const QByteArray original = kUntouched + GetParam().content;
    tk::WriteFileAtomically(mPath, original);

    {
        settings::TfrmLineData lineData(mPath);
        settings::TfrmJunction junction(mPath);
        settings::TfrmDocBox docBox(mPath);
        settings::TfrmAnnotate annotate(mPath);
        settings::TfrmBitmap bitmap(mPath);
        EXPECT_GE(junction.GetDiameter(), 0);

        tk::Guarded([&] {
            lineData.btnSaveClick();
            junction.btnSaveClick();
            docBox.btnSaveClick();
            annotate.btnSaveClick();
            bitmap.btnSaveClick();
        });
    }
    EXPECT_TRUE(mDialogs.errors.isEmpty()) << mDialogs.errors.join('\n').toStdString();

    const QByteArray saved = tk::ReadWholeFile(mPath);
    EXPECT_TRUE(saved.startsWith(kUntouched)) << "the sections no window owns were changed";
    const tk::IniFile ini(mPath);
    EXPECT_EQ(ini.ReadString("Main", "LastFile", ""), "/home/user/board.s01");
    EXPECT_EQ(ini.ReadSection("Recent Files"), QStringList({"File1", "File2"}));

    // What was saved reads back: a Junction window made now shows the diameter saved above.
    const settings::TfrmJunction reloaded(mPath);
    EXPECT_EQ(reloaded.GetDiameter(), ini.ReadInteger("Junction Data", "Diameter", kDefaultDiameter));
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedSettingsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
