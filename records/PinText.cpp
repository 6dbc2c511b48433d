#include "PinText.h"
#include "toolkit/Canvas.h"
#include <QHash>

namespace records {

namespace {
constexpr char kPartSeparator = '/';
constexpr unsigned char kMarkBit = 0x80;
// Text images kept for reuse: pin numbers and names repeat across a drawing's symbols.
constexpr qsizetype kTextImageCacheLimit = 4096;

QImage RenderTextImage(const QString& text, const tk::Font& font, bool turned);

// What a text image is made from; compared and hashed field by field, never formatted.
struct TextImageKey {
    QString text;
    tk::Font font;
    bool turned;
    bool operator==(const TextImageKey&) const = default;
};

size_t qHash(const TextImageKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font.name, key.font.size, key.font.colour, key.font.bold, key.font.italic,
                      key.turned);
}
} // namespace

std::string PinNameText(std::string_view storedName)
{
    std::string parts[2];
    bool firstMarked = false;
    bool split = false;
    for (const char c : storedName) {
        if (c == kPartSeparator) {
            split = true;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        parts[split ? 1 : 0] += static_cast<char>(byte & ~kMarkBit);
        if ((byte & kMarkBit) && !split)
            firstMarked = true;
    }
    if (split)
        return firstMarked ? parts[1] + kPartSeparator + parts[0] : parts[0] + kPartSeparator + parts[1];
    return firstMarked ? kPartSeparator + parts[0] : parts[0];
}

QImage MakeTextImage(const QString& text, const tk::Font& font, bool turned)
{
    static QHash<TextImageKey, QImage> cache;
    const TextImageKey key{text, font, turned};
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    if (cache.size() >= kTextImageCacheLimit)
        cache.clear();
    return *cache.insert(key, RenderTextImage(text, font, turned));
}

namespace {

QImage RenderTextImage(const QString& text, const tk::Font& font, bool turned)
{
    tk::Canvas measure;
    measure.font = font;
    tk::Canvas canvas(measure.TextWidth(text), measure.TextHeight(text));
    canvas.brush = tk::Brush{kTextPaper, tk::BrushStyle::Solid};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.font = font;
    canvas.brush.style = tk::BrushStyle::Clear;
    canvas.TextOut(0, 0, text);
    if (!turned)
        return canvas.Image();

    const QImage& flat = canvas.Image();
    const int width = flat.width(), height = flat.height();
    QImage upright(height, width, flat.format());
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
        for (int x = 0; x < width; ++x)
            reinterpret_cast<QRgb*>(upright.scanLine(width - 1 - x))[y] = from[x];
    }
    return upright;
}

} // namespace

} // namespace records
