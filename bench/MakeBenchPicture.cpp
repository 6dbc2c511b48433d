// Writes a one-bit BMP of SIZE x SIZE pixels with rings and stripes of ink, for timing the
// packing of large pictures: make-bench-picture OUT.bmp [SIZE]
#include "toolkit/ToolArguments.h"
#include <QFile>
#include <cstdio>
#include <vector>

namespace {

void PutLE(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Ink where the pixel lies on a ring around the centre or on a diagonal stripe.
bool IsInk(long x, long y, long size)
{
    const long dx = x - size / 2, dy = y - size / 2;
    const long ring = (dx * dx + dy * dy) / (size * 4 + 1);
    return ring % 7 == 0 || (x + y) % 97 < 3;
}

std::vector<unsigned char> OneBitBmp(int size)
{
    constexpr std::uint32_t kHeaderSize = 14 + 40 + 8; // file header, info header, two palette entries
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(size) + 31) / 32) * 4;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(size);
    std::vector<unsigned char> out;
    out.reserve(kHeaderSize + imageBytes);
    out.push_back('B');
    out.push_back('M');
    PutLE(out, kHeaderSize + imageBytes, 4);
    PutLE(out, 0, 4);
    PutLE(out, kHeaderSize, 4);
    PutLE(out, 40, 4);       // info header size
    PutLE(out, static_cast<std::uint32_t>(size), 4);
    PutLE(out, static_cast<std::uint32_t>(size), 4); // positive: rows bottom first
    PutLE(out, 1, 2);        // planes
    PutLE(out, 1, 2);        // bits per pixel
    PutLE(out, 0, 4);        // no compression
    PutLE(out, imageBytes, 4);
    PutLE(out, 3780, 4);     // 96 dpi
    PutLE(out, 3780, 4);
    PutLE(out, 2, 4);        // colours used
    PutLE(out, 0, 4);
    PutLE(out, 0x00000000, 4); // index 0 black
    PutLE(out, 0x00FFFFFF, 4); // index 1 white
    for (long row = size - 1; row >= 0; --row) {
        std::vector<unsigned char> line(rowBytes, 0);
        for (long x = 0; x < size; ++x)
            if (!IsInk(x, row, size))
                line[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80u >> (x % 8));
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const tk::ToolSyntax syntax{QStringLiteral("make-bench-picture"), QStringLiteral("OUT.bmp [SIZE]"),
                                QStringLiteral("Writes a one-bit BMP of SIZE x SIZE pixels (default 10001) for timing the packing."),
                                1, 2};
    const tk::ToolArguments arguments(syntax, argc, argv);
    if (arguments.Finished())
        return arguments.ExitCode();
    constexpr int kDefaultSize = 10001;
    constexpr int kLargestSize = 65535;
    int size = kDefaultSize;
    if (arguments.Operands().size() > 1) {
        bool isNumber = false;
        size = arguments.Operands()[1].toInt(&isNumber);
        if (!isNumber || size < 1 || size > kLargestSize) {
            std::fprintf(stderr, "make-bench-picture: SIZE must be a number from 1 to %d\n%s\n", kLargestSize,
                         qPrintable(tk::ToolArguments::UsageLine(syntax)));
            return 2;
        }
    }
    const std::vector<unsigned char> bytes = OneBitBmp(size);
    QFile file(arguments.Operands().front());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "make-bench-picture: cannot write %s\n", qPrintable(arguments.Operands().front()));
        return 1;
    }
    return 0;
}
