/*
 * Builds and drives the Qt table that the project's own tables are measured against. The
 * constructor gives it the sizes, font and texts of bench/Table.h, and the showing and scrolling
 * methods then run the event loop by hand, so that the painting falls within the call that caused
 * it.
 */
#include "bench/PeerTable.h"

#include "bench/Table.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace bench {

namespace {

void strip(QTableWidget& table)
{
    table.setFrameShape(QFrame::NoFrame);
    table.setShowGrid(false);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
}

}  // namespace

PeerTable::PeerTable(int rows, const Texts& texts, Look look) : _table(std::make_unique<QTableWidget>(rows, COLUMNS))
{
    QFont font(FACE);
    // Qt is given device pixels here, so layout units are multiplied by SCALE: text of 42, columns
    // of 180 and rows of 72 pixels.
    font.setPixelSize(FONT_SIZE * SCALE);
    _table->setFont(font);
    _table->setAlternatingRowColors(true);
    _table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // In this mode a scroll bar's value counts pixels instead of rows, which scrollTo relies on.
    _table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _table->horizontalHeader()->setDefaultSectionSize(COLUMN_WIDTH * SCALE);
    _table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT * SCALE);
    if (look == Look::BARE)
        strip(*_table);
    _table->resize(PHONE.screenWidth, PHONE.screenHeight);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            auto item = std::make_unique<QTableWidgetItem>(QString::fromStdString(texts(row, column)));
            // The table takes ownership of the item.
            _table->setItem(row, column, item.release());
        }
    }
}

// Defined here because the unique_ptr can only delete a QTableWidget where that type is complete,
// and the header merely declares it.
PeerTable::~PeerTable() = default;

void PeerTable::fitColumns()
{
    _table->resizeColumnsToContents();
}

void PeerTable::show()
{
    _table->show();
    QApplication::processEvents();
}

void PeerTable::scrollTo(int x, int y)
{
    _table->horizontalScrollBar()->setValue(x);
    _table->verticalScrollBar()->setValue(y);
    QApplication::processEvents();
}

}  // namespace bench
