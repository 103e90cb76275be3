/*
 * Holds the row layouts as XML text and hands them out parsed. Each function keeps its layout in a
 * local static, so the text is parsed at the first call and later calls return the same layout.
 * The ids tie a layout to its data, so renaming one here needs the same change in the keys of the
 * rows that fill it.
 */
#include "theme/RowLayouts.h"

namespace theme {

Xml RowLayouts::PROFILE_RENDERER()
{
    // Uses the embedded font with advanced smoothing, which the news row leaves out although its
    // label has the same id.
    static const Xml layout = Xml::literal(R"(
        <label id="label" alignH="fill" embedFonts="true" antiAliasType="advanced"/>)");
    return layout;
}

Xml RowLayouts::NEWS_RENDERER()
{
    static const Xml layout = Xml::literal(R"(<label id="label" alignH="fill"/>)");
    return layout;
}

Xml RowLayouts::PROFILE_HEADER()
{
    // The picture's 85 equals the width of its column; a change to one needs the other.
    static const Xml layout = Xml::literal(R"(
        <columns widths="85,100%">
            <imageLoader id="icon" border="rounded" stretch="true" background="#CCCCCC" cache="true">85</imageLoader>
            <label id="detail" alignH="fill"/>
        </columns>)");
    return layout;
}

Xml RowLayouts::PROFILE_COLUMNS()
{
    // The fixed 120 for `key` makes the values of successive rows begin at the same place, however
    // long the keys are.
    static const Xml layout = Xml::literal(R"(
        <columns gapH="2" widths="120,100%" border="false">
            <label id="key" alignH="fill" embedFonts="true" antiAliasType="advanced"/>
            <label id="value" alignH="fill" embedFonts="true" antiAliasType="advanced"/>
        </columns>)");
    return layout;
}

Xml RowLayouts::TOP_TOTALS_RENDERER()
{
    // The team's name stands above the picture and the figures. `labels` and `detail` halve the
    // width, so their lines have to correspond, and `total` comes below both. The empty font
    // element styles the text that follows it in the label.
    static const Xml layout = Xml::literal(R"(
        <vertical gapV="0">
            <label id="team" embedFonts="true" antiAliasType="advanced">
                <font color="#FFFFFF" face="RobotoCondensedRegular"/>
            </label>
            <columns gapH="0" widths="60,100%">
                <imageLoader id="icon"
                             border="rounded" stretch="true" background="#CCCCCC" cache="true">50</imageLoader>
                <vertical>
                    <columns gapH="0" widths="50%,50%">
                        <label id="labels" height="48"/>
                        <label id="detail" alignH="fill"/>
                    </columns>
                    <label id="total" alignH="right"/>
                </vertical>
            </columns>
        </vertical>)");
    return layout;
}

Xml RowLayouts::TOP_TOTALS_RENDERER_COLUMNS()
{
    // The single team's heading mirrored about the middle: picture, figures, labels, figures,
    // picture. `labels` occurs once, in a fixed column of 60, and serves both teams, with `detail`
    // aligned right towards it. The outer columns are both 56 and the figures have equal shares,
    // which keeps the labels in the centre. `total` and `totalR` halve the line below.
    static const Xml layout = Xml::literal(R"(
        <vertical gapV="0">
            <horizontal>
                <label id="match" alignH="right" embedFonts="true" antiAliasType="advanced">
                    <font color="#FFFFFF" face="RobotoCondensedRegular"/>
                </label>
                <label id="team" embedFonts="true" antiAliasType="advanced">
                    <font color="#FFFFFF" face="RobotoCondensedRegular"/>
                </label>
            </horizontal>
            <columns gapH="0" widths="56,100%,56">
                <imageLoader id="icon" alignH="right"
                             border="rounded" stretch="true" background="#CCCCCC" cache="true">50</imageLoader>
                <vertical>
                    <columns gapH="0" widths="50%,60,50%">
                        <label id="detail" alignH="right" height="48"/>
                        <label id="labels" alignH="centre" height="48"/>
                        <label id="detailR" alignH="fill"/>
                    </columns>
                    <columns gapH="0" widths="50%,50%">
                        <label id="total" alignH="centre"/>
                        <label id="totalR" alignH="centre"/>
                    </columns>
                </vertical>
                <imageLoader id="iconR" alignH="left"
                             border="rounded" stretch="true" background="#CCCCCC" cache="true">50</imageLoader>
            </columns>
        </vertical>)");
    return layout;
}

}  // namespace theme
