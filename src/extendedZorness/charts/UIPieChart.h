#pragma once

#include "extendedZorness/Namespace.h"
#include "widgets/charts/GraphPalette.h"
#include "zorcomponents/core/ZorSprite.h"

namespace extendedZorness {

/// The tag `pieChart`, and the base of the other chart tags, which differ only in the kind of chart they make. The data
/// come from a `data` child of comma-separated rows, the colours from a `colours` child, the look from attributes.
/// The chart's shapes take the pointer; the component itself listens for nothing.
class UIPieChart : public ZorSprite {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The rows are shared: each entry that the chart reads is replaced by its `Cell` in place.
    void data(const Value& rows);

    /// Refills the data from an element of the form of the `data` child.
    void xmlData(const Xml& element);

    /// Shown at the chart's next redraw.
    void colours(const Value& list);

    /// Readings are the scale that the chart shows, not the values written. A new increment shows from the next data
    /// or size; a new minimum or maximum shows at once.
    double increment() const { return _graph->increment(); }
    void increment(double value);
    double minimum() const { return _graph->minimum(); }
    void minimum(double value);
    double maximum() const { return _graph->maximum(); }
    void maximum(double value);

    const Ref<GraphPalette>& graph() const { return _graph; }
    const Ref<Packet>& packet() const { return _packet; }

    void layout(const Attributes& attributes) override;

    /// The plot's top lies on the component's top, so the panel's margin above it does not count.
    double theHeight() const override;
    void destructor() override;

    /// How far the panel is moved up.
    static constexpr double OFFSET = 38;

protected:
    virtual void createGraph(const Ref<Packet>& packet);

    /// Fills the block, or a new one, from an element of the form of the `data` child.
    static Ref<Packet> setPacket(const Xml& element, Ref<Packet> packet = nullptr);

    Ref<GraphPalette> _graph;
    Ref<Packet> _packet;

private:
    void fitToCell(const Attributes& attributes);
    void sendSettings(const Xml& xml);
};

}  // namespace extendedZorness
