#pragma once

#include "extendedZorness/charts/UIPieChart.h"

namespace extendedZorness {

/// The tag `lineChart`: a chart of a line for each series.
class UILineChart : public UIPieChart {
protected:
    void createGraph(const Ref<Packet>& packet) override;
};

}  // namespace extendedZorness
