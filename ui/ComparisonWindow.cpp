// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonWindow.h"

#include "NumberBarDelegate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The depth-first rows come first, one per setting in SettingIndex order, so a setting's index is
// also its row; the breadth-first row and the A* row follow, in the order RowNames lists them.
constexpr int ShortestRow = static_cast<int>(SettingCount);
constexpr int AStarRow = ShortestRow + 1;
constexpr int RowCount = AStarRow + 1;
constexpr int ColumnCount = 6;
// Columns 0 to RouteColumn are the number columns that FitTable gives one shared width; the
// columns after it keep their own widths.
constexpr int RouteColumn = 3;

// QT_TRANSLATE_NOOP only marks these names for extraction; they are translated where they are
// used, through tr() in the ComparisonWindow context.
const char *const RowNames[RowCount] = {
    QT_TRANSLATE_NOOP("ComparisonWindow", "Depth-first"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Depth-first, loop elimination"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Apriori"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Apriori, loop elimination"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Shortest (breadth-first)"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "A*"),
};

const char *const ColumnNames[ColumnCount] = {
    QT_TRANSLATE_NOOP("ComparisonWindow", "Entered"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Dead ends"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Deepest"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Route"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Route before loop elimination"),
    QT_TRANSLATE_NOOP("ComparisonWindow", "Cells taken"),
};

// Empty where the figure does not apply; a route that does not exist is words, not a number.
using Figure = std::optional<std::int32_t>;
using FigureRow = std::array<Figure, ColumnCount>;

// Builds one row of figures, in ColumnNames order. For the two queue rows, the entered count fills
// both Entered and Cells taken, and the dead-end, deepest and before-elimination cells stay empty.
// For example, a breadth-first search that entered 40 cells and found no route gives {40, -, -, -,
// -, 40}.
FigureRow FiguresOfRow(const SettingsComparison &comparison, int row)
{
    // The cells taken are those a queue search takes, and those a depth-first search enters.
    if (row >= ShortestRow) {
        const ShortestFigures &s = row == ShortestRow ? comparison.shortest : comparison.aStar;
        return {s.entered, {}, {}, s.found ? Figure(s.routeLength) : Figure(), {}, s.entered};
    }
    const SearchFigures &f = comparison.depthFirst[static_cast<std::size_t>(row)];
    // The length before loop elimination applies only where there is a route and the row's setting
    // eliminates loops.
    const bool before = f.found && SettingEliminatesLoops(static_cast<std::size_t>(row));
    return {f.entered, f.deadEnds, f.deepest, f.found ? Figure(f.routeLength) : Figure(),
            before ? Figure(f.routeBeforeElimination) : Figure(), f.entered};
}

// Tells whether a row found a route, so that CellText can write "no route" in the route column
// instead of leaving it blank.
bool RowHasRoute(const SettingsComparison &comparison, int row)
{
    if (row == ShortestRow)
        return comparison.shortest.found;
    if (row == AStarRow)
        return comparison.aStar.found;
    return comparison.depthFirst[static_cast<std::size_t>(row)].found;
}

// The largest figure of each column, which draws a full bar.
std::array<std::int32_t, ColumnCount> ColumnMaxima(const std::array<FigureRow, RowCount> &rows)
{
    // The maxima start at 0, and an empty figure counts as 0. A column that is all empty or all
    // zero therefore keeps 0 as its maximum, and FillCells draws no bar in it instead of dividing
    // by zero.
    std::array<std::int32_t, ColumnCount> maxima{};
    for (const FigureRow &row : rows) {
        for (int c = 0; c < ColumnCount; ++c)
            maxima[c] = std::max(maxima[c], row[c].value_or(0));
    }
    return maxima;
}

} // namespace

