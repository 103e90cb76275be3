#include "platform/text/private/ScriptShaper.h"

#include "base/Number.h"
#include "platform/text/private/Typeface.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <compare>

namespace platform {

namespace {

constexpr double EM = GlyphFont::SHAPING_SIZE;

/// Asking the engine for each sign's glyphs takes quadratic time, so a long paragraph is shaped in pieces.
constexpr int MAX_PIECE_LENGTH = 512;
constexpr double MAX_PIECE_WIDTH = 16 * EM * MAX_PIECE_LENGTH;
constexpr std::size_t MAX_CACHED_CHARACTERS = 1 << 16;

/// All that the shaping of a piece depends on.
struct Piece {
    std::u32string characters;

    /// Each face with the number of characters that it sets.
    std::vector<std::pair<const Typeface*, int>> faces;
    bool rightToLeft = false;

    auto operator<=>(const Piece&) const = default;
};

struct Cache {
    std::map<Piece, ShapedText> pieces;
    std::size_t characterCount = 0;
};

/// Line layout sets the tabs, and control characters show nothing.
QString engineText(std::u32string_view characters)
{
    QString text;
    for (const char32_t character : characters) {
        const bool separates =
            character == U'\t' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
        const bool hidden =
            QChar::category(character) == QChar::Other_Control || character == QChar::ObjectReplacementCharacter;
        text += QStringView(QChar::fromUcs4(separates ? U' ' : hidden ? U'\u200B' : character));
    }
    return text;
}

/// Lays a piece out as one unbroken line, and reads that back sign by sign.
class PieceShaper {
public:
    explicit PieceShaper(const Piece& piece) : _piece(piece), _layout(engineText(piece.characters))
    {
        _offsets.push_back(0);
        for (const char32_t character : piece.characters)
            _offsets.push_back(_offsets.back() + (QChar::requiresSurrogates(character) ? 2 : 1));
        layOut();
    }

    ShapedText shape()
    {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, _layout.text());
        const int length = countOf(_piece.characters);
        for (int begin = 0, end = 0; begin < length; begin = end) {
            for (++end; end < length && !_layout.isValidCursorPosition(_offsets[end]);)
                ++end;
            ShapedText::Character sign = readSign(_offsets[begin], _offsets[end]);
            breaks.setPosition(_offsets[begin]);
            sign.mayStartLine = breaks.isAtBoundary();
            _shaped.characters.push_back(sign);
            _shaped.characters.resize(end, {.order = sign.order, .joined = true, .rightToLeft = sign.rightToLeft});
        }
        return std::move(_shaped);
    }

private:
    void layOut()
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(_piece.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        _layout.setTextOption(option);
        _layout.setCacheEnabled(true);
        _layout.setFont(_piece.faces.front().first->font());
        if (_piece.faces.size() > 1)
            _layout.setFormats(faceRanges());

        _layout.beginLayout();
        _line = _layout.createLine();
        _line.setLineWidth(MAX_PIECE_WIDTH);
        _layout.endLayout();
    }

    QList<QTextLayout::FormatRange> faceRanges() const
    {
        QList<QTextLayout::FormatRange> ranges;
        int begin = 0;
        for (const auto& [face, length] : _piece.faces) {
            QTextCharFormat format;
            format.setFont(face->font());
            ranges.push_back({_offsets[begin], _offsets[begin + length] - _offsets[begin], format});
            begin += length;
        }
        return ranges;
    }

    ShapedText::Character readSign(int begin, int end)
    {
        ShapedText::Character sign{.firstGlyph = countOf(_shaped.glyphs)};
        const QList<QGlyphRun> runs = _line.glyphRuns(begin, end - begin);
        if (runs.empty()) {
            sign.order = _line.cursorToX(begin);
            return sign;
        }

        QRectF box;
        for (const QGlyphRun& run : runs)
            box |= run.boundingRect();
        sign.order = box.center().x();
        sign.advance = static_cast<float>(box.width() / EM);
        sign.rightToLeft = runs.front().isRightToLeft();
        for (const QGlyphRun& run : runs) {
            if (!continuesLigature(run))
                addGlyphs(sign, run, {box.left(), _line.ascent()});
            _previousRun = run;
        }
        return sign;
    }

