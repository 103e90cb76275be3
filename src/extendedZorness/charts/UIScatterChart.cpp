/*
 * Supplies a `ScatterGraph` through the creation hook; all other behaviour is inherited.
 */
#include "extendedZorness/charts/UIScatterChart.h"

#include "widgets/charts/ScatterGraph.h"

namespace extendedZorness {

void UIScatterChart::createGraph(const Ref<Packet>& packet)
{
    _graph = make<ScatterGraph>(this, 0, 0, packet);
}

}  // namespace extendedZorness
