#pragma once

#include <functional>
#include <memory>
#include <string>

class QTableWidget;

namespace bench {

/// The yardstick: a `QTableWidget` that fills the phone's screen and scrolls by the pixel. It needs a host to exist.
class PeerTable {
public:
    using Texts = std::function<std::string(int row, int column)>;

    /// As the widget comes, with headers, grid lines and scroll bars; or stripped of them, when a scrolling frame is
    /// little more than moving the pixels that are already there.
    enum class Look { STOCK, BARE };

    PeerTable(int rows, const Texts& texts, Look look = Look::STOCK);
    ~PeerTable();

    void fitColumns();

    /// Both return once the frame has been painted.
    void show();
    void scrollTo(int x, int y);

private:
    std::unique_ptr<QTableWidget> _table;
};

}  // namespace bench
