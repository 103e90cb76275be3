/*
 * Supplies a `BarGraph` through the creation hook; all other behaviour is inherited.
 */
#include "extendedZorness/charts/UIBarChart.h"

#include "widgets/charts/BarGraph.h"

namespace extendedZorness {

void UIBarChart::createGraph(const Ref<Packet>& packet)
{
    _graph = make<BarGraph>(this, 0, 0, packet);
}

}  // namespace extendedZorness