// Qt::Window makes this a top-level window of its own that still belongs to `parent`.
ComparisonWindow::ComparisonWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName("ComparisonWindow");
    setWindowTitle(tr("Compare the settings"));

    place_ = new QLabel(this);
    place_->setObjectName("ComparisonPlace");
    current_ = new QLabel(this);
    current_->setObjectName("ComparisonCurrent");
    changed_ = new QLabel(tr("The maze has changed"), this);
    changed_->setObjectName("ComparisonMazeChanged");
    QFont bold = changed_->font();
    bold.setBold(true);
    changed_->setFont(bold);
    changed_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    changed_->hide();
    // With plain text, nothing in a label is read as markup. With a minimum height of one line,
    // the place and current labels take their room even while they are still empty.
    for (QLabel *label : {place_, current_, changed_}) {
        label->setTextFormat(Qt::PlainText);
        label->setMinimumHeight(label->fontMetrics().lineSpacing());
    }

    // This must run before the layout below, which adds table_.
    CreateTable();

    copy_ = new QPushButton(tr("Copy"), this);
    copy_->setObjectName("ComparisonCopy");
    copy_->setAccessibleName(copy_->text());
    copy_->setAccessibleDescription(tr("Copies the table as tab-separated text"));
    connect(copy_, &QPushButton::clicked, this, &ComparisonWindow::CopyTable);
    // The shortcut belongs to this window, so Ctrl+C does the same as the Copy button while the
    // window is active.
    auto *copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, &ComparisonWindow::CopyTable);

    copied_ = new QLabel(tr("Copied to the clipboard."), this);
    copied_->setObjectName("ComparisonCopied");
    copied_->hide();
    // The timer fires once. Each copy calls start() again, which restarts it, so the note hides
    // CopiedShownMs after the latest copy.
    copiedShown_ = new QTimer(this);
    copiedShown_->setSingleShot(true);
    copiedShown_->setInterval(CopiedShownMs);
    connect(copiedShown_, &QTimer::timeout, copied_, &QLabel::hide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copied_);
    buttons->addWidget(copy_);
    // The sentence shares the place's line, so the table does not jump when it comes and goes.
    auto *placeLine = new QHBoxLayout;
    placeLine->addWidget(place_, 1);
    placeLine->addWidget(changed_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(placeLine);
    layout->addWidget(current_);
    layout->addWidget(table_);
    // The table's height is fixed, so any extra height goes below it and the buttons stay at the
    // bottom.
    layout->addStretch(1);
    layout->addLayout(buttons);
}

// The items are made once here. Later calls change only their text and data, so the fonts, flags
// and alignment set here last for the window's life.
void ComparisonWindow::CreateTable()
{
    table_ = new QTableWidget(RowCount, ColumnCount, this);
    table_->setObjectName("ComparisonTable");
    table_->setAccessibleName(tr("Comparison of the settings"));
    // The delegate has table_ as its parent, so the table deletes it.
    table_->setItemDelegate(new NumberBarDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection would hide the bars; the current cell still moves for the keyboard.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int c = 0; c < ColumnCount; ++c)
        table_->setHorizontalHeaderItem(c, new QTableWidgetItem(tr(ColumnNames[c])));
    for (int r = 0; r < RowCount; ++r) {
        table_->setVerticalHeaderItem(r, new QTableWidgetItem(tr(RowNames[r])));
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem;
            // With only ItemIsEnabled, a cell can be neither selected nor edited.
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
    // FadedRole starts false on every item. The first FitTable sizes the table to the header names
    // before any numbers come.
    SetFaded(false);
    FitTable();
}

// The whole table shows, with no scroll bars and no empty room below it. The number columns
// share one width, so their bars compare across as well as down; the last, with its long name,
// keeps its own. The headers are measured here, since the view lays itself out only once shown.
void ComparisonWindow::FitTable()
{
    QHeaderView *columns = table_->horizontalHeader();
    // First each column is sized to its own contents. The adjustments below start from these
    // sizes.
    table_->resizeColumnsToContents();
    // Some air between a right-aligned name and the next column's line.
    const int air = table_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int width = 0;
    // All number columns take the widest of their widths plus the air. For example, sizes 50, 70,
    // 60 and 55 with air 8 give all four 78, while the columns after them each get their own size
    // plus 8.
    for (int c = 0; c <= RouteColumn; ++c)
        width = std::max(width, columns->sectionSize(c) + air);
    for (int c = 0; c < ColumnCount; ++c)
        columns->resizeSection(c, c <= RouteColumn ? width : columns->sectionSize(c) + air);
    table_->resizeRowsToContents();
    const int frame = 2 * table_->frameWidth();
    // The minimum width is the row names, plus the columns, plus the frame on both sides, so no
    // horizontal scroll bar is needed.
    table_->setMinimumWidth(table_->verticalHeader()->sizeHint().width() + columns->length() + frame);
    // The height is the header plus every row plus the frame, so no vertical scroll bar is needed
    // and there is no empty room below the last row.
    table_->setFixedHeight(columns->sizeHint().height() + table_->verticalHeader()->length() + frame);
}

void ComparisonWindow::SetComparison(const SettingsComparison &result, bool apriori, bool eliminateLoops,
                                     CellXY start, CellXY goal)
{
    // Cells are filled before FitTable, because new numbers or "no route" can widen a column.
    FillCells(result);
    // SettingIndex gives the row of the depth-first setting in use, since the rows follow its
    // order.
    const int current = static_cast<int>(SettingIndex(apriori, eliminateLoops));
    MarkCurrentRow(current);
    FitTable();
    // Cells are counted from 0 in CellXY and from 1 on screen. For example, start {0, 12} reads
    // "column 1, row 13".
    place_->setText(tr("From column %1, row %2 to column %3, row %4")
                        .arg(start.x + 1)
                        .arg(start.y + 1)
                        .arg(goal.x + 1)
                        .arg(goal.y + 1));
    current_->setText(tr("Current setting: %1").arg(tr(RowNames[current])));
    mazeChanged_ = false;
    changed_->hide();
    SetFaded(false);
}

// Each bar is a figure's fraction of its column's largest figure. For example, an Entered column
// holding 120 and 40 gives bars of 1.0 and about 0.333. A figure of 0 still gets a bar value of
// 0.0, while an empty figure gets a null QVariant and no bar.
void ComparisonWindow::FillCells(const SettingsComparison &result)
{
    std::array<FigureRow, RowCount> rows;
    for (int r = 0; r < RowCount; ++r)
        rows[r] = FiguresOfRow(result, r);
    const std::array<std::int32_t, ColumnCount> maxima = ColumnMaxima(rows);
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem *item = table_->item(r, c);
            const Figure &figure = rows[r][c];
            item->setText(CellText(result, r, c));
            const bool bar = figure && maxima[c] > 0;
            item->setData(NumberBarDelegate::BarRole, bar ? QVariant(double(*figure) / maxima[c]) : QVariant());
        }
    }
}

