#pragma once

#include "extendedZorness/charts/UIPieChart.h"

namespace extendedZorness {

/// The tag `scatterChart`: a chart of a cross for each value.
class UIScatterChart : public UIPieChart {
protected:
    void createGraph(const Ref<Packet>& packet) override;
};

}  // namespace extendedZorness
