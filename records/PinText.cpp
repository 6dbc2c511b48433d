/*
 * Turns stored pin numbers and names into display text and small pictures, and keeps both for
 * reuse. MakePinLabel looks the stored characters up in a table of labels for the font; on a miss
 * it converts them, a name through PinNameText, and asks MakeTextPicture for the picture. That
 * function has its own cache keyed by display text, font and turn, so a label rebuilt after its
 * table was cleared can still find its picture there.
 */
#include "PinText.h"
#include "toolkit/Canvas.h"
#include "toolkit/Cp1252.h"
#include "toolkit/KeyedTable.h"
#include <QHash>
#include <vector>

namespace records {

namespace {
constexpr char kPartSeparator = '/';
constexpr unsigned char kMarkBit = 0x80;
constexpr qsizetype kTextImageCacheLimit = 4096;
constexpr std::size_t kPinLabelCacheLimit = 4096; // labels kept per font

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
        // Later separators are dropped as well and the text stays in the second part, so A/B/C
        // gives A/BC.
        if (c == kPartSeparator) {
            split = true;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        parts[split ? 1 : 0] += static_cast<char>(byte & ~kMarkBit);
        if ((byte & kMarkBit) && !split)
            firstMarked = true;
    }
    // A marked A before /B comes out as B/A, an unmarked one as A/B; a mark in the second part
    // changes nothing, since that part is already last.
    if (split)
        return firstMarked ? parts[1] + kPartSeparator + parts[0] : parts[0] + kPartSeparator + parts[1];
    return firstMarked ? kPartSeparator + parts[0] : parts[0];
}

// The size is read from image, not from picture, which has been moved from by then; this works
// because image is declared before opaque.
TextPicture::TextPicture(QImage picture) : image(std::move(picture)), opaque(image.width(), image.height())
{
    const QRgb paper = tk::ToQRgb(kTextPaper);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (((row[x] ^ paper) & RGB_MASK) != 0)
                opaque.SetInk(x, y);
    }
}

std::shared_ptr<const TextPicture> MakeTextPicture(const QString& text, const tk::Font& font, bool turned)
{
    static QHash<TextImageKey, std::shared_ptr<const TextPicture>> cache;
    const TextImageKey key{text, font, turned};
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    // Emptying the whole cache bounds its size; pictures that labels still hold live on through
    // their shared pointers.
    if (cache.size() >= kTextImageCacheLimit)
        cache.clear();
    return *cache.insert(key, std::make_shared<const TextPicture>(RenderTextImage(text, font, turned)));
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
    // Source row y becomes column y, and x counts up from the bottom: in a text 10 wide, pixel (0,
    // 0) lands at (0, 9) and pixel (9, 0) at (0, 0).
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
        for (int x = 0; x < width; ++x)
            reinterpret_cast<QRgb*>(upright.scanLine(width - 1 - x))[y] = from[x];
    }
    return upright;
}

} // namespace

namespace {

// The labels made in each font, looked up by kind, turn and stored characters.
class PinLabelCache {
public:
    PinLabel Find(PinLabelKind kind, std::string_view stored, const tk::Font& font, bool turned)
    {
        tk::KeyedTable<PinLabel>& labels = LabelsIn(font);
        // Kind and turn take one byte each in front, so a number and a name with the same stored
        // characters get separate entries.
        mKey.assign({static_cast<char>(kind), static_cast<char>(turned)});
        mKey.append(stored);
        const std::size_t hash = std::hash<std::string_view>{}(mKey);
        if (const PinLabel* found = labels.Find(mKey, hash))
            return *found;
        if (labels.Size() >= kPinLabelCacheLimit)
            labels.Clear();
        // PinNameText has cleared bit 7 everywhere, so the Latin-1 conversion of a name is exact;
        // a number keeps its high characters and needs the code page.
        QString text = kind == PinLabelKind::Number ? tk::FromCp1252(stored) : QString::fromLatin1(PinNameText(stored));
        auto picture = MakeTextPicture(text, font, turned);
        return labels.Insert(mKey, hash, PinLabel{std::move(text), std::move(picture)});
    }

private:
    struct FontLabels {
        tk::Font font;
        tk::KeyedTable<PinLabel> labels;
    };
    static constexpr std::size_t kFontsKept = 8; // a drawing's pin texts use two fonts

    // The reference holds only until the next call, which may grow or clear mFonts; a ninth font
    // drops the labels of all eight.
    tk::KeyedTable<PinLabel>& LabelsIn(const tk::Font& font)
    {
        for (FontLabels& fonts : mFonts)
            if (fonts.font == font)
                return fonts.labels;
        if (mFonts.size() >= kFontsKept)
            mFonts.clear();
        return mFonts.emplace_back(FontLabels{font, {}}).labels;
    }

    std::vector<FontLabels> mFonts;
    std::string mKey; // reused for every look-up
};

} // namespace

PinLabel MakePinLabel(PinLabelKind kind, std::string_view stored, const tk::Font& font, bool turned)
{
    static PinLabelCache cache;
    return cache.Find(kind, stored, font, turned);
}

} // namespace records
