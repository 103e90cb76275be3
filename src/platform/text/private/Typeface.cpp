#include "platform/text/private/Typeface.h"

#include "platform/system/Assets.h"

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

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

/// The files of faces read without the font database, mapped for as long as the program runs: the font engine reads
/// them in place, and only the pages that it needs come from the disk.
struct MappedFaces {
    std::vector<std::unique_ptr<QFile>> files;
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Qt takes the order of a screen's sub-pixels from fontconfig, or on these desktops from the display's settings, for
/// fonts that do not refuse them as ours do.
bool mayTakeSubpixels(FcPattern* match)
{
    int order = FC_RGBA_UNKNOWN;
    if (FcPatternGetInteger(match, FC_RGBA, 0, &order) == FcResultMatch && order != FC_RGBA_UNKNOWN &&
        order != FC_RGBA_NONE)
        return true;
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    return std::ranges::any_of(desktops, [](const QString& desktop) {
        return desktop == u"GNOME" || desktop == u"UNITY" || desktop == u"XFCE";
    });
}

/// The installed file of a family in just this weight and slant, or nothing where the family has no such face of its
/// own (Qt would then slant or embolden another) or Qt might draw it otherwise than a font it found itself.
std::optional<QString> installedFile(const QString& family, bool bold, bool italic)
{
    const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const int slant = italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
    const Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(pattern.get(), FC_SLANT, slant);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    if (!match || result != FcResultMatch || mayTakeSubpixels(match.get()))
        return {};

    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int matchedWeight = -1;
    int matchedSlant = -1;
    int index = -1;
    FcBool variable = FcFalse;
    FcBool emboldened = FcFalse;
    FcMatrix* slanted = nullptr;
    const bool complete = FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                          FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch &&
                          FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
                          FcPatternGetInteger(match.get(), FC_SLANT, 0, &matchedSlant) == FcResultMatch &&
                          FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch;
    FcPatternGetBool(match.get(), FC_VARIABLE, 0, &variable);
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &emboldened);
    FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &slanted);
    const bool ownFace = complete && QString::fromUtf8(reinterpret_cast<const char*>(matchedFamily)) == family &&
                         matchedWeight == weight && matchedSlant == slant && index == 0 && !variable && !emboldened &&
                         !slanted;
    if (!ownFace)
        return {};
    return QFile::decodeName(reinterpret_cast<const char*>(file));
}

/// The face read from its file, without Qt's font database: filling that database reads every installed font, which
/// costs a fifth of the start. Only a face whose own kerning table sets pairs as the shaping engine does is read so;
/// others come through the database.
std::optional<QRawFont> installedFace(const QString& family, bool bold, bool italic)
{
    if (family != SANS_FAMILY)
        return {};
    const std::optional<QString> path = installedFile(family, bold, italic);
    if (!path)
        return {};
    auto file = std::make_unique<QFile>(*path);
    const qint64 size = file->size();
    const uchar* bytes = size > 0 && file->open(QIODevice::ReadOnly) ? file->map(0, size) : nullptr;
    if (!bytes)
        return {};
    QRawFont font(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size), GlyphFont::SHAPING_SIZE,
                  QFont::PreferNoHinting);
    if (!font.isValid() || font.fontTable("kern").isEmpty())
        return {};
    classWide<MappedFaces>().files.push_back(std::move(file));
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
    : Typeface(family, bold, italic, installedFace(family, bold, italic))
{
}

Typeface::Typeface(const QString& family, bool bold, bool italic, std::optional<QRawFont> installed)
    : _font(shapingFont(family, bold, italic))
    , _pairMetrics(withPairSpacing(ownFont(family, bold, italic)))
    , _rawFont(installed ? *installed : QRawFont::fromFont(ownFont(family, bold, italic)))
    , _kernsAlone(installed.has_value())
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
    if (_kernsAlone) {
        const QList<quint32> glyphs = {letter(first)->glyph, letter(second)->glyph};
        const QList<QPointF> kerned = _rawFont.advancesForGlyphIndexes(
            glyphs, QRawFont::LayoutFlags(QRawFont::UseDesignMetrics | QRawFont::KernedAdvances));
        return static_cast<float>((kerned.value(0).x() + kerned.value(1).x()) / EM) - letter(first)->advance -
               letter(second)->advance;
    }
    const std::array pair = {first, second};
    const double width = _pairMetrics.horizontalAdvance(QString::fromUcs4(pair.data(), 2)) - 2 * PAIR_SPACING;
    return static_cast<float>(width / EM) - letter(first)->advance - letter(second)->advance;
}

}  // namespace platform
