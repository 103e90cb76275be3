/*
 * Shapes a paragraph with Qt: cuts it into pieces, lays each out as one line at a fixed size and
 * reads glyphs and widths back in ems. A piece missing from the cache goes through a
 * `PieceShaper`, which lays out on construction, then reads signs, joins ligatures into clusters
 * and marks breaks, in that order. Results are copied to the caller's text with orders and glyph
 * numbers shifted. The engine counts UTF-16 units where the rest counts characters, and `_offsets`
 * links the two.
 */
#include "platform/text/private/ScriptShaper.h"

#include "base/Number.h"
#include "platform/text/private/Typeface.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <compare>
#include <span>

namespace platform {

namespace {

constexpr double EM = GlyphFont::SHAPING_SIZE;

/// Asking the engine for each sign's glyphs takes quadratic time, so a long paragraph is shaped in pieces.
constexpr int MAX_PIECE_LENGTH = 512;
// Serves both as the line width given to the engine and as the distance in `order` between two
// pieces, so a piece must fit in it: 16 em for each of 512 characters makes 8192 em.
constexpr double MAX_PIECE_WIDTH = 16 * EM * MAX_PIECE_LENGTH;
constexpr std::size_t MAX_CACHED_CHARACTERS = 1 << 16;

/// The glyph that every font draws for a character it lacks.
constexpr quint32 MISSING_GLYPH = 0;

/// All that the shaping of a piece depends on.
struct Piece {
    std::u32string characters;

    /// Each face with the number of characters that it sets.
    std::vector<std::pair<const Typeface*, int>> faces;
    bool rightToLeft = false;

