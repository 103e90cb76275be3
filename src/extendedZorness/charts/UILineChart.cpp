/*
 * Supplies a `LineGraph` through the creation hook; all other behaviour is inherited.
 */
#include "extendedZorness/charts/UILineChart.h"

#include "widgets/charts/LineGraph.h"

namespace extendedZorness {

void UILineChart::createGraph(const Ref<Packet>& packet)
{
    _graph = make<LineGraph>(this, 0, 0, packet);
}

}  // namespace extendedZorness
