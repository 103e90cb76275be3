#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"
#include "widgets/Namespace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace widgets {

class PrintAt;

/// A striped list of text options whose highlight follows the pointer; a release on an enabled option reports it with
/// `SELECTED`. An option is disabled exactly while its text has the colour `dimcolour`.
class MyMenu : public Sprite {
public:
    /// With the option's index and its text.
    static constexpr std::string_view SELECTED = "MyMenu.selected";

    /// How near the stage's edges the menu is kept reachable.
    static constexpr double THRESHOLD = 16;
    static constexpr double margin = 6;
    static constexpr double xgap = 12;
    static constexpr double ymargin = 4;
    static constexpr double ygap = 24;
    static constexpr double stripe = 6;
    static constexpr Rgb bordercolour = 0xCCCCCC;
    static constexpr Rgb fillcolour0 = 0xFFFFFF;
    static constexpr Rgb fillcolour1 = 0xFCFCFC;
    static constexpr Rgb dimcolour = 0x999999;
    static constexpr Rgb hitextcolour = 0xFFFFFF;
    static constexpr Rgb textcolour = 0x333333;
    static inline const TextFormat kfrmt{.face = "Arial", .size = 14, .colour = textcolour};

    /// Without options it paints nothing until some are set.
    void construct(const std::optional<std::vector<std::string>>& options = std::nullopt,
                   const std::optional<TextFormat>& frmt = std::nullopt);

    /// Replaces the options; nothing stays highlighted.
    void options(const std::vector<std::string>& options);
    void enable(int idx, bool onoff, std::string_view newlabel = "");
    void redraw(const std::vector<std::string>& options);

    Rgb hilitecolour() const { return _hilitecolour; }
    void hilitecolour(Rgb value) { _hilitecolour = value; }

    /// The highlighted option, or -1.
    int index() const { return _index; }
    int noptions() const { return static_cast<int>(optns.size()); }
    const std::vector<Ref<PrintAt>>& labels() const { return optns; }
    bool isDisabled(int idx) const;

protected:
    static constexpr double BACKGROUND_ALPHA = 0.9;

    void unhighlight();
    void mouseover();
    void mouseout();
    void mousemove();
    void mouseup();
    void keepReachable();

    std::vector<Ref<PrintAt>> optns;
    TextFormat format = kfrmt;
    Rgb _textcolour = textcolour;
    Rgb _hilitecolour = 0x326FCB;
    int _index = -1;
    double menuwidth = 0;
    Ref<Sprite> hilite;
};

}  // namespace widgets
