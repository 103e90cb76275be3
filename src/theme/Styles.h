#pragma once

#include "base/Colour.h"
#include "platform/display/Picture.h"
#include "theme/Namespace.h"

#include <string>
#include <string_view>

namespace theme {

/// The client's shared look: font styles, colours, status tags and the picture of a sport.
class Styles {
public:
    Styles() = delete;

    // Each font style is an empty element that styles all that follows it, inside a layout or in front of a rich text.
    static constexpr std::string_view BIG = R"(<font size="20" color="#FFCCCC"/>)";
    static constexpr std::string_view WHITE = R"(<font color="#FFFFFF"/>)";
    static constexpr std::string_view GREY = R"(<font color="#999999"/>)";
    static constexpr std::string_view DARK = R"(<font color="#000000" size="14"/>)";
    static constexpr std::string_view LIGHT = R"(<font color="#FFFFFF" size="14"/>)";
    static constexpr std::string_view SMALL_GREY = R"(<font color="#999999" size="12"/>)";
    static constexpr std::string_view SMALLER_GREY = R"(<font color="#999999" size="10"/>)";
    static constexpr std::string_view SMALL_DARK_GREY = R"(<font color="#333333" size="12"/>)";
    static constexpr std::string_view SMALL_WHITE = R"(<font color="#FFFFFF" size="12"/>)";
    static constexpr std::string_view SMALL_LIGHT_BLUE = R"(<font color="#DDDDEE" size="12"/>)";
    static constexpr std::string_view WHITE14 = R"(<font color="#FFFFFF" size="14"/>)";
    static constexpr std::string_view WHITE16 = R"(<font color="#FFFFFF" size="16"/>)";
    static constexpr std::string_view NEAR_WHITE = R"(<font color="#EEEEEE"/>)";
    static constexpr std::string_view NEAR_WHITE_SMALLER = R"(<font color="#EEEEEE" size="12"/>)";
    static constexpr std::string_view SMALL = R"(<font size="10" color="#666666"/>)";
    static constexpr std::string_view SMALLER_LIST = R"(<font size="16" color="#000000"/>)";
    static constexpr std::string_view DARK_BLUE = R"(<font color="#000066"/>)";
    static constexpr std::string_view LIGHT_BLUE = R"(<font color="#CCCCFF"/>)";
    static constexpr std::string_view HEADER = R"(<font color="#022C53"/>)";
    static constexpr std::string_view SUBTEXT = R"(<font color="#022C53" size="12"/>)";
    static constexpr std::string_view APPLY = R"(<font color="#001C43"/>)";
    static constexpr std::string_view APPLY14 = R"(<font color="#001C43" size="14"/>)";

    // Colours as layouts write them.
    static constexpr std::string_view BACKGROUND_COLOUR = "#452705";
    static constexpr std::string_view DARK_BACKGROUND_COLOUR = "#071106";
    static constexpr std::string_view GREY_BACKGROUND_COLOUR = "#CCCCCC";
    static constexpr std::string_view LEAGUES_MENU_COLOUR = "#022C53";
    static constexpr std::string_view GRID_HEADER_COLOUR = "#033366";
    static constexpr std::string_view GRID_ROWS_COLOURS = "#033366,#FFFFFF,#C6D8E8";
    static constexpr std::string_view FIXED_GRID_ROWS_COLOURS = "#F0F0F0,#B6C8D8";
    static constexpr std::string_view TOTALS_ROW_COLOUR = "#FFF4CA";

    static constexpr Rgb NAVIGATION_BAR_COLOUR = 0x022C53;
    static constexpr Rgb NAVIGATION_MESSAGE_COLOUR = 0xD8DCE0;
    static constexpr Rgb LABEL_COLOUR = 0x666699;

    /// The start of a red status tag. The status's short name and `STATUS_END` complete it.
    static constexpr std::string_view STYLE_ICON_FONT = R"(  <font color="#990000" size="9"><b>[)";
    static constexpr std::string_view STATUS_END = "]</b></font>";

    /// The start of a status tag in that colour.
    static std::string styleStatus(std::string_view colour);

    /// The picture of a sport, by the exact name that the service gives it, for the screen's density.
    /// Any other name, "" included, gives the baseball.
    static Ref<PictureClass> sportsImage(std::string_view sport);
};

}  // namespace theme
