#pragma once

#include "platform/text/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Characters with their formats. Every format in here is complete, and a line ends in one `LINE_END`.
class RichText {
public:
    static constexpr char32_t LINE_END = U'\r';

    /// The characters from the end of the span before up to `end`.
    struct Span {
        int end = 0;
        TextFormat format;
    };

    /// The complete format that holds where no other is given.
    static const TextFormat& plainFormat();

    /// Decodes UTF-8, turning each kind of line end into `LINE_END`.
    static std::u32string decode(std::string_view text);

    RichText() { clear(plainFormat()); }

    const std::u32string& characters() const { return _characters; }
    int length() const { return static_cast<int>(_characters.size()); }
    bool empty() const { return _characters.empty(); }
    std::u32string_view slice(int begin, int end) const;

    /// Where the paragraph that holds this index ends, before its line end.
    int paragraphEnd(int index) const;

    /// Past the end, the last span. An empty text has one too, which holds the format that gives it its height.
    const Span& spanAt(int index) const { return _spans[spanIndex(index)]; }
    const TextFormat& formatAt(int index) const { return spanAt(index).format; }

    /// Calls the function with the begin, the end and the format of each evenly formatted part of a range.
    template <class Function>
    void forEachSpan(int begin, int end, Function function) const
    {
        for (std::size_t i = spanIndex(begin); begin < end; ++i) {
            const int partEnd = std::min(end, _spans[i].end);
            function(begin, partEnd, _spans[i].format);
            begin = partEnd;
        }
    }

    TextFormat commonFormat(int begin, int end) const;
    void applyFormat(const TextFormat& format, int begin, int end);

    void clear(const TextFormat& format);
    void append(std::u32string_view characters, const TextFormat& format);
    void replace(int begin, int end, std::u32string_view characters, const TextFormat& format);

private:
    std::size_t spanIndex(int index) const;
    void appendPart(const RichText& source, int begin, int end);

    std::u32string _characters;
    std::vector<Span> _spans;
};

}  // namespace platform
