#include "platform/text/private/Typeface.h"

#include "platform/system/Assets.h"

#include <QFontDatabase>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

constexpr const char* SANS_FAMILY = "Liberation Sans";
constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";
constexpr const char* EMBEDDED_FAMILY = "Roboto Condensed";
constexpr std::string_view EMBEDDED_REGULAR = "RobotoCondensedRegular";
constexpr std::string_view EMBEDDED_BOLD = "RobotoCondensedBold";
constexpr std::array<std::string_view, 3> SANS_NAMES = {TextFormat::SANS, "Arial", "Tahoma"};
constexpr std::size_t MAX_NAMES = 256;
constexpr double EM = GlyphFont::SHAPING_SIZE;

/// Letter spacing keeps a pair that is being measured from becoming a ligature.
constexpr double PAIR_SPACING = 1;

struct Family {
    QString name;
    std::array<std::unique_ptr<Typeface>, 4> styles;
};

struct Families {
    std::map<QString, Family> byFamilyName;
    std::unordered_map<std::string, Family*> byFaceName;
};

void loadEmbeddedFonts()
{
    for (const char* path : {"fonts/RobotoCondensed-Regular.ttf", "fonts/RobotoCondensed-Bold.ttf"})
        QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(readAsset(path)));
}

QString familyNameOf(const std::string& face)
{
    if (face == EMBEDDED_REGULAR || face == EMBEDDED_BOLD) {
        [[maybe_unused]] static const bool loaded = (loadEmbeddedFonts(), true);
        return EMBEDDED_FAMILY;
    }
    const QString name = QString::fromStdString(face);
    const bool installed = std::ranges::count(SANS_NAMES, face) == 0 && QFontDatabase::families().contains(name);
    return installed ? name : SANS_FAMILY;
}

Family& familyOf(const std::string& face)
{
    auto& families = classWide<Families>();
    if (const auto known = families.byFaceName.find(face); known != families.byFaceName.end())
        return *known->second;
    if (families.byFaceName.size() >= MAX_NAMES)
        families.byFaceName.clear();

    const QString name = familyNameOf(face);
    Family& family = families.byFamilyName[name];
    family.name = name;
    families.byFaceName[face] = &family;
    return family;
}

QFont fontOf(const QStringList& families, bool bold, bool italic)
{
    QFont font(families);
    font.setPixelSize(GlyphFont::SHAPING_SIZE);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

/// The emoji font is the first fallback, or the black emoji of other fonts would win.
QFont shapingFont(const QString& family, bool bold, bool italic)
{
    return fontOf({family, EMOJI_FAMILY}, bold, italic);
}

/// The family alone, for its own letters. A font with fallbacks looks them all up when it is first used, which costs
/// more than the rest of the start, and only the shaping engine needs them.
QFont ownFont(const QString& family, bool bold, bool italic)
{
    return fontOf({family}, bold, italic);
}

QFont withPairSpacing(QFont font)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, PAIR_SPACING);
    return font;
}

}  // namespace

Typeface& Typeface::of(const TextFormat& format)
{
    Family& family = familyOf(*format.face);
    const bool bold = *format.bold || *format.face == EMBEDDED_BOLD;
    auto& style = family.styles[(bold ? 1 : 0) + (*format.italic ? 2 : 0)];
    if (!style)
        style = std::make_unique<Typeface>(family.name, bold, *format.italic);
    return *style;
}

Typeface::Typeface(const QString& family, bool bold, bool italic)
    : _font(shapingFont(family, bold, italic))
    , _pairMetrics(withPairSpacing(ownFont(family, bold, italic)))
    , _rawFont(QRawFont::fromFont(ownFont(family, bold, italic)))
    , _glyphFont(&GlyphFont::of(_rawFont))
    , _ascent(_rawFont.ascent() / EM)
    , _descent(_rawFont.descent() / EM)
{
}

const Typeface::Letter* Typeface::letter(char32_t character)
{
    if (character >= LATIN_END)
        return nullptr;
    std::optional<Letter>& letter = _letters[character];
    if (!letter) {
        letter = Letter{};
        const QList<quint32> glyphs = _rawFont.glyphIndexesForString(QString::fromUcs4(&character, 1));
        if (QChar::isPrint(character) && glyphs.size() == 1) {
            const QPointF advance = _rawFont.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics).value(0);
            letter = {glyphs.front(), static_cast<float>(advance.x() / EM)};
        }
    }
    return letter->glyph != 0 ? &*letter : nullptr;
}

float Typeface::kerning(char32_t first, char32_t second)
{
    const auto [entry, isNew] = _kerning.try_emplace(first * LATIN_END + second);
    if (isNew)
        entry->second = measureKerning(first, second);
    return entry->second;
}

float Typeface::measureKerning(char32_t first, char32_t second)
{
    const std::array pair = {first, second};
    const double width = _pairMetrics.horizontalAdvance(QString::fromUcs4(pair.data(), 2)) - 2 * PAIR_SPACING;
    return static_cast<float>(width / EM) - letter(first)->advance - letter(second)->advance;
}

}  // namespace platform
