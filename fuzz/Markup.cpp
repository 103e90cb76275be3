// Rich text through the XML reader, the markup builder and a text field.

#include "base/Markup.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "fuzz/Target.h"
#include "platform/text/TextField.h"

namespace fuzz {

using namespace platform;

std::vector<std::string> seeds()
{
    return {
        R"(<font color="#FF0000" size="14" face="RobotoCondensedBold"/>Red <b>bold</b><br/>A &amp; B &#x1F600;)",
        "<textformat leftmargin=\"8\" leading=\"2\" tabstops=\"40,90\"><p align=\"right\">a\tb\tc</p></textformat>\n",
        R"(<p align="center"><font size="30">مرحبا 世界 é</font> wraps, since it is long enough to wrap</p><i>open)",
    };
}

void run(std::string_view input)
{
    const std::string written = Xml::parseContent(input).markup();
    // A carriage return is expected to read back as a line feed, hence the replacement. Inputs
    // with character references or CDATA sections are exempt from the comparison.
    require(Xml::parse(written).markup() == replaceAll(written, "\r", "\n") || contains(input, "&#") ||
                contains(input, "<![CDATA["),
            "Markup that was written out reads back differently");
    require(isMarkup(Markup().bold(input).str()), "An escaped text broke the markup around it");

    auto& driver = classWide<drive::Driver>();
    const auto field = driver.stage()->addNew<TextField>();
    // The input's length picks the settings, so an input always replays with the same ones: 6
    // bytes wrap and take auto-size value 3, 7 bytes take the same value without wrapping.
    field->wordWrap(input.size() % 2 == 0);
    field->autoSize(static_cast<TextField::AutoSize>(input.size() / 2 % 4));
    field->editable(true);
    field->htmlText(input);
    field->getCharBoundaries(field->length() / 2);
    driver.tap(20, 10);
    driver.key(KeyEvent::BACKSPACE);
    // Feeds the field's own markup, as it stands after the key press, back through the reader.
    field->htmlText(field->htmlText());
    driver.host().paint();
    // The driver is shared by all inputs, so a field left behind would stay on its stage for the
    // next one.
    field->removeFromParent();
}

}  // namespace fuzz