    /// The engine reports a ligature once for each of its characters.
    bool continuesLigature(const QGlyphRun& run) const
    {
        return run.flags().testFlag(QGlyphRun::SplitLigature) && run.glyphIndexes() == _previousRun.glyphIndexes();
    }

    void addGlyphs(ShapedText::Character& sign, const QGlyphRun& run, QPointF origin)
    {
        const QRawFont rawFont = run.rawFont();
        GlyphFont& font = GlyphFont::of(rawFont);
        const bool isFallback =
            std::ranges::none_of(_piece.faces, [&](const auto& face) { return &face.first->glyphFont() == &font; });
        const QList<quint32> indices = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indices.size(); ++i) {
            const QPointF offset = (positions[i] - origin) / EM;
            _shaped.glyphs.push_back(
                {&font, indices[i], static_cast<float>(offset.x()), static_cast<float>(offset.y())});
            ++sign.glyphCount;
            if (isFallback) {
                const QRectF ink = rawFont.boundingRect(indices[i]);
                sign.rise = std::max(sign.rise, static_cast<float>(-ink.top() / EM - offset.y()));
                sign.drop = std::max(sign.drop, static_cast<float>(ink.bottom() / EM + offset.y()));
            }
        }
    }

    const Piece& _piece;
    QTextLayout _layout;
    QTextLine _line;

    /// Where each character begins in the engine's text.
    std::vector<int> _offsets;
    QGlyphRun _previousRun;
    ShapedText _shaped;
};

const ShapedText& shapedPiece(const Piece& piece)
{
    auto& cache = classWide<Cache>();
    if (const auto known = cache.pieces.find(piece); known != cache.pieces.end())
        return known->second;
    if (cache.characterCount > MAX_CACHED_CHARACTERS)
        cache = {};
    cache.characterCount += piece.characters.size();
    return cache.pieces[piece] = PieceShaper(piece).shape();
}

/// After a blank where there is one.
int pieceEnd(const RichText& text, int begin, int paragraphEnd)
{
    if (paragraphEnd - begin <= MAX_PIECE_LENGTH)
        return paragraphEnd;
    const std::size_t blank = text.slice(begin, begin + MAX_PIECE_LENGTH).rfind(U' ');
    return begin + (blank == std::u32string_view::npos ? MAX_PIECE_LENGTH : static_cast<int>(blank) + 1);
}

Piece pieceOf(const RichText& text, int begin, int end, bool rightToLeft)
{
    Piece piece{std::u32string(text.slice(begin, end)), {}, rightToLeft};
    text.forEachSpan(begin, end, [&](int from, int to, const TextFormat& format) {
        const Typeface* face = &Typeface::of(format);
        if (piece.faces.empty() || piece.faces.back().first != face)
            piece.faces.emplace_back(face, 0);
        piece.faces.back().second += to - from;
    });
    return piece;
}

}  // namespace

void appendAnyScript(ShapedText& shaped, const RichText& text, int begin, int end, TextDirection direction)
{
    const bool rightToLeft = direction == TextDirection::BY_CONTENT ? engineText(text.slice(begin, end)).isRightToLeft()
                                                                    : direction == TextDirection::RIGHT_TO_LEFT;
    for (double firstOrder = 0; begin < end; firstOrder += rightToLeft ? -MAX_PIECE_WIDTH : MAX_PIECE_WIDTH) {
        const ShapedText& piece = shapedPiece(pieceOf(text, begin, pieceEnd(text, begin, end), rightToLeft));
        for (ShapedText::Character character : piece.characters) {
            character.order += firstOrder;
            character.firstGlyph += countOf(shaped.glyphs);
            shaped.characters.push_back(character);
        }
        shaped.glyphs.insert(shaped.glyphs.end(), piece.glyphs.begin(), piece.glyphs.end());
        begin += countOf(piece.characters);
    }
}

}  // namespace platform
