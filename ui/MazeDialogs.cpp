// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeDialogs.h"

#include "MazeText.h"
#include "MessageBoxMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The translation context of the texts outside the two classes.
struct MazeDialogs {
    Q_DECLARE_TR_FUNCTIONS(MazeDialogs)
};

// A box for a count of columns or rows. It takes 0 as typed, so that what was typed stays and
// the note can say why OK is off; a maze needs 1 at least.
QSpinBox *SizeBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setRange(0, static_cast<int>(MaxMazeCells));
    box->setValue(value);
    box->setGroupSeparatorShown(true);
    return box;
}

// Why the size cannot be taken; empty when it can.
QString SizeProblem(const QSpinBox *columns, const QSpinBox *rows)
{
    if (columns->value() < 1 || rows->value() < 1)
        return MazeDialogs::tr("A maze needs at least 1 column and 1 row.");
    if (static_cast<long long>(columns->value()) * rows->value() > MaxMazeCells)
        return MazeDialogs::tr("A maze may hold at most %1 cells.").arg(QLocale().toString(MaxMazeCells));
    return {};
}

// The note under the sizes says why OK is off.
void ShowSizeCheck(const QSpinBox *columns, const QSpinBox *rows, QLabel *note, QDialogButtonBox *buttons)
{
    const QString problem = SizeProblem(columns, rows);
    note->setText(problem);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

// Wide enough for its whole title as a window manager shows it, "Generate maze — Wendmark",
// in a bold title font, with room for the icon and the frame's buttons.
void FitTitle(QDialog *dialog)
{
    constexpr int FrameButtonsWidth = 160;
    QFont font = QApplication::font();
    font.setBold(true);
    const QString title = dialog->windowTitle() + QString::fromUtf8(" \u2014 ") + QString(ApplicationTitle);
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(),
                                     QFontMetrics(font).horizontalAdvance(title) + FrameButtonsWidth));
}

// Lays the dialog out under its form: an explanation if there is one, the note that says why
// OK is off while the size is too large, and OK and Cancel; OK follows the size.
void FinishSizeDialog(QDialog *dialog, QFormLayout *form, const QSpinBox *columns, const QSpinBox *rows,
                      QWidget *explanation = nullptr)
{
    auto *note = new QLabel(dialog);
    note->setObjectName("SizeNote");
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    FitTitle(dialog);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    if (explanation)
        layout->addWidget(explanation);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // The dialog takes the size its contents ask for, growing with the note, so the sizes are
    // never squeezed into boxes too small for their numbers.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const auto check = [columns, rows, note, buttons] { ShowSizeCheck(columns, rows, note, buttons); };
    for (const QSpinBox *box : {columns, rows})
        QObject::connect(box, &QSpinBox::valueChanged, dialog, check);
    check();
}

} // namespace

GenerateMazeDialog::GenerateMazeDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("GenerateMazeDialog");
    setWindowTitle(tr("Generate maze"));
    Algorithm = new QComboBox(this);
    Algorithm->setObjectName("Algorithm");
    Algorithm->addItem(tr("Depth-first carving"), int(MazeAlgorithm::DepthFirst));
    Algorithm->addItem(tr("Randomized Prim"), int(MazeAlgorithm::Prim));
    Algorithm->addItem(tr("Recursive division"), int(MazeAlgorithm::Division));

    Seed = new QSpinBox(this);
    Seed->setObjectName("Seed");
    Seed->setRange(0, 2147483647);
    Seed->setValue(QRandomGenerator::global()->bounded(2147483647));
    auto *newSeed = new QPushButton(tr("&New seed"), this);
    newSeed->setObjectName("NewSeed");
    newSeed->setAccessibleDescription(tr("Picks another seed at random"));
    connect(newSeed, &QPushButton::clicked, this,
            [this] { Seed->setValue(QRandomGenerator::global()->bounded(2147483647)); });
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(Seed, 1);
    seedRow->addWidget(newSeed);

    Columns = SizeBox(this, MaxSearchX + 1);
    Columns->setObjectName("Columns");
    Rows = SizeBox(this, MaxSearchY + 1);
    Rows->setObjectName("Rows");
    Openings = new QSpinBox(this);
    Openings->setObjectName("Openings");
    Openings->setRange(0, 100);
    Openings->setSuffix(tr(" %"));
    Openings->setAccessibleDescription(tr("The share of the walls between two rooms that are opened after carving, "
                                          "which gives the maze loops"));
    Openings->setToolTip(Openings->accessibleDescription());

    auto *form = new QFormLayout;
    form->addRow(tr("&Algorithm:"), Algorithm);
    // A row of two has no buddy of its own; the label names the seed box.
    auto *seedLabel = new QLabel(tr("&Seed:"), this);
    seedLabel->setBuddy(Seed);
    form->addRow(seedLabel, seedRow);
    form->addRow(tr("&Columns:"), Columns);
    form->addRow(tr("&Rows:"), Rows);
    form->addRow(tr("&Openings:"), Openings);
    FinishSizeDialog(this, form, Columns, Rows);
}

GeneratorSettings GenerateMazeDialog::Settings() const
{
    GeneratorSettings settings;
    settings.Algorithm = static_cast<MazeAlgorithm>(Algorithm->currentData().toInt());
    settings.Seed = static_cast<std::uint32_t>(Seed->value());
    settings.SizeX = Columns->value();
    settings.SizeY = Rows->value();
    settings.Openings = Openings->value();
    return settings;
}

MazeSizeDialog::MazeSizeDialog(std::int32_t columns, std::int32_t rows, QWidget *parent) : QDialog(parent)
{
    setObjectName("MazeSizeDialog");
    setWindowTitle(tr("Maze size"));
    Columns = SizeBox(this, columns);
    Columns->setObjectName("Columns");
    Rows = SizeBox(this, rows);
    Rows->setObjectName("Rows");
    auto *form = new QFormLayout;
    form->addRow(tr("&Columns:"), Columns);
    form->addRow(tr("&Rows:"), Rows);
    auto *explanation = new QLabel(tr("Cells that stay keep what they hold; new cells are pathway."), this);
    explanation->setWordWrap(true);
    FinishSizeDialog(this, form, Columns, Rows, explanation);
}

std::int32_t MazeSizeDialog::ChosenColumns() const
{
    return Columns->value();
}

std::int32_t MazeSizeDialog::ChosenRows() const
{
    return Rows->value();
}
