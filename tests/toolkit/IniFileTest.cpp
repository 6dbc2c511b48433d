/*
 * Pins how INI files are read and rewritten: lookups, defaults, number parsing, key order and
 * which bytes survive an edit. Write puts raw bytes at mPath, an IniFile is then built on that
 * path, and Content reads the file back from disk. Because Content bypasses the IniFile, the write
 * tests also show that a change has reached the disk when the call returns.
 */
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& content)
    {
        tk::WriteFileAtomically(mPath, content);
        return mPath;
    }
    QByteArray Content() const { return tk::ReadWholeFile(mPath); }

    // Must stay declared before mPath, whose initializer asks it for the path.
    QTemporaryDir mDir;
    QString mPath = mDir.filePath(QStringLiteral("test.ini"));
};

TEST_F(IniFileTest, SectionsAndKeysIgnoreLetterCaseAndValuesAreTrimmed)
{
    // The spaces around the value go, while the one inside "a b" stays.
    Write("[Main]\r\nFile =  /tmp/a b.s01  \r\n");
    tk::IniFile ini(mPath);
    EXPECT_EQ(ini.ReadString("MAIN", "file", "none"), "/tmp/a b.s01");
    EXPECT_TRUE(ini.SectionExists("main"));
    EXPECT_TRUE(ini.ValueExists("mAiN", "FILE"));
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault)
{
    tk::IniFile missing(mDir.filePath("nothing.ini"));
    EXPECT_EQ(missing.ReadString("Main", "File", "dflt"), "dflt");
    EXPECT_EQ(missing.ReadInteger("Main", "Count", 7), 7);
    EXPECT_FALSE(missing.SectionExists("Main"));
    Write("[Main]\nFile=x\n");
    tk::IniFile ini(mPath);
    EXPECT_EQ(ini.ReadString("Other", "File", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Main", "Path", "dflt"), "dflt");
}

TEST_F(IniFileTest, IntegersAreDecimalOrHexadecimalAndElseTheDefault)
{
    // The rows cover signs, either case of prefix and digits, trailing letters (e), an empty value
    // (f), a prefix without digits (g), surrounding spaces (h) and a decimal too large for an int
    // (i). Row p has 17 hexadecimal digits, more than even 64 bits hold.
    Write("[N]\na=42\nb=-3\nc=0x1F\nd=0XfF000008\ne=12abc\nf=\ng=0x\nh= 0x10 \ni=99999999999\n"
          "j=0xFFFFFFFF\nk=0x7FFFFFFF\nl=0x80000000\nm=0x100000000\nn=0xFFFFFFFFF\no=0x0000000FF\n"
          "p=0x123456789ABCDEF01\n");
    tk::IniFile ini(mPath);
    constexpr int kDefault = 12345; // no row reads as it
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"a", 42}, {"b", -3}, {"c", 31}, {"d", static_cast<int>(0xFF000008u)}, {"e", kDefault},
                 {"f", kDefault}, {"g", kDefault}, {"h", 16}, {"i", kDefault},
                 // Eight hexadecimal digits fill 32 bits, the high bit giving a negative value.
                 {"j", -1}, {"k", 0x7FFFFFFF}, {"l", static_cast<int>(0x80000000u)},
                 // More than eight digits give the default, leading zeros or not.
                 {"m", kDefault}, {"n", kDefault}, {"o", kDefault}, {"p", kDefault}};
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadInteger("N", c.key, kDefault), c.expected) << "key " << c.key;
}

TEST_F(IniFileTest, KeyNamesComeInFileOrder)
{
    Write("[Recent Files]\nzeta=1\nAlpha=2\n; comment\nmid=3\n[Other]\nx=1\n");
    EXPECT_EQ(tk::IniFile(mPath).ReadSection("recent files"), QStringList({"zeta", "Alpha", "mid"}));
}

TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherLine)
{
    Write("; settings\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    tk::IniFile ini(mPath);
    // An existing key is replaced on its own line and takes the caller's spelling, so x=1 becomes
    // X=10. A new key goes after the last key of its section, before the blank line, and a new
    // section goes to the end of the file.
    ini.WriteString("a", "X", "10");
    ini.WriteString("A", "z", "3");
    ini.WriteInteger("C", "n", 5);
    EXPECT_EQ(Content(), QByteArray("; settings\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nn=5\r\n"));
}

TEST_F(IniFileTest, WritingCreatesTheFile)
{
    tk::IniFile ini(mPath);
    ini.WriteString("Main", "File", "a.s01");
    EXPECT_EQ(Content(), QByteArray("[Main]\r\nFile=a.s01\r\n"));
}

TEST_F(IniFileTest, EraseSectionRemovesEverySectionOfThatName)
{
    // The two sections differ in letter case and have [B] between them, so removal must not stop
    // at the first match or run on into its neighbour.
    Write("[A]\nx=1\n[Recent Files]\nf1=a\n[B]\ny=2\n[recent files]\nf2=b\n");
    tk::IniFile ini(mPath);
    ini.EraseSection("Recent Files");
    EXPECT_EQ(Content(), QByteArray("[A]\nx=1\n[B]\ny=2\n"));
    EXPECT_FALSE(ini.SectionExists("Recent Files"));
}

TEST_F(IniFileTest, DamagedFilesAreReadWithoutLosingOtherSections)
{
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. The garbage also holds an unclosed section header, a line without a key, one
    // without '=' and, below, a line of 100000 characters.
    QByteArray garbage("\x00\xff[\x01=\n=novalue\nkeyonly\n[Keep]\nk=v\n", 34);
    garbage += QByteArray(100000, 'x') + "\n[Keep]\nk=second\n";
    Write(garbage);
    tk::IniFile ini(mPath);
    EXPECT_EQ(ini.ReadString("Keep", "k", ""), "v"); // the first of duplicate sections wins
    ini.WriteString("New", "a", "1");
    const QByteArray after = Content();
    // The old bytes must survive unchanged, damage included; the new section is only added behind
    // them, with CRLF ends although the rest uses LF.
    EXPECT_TRUE(after.startsWith(garbage));
    EXPECT_TRUE(after.endsWith("[New]\r\na=1\r\n"));
}

TEST_F(IniFileTest, AFailedWriteKeepsTheOldFileAndThrows)
{
    // /proc cannot be written, not even by root: the file there stays as it was.
    const QString path = QStringLiteral("/proc/version");
    const QByteArray before = tk::ReadWholeFile(path);
    tk::IniFile ini(path);
    EXPECT_THROW(ini.WriteString("A", "x", "2"), tk::FileError);
    EXPECT_EQ(tk::ReadWholeFile(path), before);
}

} // namespace
