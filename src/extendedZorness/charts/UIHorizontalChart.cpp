/*
 * Supplies an `HBarGraph` through the creation hook; all other behaviour is inherited.
 */
#include "extendedZorness/charts/UIHorizontalChart.h"

#include "widgets/charts/HBarGraph.h"

namespace extendedZorness {

void UIHorizontalChart::createGraph(const Ref<Packet>& packet)
{
    _graph = make<HBarGraph>(this, 0, 0, packet);
}

}  // namespace extendedZorness