// The figures are worked out again for each cell, so this can be static and shared with
// TableFields. A cell shows the number if there is one, "no route" in the route column of a row
// without a route, and is empty otherwise.
QString ComparisonWindow::CellText(const SettingsComparison &result, int row, int column)
{
    const Figure figure = FiguresOfRow(result, row)[column];
    const bool noRoute = column == RouteColumn && !RowHasRoute(result, row);
    return figure ? QString::number(*figure) : noRoute ? tr("no route") : QString();
}

// Builds from `result` the same layout that TableText reads from the widgets, so the CSV export
// can use it without a window.
QList<QStringList> ComparisonWindow::TableFields(const SettingsComparison &result)
{
    QStringList header{QString()};
    for (int c = 0; c < ColumnCount; ++c)
        header << tr(ColumnNames[c]);
    QList<QStringList> fields{header};
    for (int r = 0; r < RowCount; ++r) {
        QStringList row{tr(RowNames[r])};
        for (int c = 0; c < ColumnCount; ++c)
            row << CellText(result, r, c);
        fields << row;
    }
    return fields;
}

void ComparisonWindow::MarkMazeChanged()
{
    // The numbers stay as they are; they are only greyed until SetComparison sets them again.
    mazeChanged_ = true;
    changed_->show();
    SetFaded(true);
}

// Every row is set, not only the new one, so the row that was bold before goes back to normal.
// Every other row's AccessibleTextRole is cleared to an empty QVariant, so the "(current)" suffix
// is left only on the current row.
void ComparisonWindow::MarkCurrentRow(int current)
{
    for (int r = 0; r < RowCount; ++r) {
        QFont font = table_->font();
        font.setBold(r == current);
        QTableWidgetItem *header = table_->verticalHeaderItem(r);
        header->setFont(font);
        header->setData(Qt::AccessibleTextRole, r == current ? tr("%1 (current)").arg(tr(RowNames[r])) : QVariant());
        for (int c = 0; c < ColumnCount; ++c)
            table_->item(r, c)->setFont(font);
    }
}

void ComparisonWindow::SetFaded(bool faded)
{
    // FadedRole is set on every item, so the delegate greys both the numbers and the bars.
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColumnCount; ++c)
            table_->item(r, c)->setData(NumberBarDelegate::FadedRole, faded);
    }
    table_->setAccessibleDescription(
        faded ? tr("The maze has changed since these numbers were counted.")
              : tr("For each setting of the search, and for the shortest route: the cells entered, the dead ends, "
                   "the deepest step and the route's length in steps."));
}

// Reads the texts from the widgets, so the copy matches what the window shows, including numbers
// that are greyed after a maze change.
QString ComparisonWindow::TableText() const
{
    QStringList header{QString()};
    for (int c = 0; c < ColumnCount; ++c)
        header << table_->horizontalHeaderItem(c)->text();
    QString text = header.join('\t') + '\n';
    for (int r = 0; r < RowCount; ++r) {
        QStringList fields{table_->verticalHeaderItem(r)->text()};
        for (int c = 0; c < ColumnCount; ++c)
            fields << table_->item(r, c)->text();
        text += fields.join('\t') + '\n';
    }
    return text;
}

void ComparisonWindow::CopyTable()
{
    QGuiApplication::clipboard()->setText(TableText());
    copied_->show();
    copiedShown_->start();
}

void ComparisonWindow::PlaceBeside(const QWidget *window)
{
    // Without a screen there is nothing to fit against, so the window stays where it is.
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = window->frameGeometry();
    // The size is expanded to the size hint, since the frame before the first show may be smaller
    // than the window will be.
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    int left = beside.right() + 1;
    // If the window does not fit to the right, it moves left by its own width. For example, with
    // the room ending at x 1919, a neighbour ending at 1199 and a width of 800, left goes from
    // 1200 to 400, over the neighbour's right edge.
    if (left + size.width() > room.right() + 1)
        left = beside.right() + 1 - size.width();
    // The std::max keeps the upper bound of the clamp at least room.left(), so a window wider than
    // the screen starts at the screen's left edge. The top clamp below does the same for height.
    left = std::clamp(left, room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int top = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    move(left, top);
}
