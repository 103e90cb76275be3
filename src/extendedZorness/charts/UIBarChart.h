#pragma once

#include "extendedZorness/charts/UIPieChart.h"

namespace extendedZorness {

/// The tag `barChart`: a chart of vertical bars.
class UIBarChart : public UIPieChart {
protected:
    void createGraph(const Ref<Packet>& packet) override;
};

}  // namespace extendedZorness
