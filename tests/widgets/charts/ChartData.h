#pragma once

#include "drive/Driver.h"
#include "platform/text/TextField.h"
#include "support/Toolkit.h"
#include "widgets/charts/GraphPalette.h"

#include <vector>

namespace widgets {

using drive::Driver;
using support::positionOf;
using support::Texts;

/// A data block over rows of texts and numbers, bounded as the chart components bound theirs.
inline Ref<Packet> packetOf(const std::vector<std::vector<Value>>& rows)
{
    auto packet = make<Packet>();
    packet->localdata = Value::list();
    for (const auto& row : rows)
        packet->localdata.append(Value::listOf(row));
    packet->ito = countOf(rows) - 1;
    packet->jto = rows.empty() ? -1 : countOf(rows.front()) - 1;
    return packet;
}

/// The texts of the value labels, bottom first.
inline std::vector<std::string> labelsOf(const GraphPalette& chart)
{
    std::vector<std::string> texts;
    for (const auto& child : chart.scale->children())
        if (const auto label = child.as<TextField>())
            texts.push_back(label->text());
    return texts;
}

/// Whether a point of an object's own frame lies on what it draws.
inline bool drawsAt(const DisplayObject* object, Point local)
{
    return object->hitTestPoint(object->localToGlobal(local), true);
}

}  // namespace widgets