    // Makes a piece a map key. Faces compare by address, so a cached piece is found again only
    // through the same `Typeface` objects.
    auto operator<=>(const Piece&) const = default;
};

struct Cache {
    std::map<Piece, ShapedText> pieces;
    std::size_t characterCount = 0;
};

/// The engine's stand-in for a script that no font covers is valid, but has no font tables and no family to ask for.
bool hasFont(const QRawFont& font)
{
    return font.isValid() && !font.fontTable("head").isEmpty();
}

/// Line layout sets the tabs, and control characters show nothing.
QString engineText(std::u32string_view characters)
{
    QString text;
    for (const char32_t character : characters) {
        // Tested first because a tab is a control character too. Each replacement takes one UTF-16
        // unit, as the replaced character did, so offsets counted from the original characters
        // also fit this text.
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
    // Keeps a reference to the piece, which must outlive the shaper. `shape` can be called once,
    // since it moves the result out.
    explicit PieceShaper(const Piece& piece) : _piece(piece), _layout(engineText(piece.characters))
    {
        // There is one entry more than characters, so that the end of a range can be looked up
        // too: a surrogate pair between two letters gives 0, 1, 3, 4. The layout below already
        // needs them for its face ranges.
        _offsets.push_back(0);
        for (const char32_t character : piece.characters)
            _offsets.push_back(_offsets.back() + (QChar::requiresSurrogates(character) ? 2 : 1));
        layOut();
    }

    ShapedText shape()
    {
        std::vector<Sign> signs = readSigns();
        for (auto first = signs.begin(); first != signs.end();) {
            const auto next = std::find_if(first + 1, signs.end(), [&](auto& sign) { return !ligated(*first, sign); });
            addCluster({first, next});
            first = next;
        }
        markBreaks();
        return std::move(_shaped);
    }

private:
    /// The characters between two places where a caret can stand.
    struct Sign {
        int begin;
        int end;
        QList<QGlyphRun> runs;
    };

    /// The engine reports a ligature once for each of its signs.
    static bool ligated(const Sign& one, const Sign& other)
    {
        // Two equal letters side by side share a glyph but not its position, so both are compared.
        return !one.runs.empty() && !other.runs.empty() && other.runs[0].flags().testFlag(QGlyphRun::SplitLigature) &&
               one.runs[0].glyphIndexes() == other.runs[0].glyphIndexes() &&
               one.runs[0].positions() == other.runs[0].positions();
    }

    void layOut()
    {
        // Without `AlignAbsolute`, Qt would swap left for right in right-to-left text and move it
        // to the far end of the very wide line.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(_piece.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        _layout.setTextOption(option);
        // Keeps the shaping data after `endLayout` for the many glyph queries that follow.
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

    QList<QGlyphRun> runsOf(int begin, int end) const
    {
        return _line.glyphRuns(_offsets[begin], _offsets[end] - _offsets[begin]);
    }

    std::vector<Sign> readSigns() const
    {
        std::vector<Sign> signs;
        const int length = countOf(_piece.characters);
        for (int begin = 0, end = 1; end <= length; ++end) {
            // A letter and its combining accent have no cursor position between them, so they make
            // one sign of two characters.
            if (end == length || _layout.isValidCursorPosition(_offsets[end])) {
                signs.push_back({begin, end, runsOf(begin, end)});
                begin = end;
            }
        }
        return signs;
    }

    /// The signs of a ligature share its width, and the first holds its glyphs.
    void addCluster(std::span<const Sign> signs)
    {
        const Sign& first = signs.front();
        const QList<QGlyphRun> runs = signs.size() > 1 ? runsOf(first.begin, signs.back().end) : first.runs;
        // A sign without glyphs still needs a place in the order, so it gets a box of no width at
        // its cursor position.
        QRectF box = runs.empty() ? QRectF(_line.cursorToX(_offsets[first.begin]), 0, 0, 0) : QRectF();
        for (const QGlyphRun& run : runs)
            box |= run.boundingRect();

        const bool rightToLeft = !runs.empty() && runs.front().isRightToLeft();
        const double share = box.width() / countOf(signs);
        // Shares follow the reading direction. A box from 100 to 148 with three signs gives left
        // edges 100, 116 and 132, or 132, 116 and 100 from right to left.
        double left = rightToLeft ? box.right() - share : box.left();
        for (const Sign& sign : signs) {
            // `order` stays in engine units, like the distance between pieces; the advance is in
            // ems.
            ShapedText::Character character{
                .order = left + share / 2,
                .advance = static_cast<float>(share / EM),
                .firstGlyph = countOf(_shaped.glyphs),
                .rightToLeft = rightToLeft,
            };
            for (const QGlyphRun& run : &sign == &first ? runs : QList<QGlyphRun>())
                addGlyphs(character, run, {left, _line.ascent()});
            _shaped.characters.push_back(character);
            // The sign's other characters follow without advance or glyphs, which keeps one entry
            // per character.
            _shaped.characters.resize(sign.end, {.order = character.order, .joined = true, .rightToLeft = rightToLeft});
            left += rightToLeft ? -share : share;
        }
    }

    void markBreaks()
    {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, _layout.text());
        for (int i = 0; i < countOf(_shaped.characters); ++i) {
            breaks.setPosition(_offsets[i]);
            _shaped.characters[i].mayStartLine = !_shaped.characters[i].joined && breaks.isAtBoundary();
        }
    }

    /// A script that no font on the system covers comes in a run without a font; its signs show the missing-glyph
    /// box of the piece's first face in the places that the engine gave them.
    void addGlyphs(ShapedText::Character& sign, const QGlyphRun& run, QPointF origin)
    {
        const QRawFont rawFont = run.rawFont();
        const bool covered = hasFont(rawFont);
        GlyphFont& font = covered ? GlyphFont::of(rawFont) : _piece.faces.front().first->glyphFont();
        // The missing-glyph box comes from the piece's own face, so only glyphs of a real fallback
        // font have their ink measured.
        const bool isFallback =
            std::ranges::none_of(_piece.faces, [&](const auto& face) { return &face.first->glyphFont() == &font; });
        const QList<quint32> indices = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indices.size(); ++i) {
            const QPointF offset = (positions[i] - origin) / EM;
            _shaped.glyphs.push_back({&font, covered ? indices[i] : MISSING_GLYPH, static_cast<float>(offset.x()),
                                      static_cast<float>(offset.y())});
            ++sign.glyphCount;
            if (isFallback) {
                const QRectF ink = rawFont.boundingRect(indices[i]);
                // Engine y grows downwards, so ink above the baseline has a negative top. Ink from
                // -0.9 to 0.2 em, raised by 0.1 em, gives a rise of 1.0 and a drop of 0.1.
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
    ShapedText _shaped;
};

// The reference holds until a later call empties the cache, so the caller must copy from it before
// asking for another piece.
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
    // The blank stays at the end of its piece: if the last one stands 500 after `begin`, the piece
    // has 501 characters. Either way the result lies beyond `begin`, so the caller's loop moves
    // on.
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
    // Decided once for the whole paragraph, since a piece on its own might begin with a word of
    // the other direction.
    const bool rightToLeft = direction == TextDirection::BY_CONTENT ? engineText(text.slice(begin, end)).isRightToLeft()
                                                                    : direction == TextDirection::RIGHT_TO_LEFT;
    // Later pieces of a right-to-left paragraph stand further left, so their orders fall by a
    // whole piece width.
    for (double firstOrder = 0; begin < end; firstOrder += rightToLeft ? -MAX_PIECE_WIDTH : MAX_PIECE_WIDTH) {
        const ShapedText& piece = shapedPiece(pieceOf(text, begin, pieceEnd(text, begin, end), rightToLeft));
        for (ShapedText::Character character : piece.characters) {
            character.order += firstOrder;
            // Needs the glyph count from before this piece's glyphs are added below.
            character.firstGlyph += countOf(shaped.glyphs);
            shaped.characters.push_back(character);
        }
        shaped.glyphs.insert(shaped.glyphs.end(), piece.glyphs.begin(), piece.glyphs.end());
        begin += countOf(piece.characters);
    }
}

}  // namespace platform
