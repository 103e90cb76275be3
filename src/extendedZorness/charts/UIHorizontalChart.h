#pragma once

#include "extendedZorness/charts/UIPieChart.h"

namespace extendedZorness {

/// The tag `horizontalChart`: a chart of bars that run sideways.
class UIHorizontalChart : public UIPieChart {
protected:
    void createGraph(const Ref<Packet>& packet) override;
};

}  // namespace extendedZorness
