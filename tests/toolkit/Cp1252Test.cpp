/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, with '?'
 * standing in for a character the code page lacks.
 */
#include "toolkit/Cp1252.h"
#include <gtest/gtest.h>

TEST(Cp1252, DecodesAndEncodesTheWholeCodePage)
{
    EXPECT_EQ(tk::FromCp1252("A\x80\xe9\x9f"), QString::fromUtf8("A\u20ac\u00e9\u0178"));
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(tk::ToCp1252(tk::FromCp1252(all)), all);
    EXPECT_EQ(tk::ToCp1252(QString::fromUtf8("\u4e2d")), "?");
}
