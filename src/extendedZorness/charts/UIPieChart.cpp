/*
 * Builds a chart from its layout element and keeps it supplied with data. `construct` fills a
 * packet, lets the virtual `createGraph` make a graph over it, then applies colours, scale and
 * settings to that graph. Later, `data` and `xmlData` refill that same packet in place and have
 * the graph read it again, so the packet must not be swapped for a new one.
 */
#include "extendedZorness/charts/UIPieChart.h"

#include "base/Text.h"
#include "widgets/charts/PieGraph.h"
#include "widgets/overlay/MyEvent.h"
#include "zorcomponents/engine/UI.h"

namespace extendedZorness {

namespace {

/// The comma-separated entries of a text, with every blank removed.
Value entriesOf(std::string_view text)
{
    return Value::listOf(split(replaceAll(text, " ", ""), ","));
}

}  // namespace

void UIPieChart::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    if (const Xml data = xml.child("data"))
        _packet = setPacket(data);
    else
        (_packet = make<Packet>())->localdata = Value::list({Value::list()});
    ZorSprite::construct(screen, attributes);
    // Has to follow the packet and the base's construction, and precede everything below, which
    // writes through `_graph`. Being virtual, it makes the subclass's kind of graph.
    createGraph(_packet);

    if (const Xml colours = xml.child("colours"))
        for (const Value& entry : entriesOf(colours.text()).items())
            _graph->colours.push_back(UI::toColourValue(entry.text()));
    if (xml.has("increment"))
        _graph->increment(leadingNumber(xml.attribute("increment")));
    if (xml.has("maximum"))
        _graph->maximum(leadingNumber(xml.attribute("maximum")));
    if (xml.has("minimum"))
        _graph->minimum(leadingNumber(xml.attribute("minimum")));

    fitToCell(attributes);
    // Moves the graph's top margin above the component; `theHeight` takes the same amount off.
    _graph->y(-OFFSET);
    sendSettings(xml);
}

void UIPieChart::sendSettings(const Xml& xml)
{
    // Settings travel as events dispatched on the graph's controls, which `fitToCell` has already
    // hidden by then.
    const auto send = [&](std::string_view type, const Value& parameter) {
        _graph->controls->dispatchEvent(MyEvent(type, parameter));
    };
    const std::string render = xml.attribute("render");
    if (render == "2D" || render == "2d")
        send(GraphSettings::SELECTED, GraphSettings::THREED);
    if (xml.has("stack") && xml.attribute("stack") != "false")
        send(GraphSettings::SELECTED, GraphSettings::STACK);
    if (xml.has("paletteStart"))
        send(GraphSettings::START, toInt32(toNumber(xml.attribute("paletteStart"))));
    // The attribute holds only the last part of the name: `X` is sent as `GraphSettings.X`.
    if (xml.has("palette"))
        send(GraphSettings::NEWMODE, "GraphSettings." + xml.attribute("palette"));
    if (xml.attribute("order") == "rows")
        send(GraphSettings::SELECTED, GraphSettings::SWAP);
}

void UIPieChart::createGraph(const Ref<Packet>& packet)
{
    _graph = make<PieGraph>(this, 0, 0, packet);
}

Ref<Packet> UIPieChart::setPacket(const Xml& element, Ref<Packet> packet)
{
    if (!packet)
        packet = make<Packet>();
    Value rows = Value::list();
    for (const Xml& row : element.elements("row"))
        rows.append(entriesOf(row.text()));
    // Without `row` children the element's own text is the single row, which also guarantees that
    // `rows[0]` exists below.
    if (rows.empty())
        rows.append(entriesOf(element.text()));
    packet->ifrom = 0;
    packet->jfrom = 0;
    // Both limits are inclusive last indexes, and the first row sets the width: two rows of three
    // entries give `ito` 1 and `jto` 2.
    packet->ito = rows.size() - 1;
    packet->jto = rows[0].size() - 1;
    packet->localdata = rows;
    return packet;
}

void UIPieChart::data(const Value& rows)
{
    if (!rows.isList() || rows.empty()) {
        // Nothing to show: one empty row, as a layout without data gives.
        _packet->localdata = Value::list({Value::list()});
        _packet->ito = _packet->jto = 0;
    } else {
        _packet->localdata = rows;
        _packet->ito = rows.size() - 1;
        _packet->jto = rows[0].size() - 1;
    }
    _packet->ifrom = _packet->jfrom = 0;
    _graph->darefresh();
}

void UIPieChart::xmlData(const Xml& element)
{
    setPacket(element, _packet);
    _graph->darefresh();
}

void UIPieChart::colours(const Value& list)
{
    _graph->colours.clear();
    // Keeps the low 24 bits, so 0xFF336699 becomes 0x336699.
    for (const Value& entry : list.items())
        _graph->colours.push_back(toUint32(entry.number()) & 0xFFFFFF);
}

void UIPieChart::increment(double value)
{
    _graph->increment(value);
    _graph->refresh();
}

void UIPieChart::minimum(double value)
{
    _graph->minimum(value);
    _graph->refresh();
}

void UIPieChart::maximum(double value)
{
    _graph->maximum(value);
    _graph->refresh();
}

void UIPieChart::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    fitToCell(attributes);
}

void UIPieChart::fitToCell(const Attributes& attributes)
{
    // The graph takes whole pixels, so a cell's fractions are dropped.
    _graph->resize2(toInt32(attributes.widthH()), toInt32(attributes.heightV()));
    _graph->contained();
    _graph->controls->visible(false);
}

double UIPieChart::theHeight() const
{
    // A graph 238 high reports 200.
    return _graph->height() - OFFSET;
}

void UIPieChart::destructor()
{
    ZorSprite::destructor();
    _graph->destructor();
}

}  // namespace extendedZorness
