// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeDialogs.h"

#include "MazeText.h"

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

QSpinBox *SizeBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setRange(1, static_cast<int>(MaxMazeCells));
    box->setValue(value);
    box->setGroupSeparatorShown(true);
    return box;
}

bool SizeFits(const QSpinBox *columns, const QSpinBox *rows)
{
    return static_cast<long long>(columns->value()) * rows->value() <= MaxMazeCells;
}

// The note under the sizes says why OK is off when the maze would be too large.
void ShowSizeCheck(const QSpinBox *columns, const QSpinBox *rows, QLabel *note, QDialogButtonBox *buttons)
{
    const bool fits = SizeFits(columns, rows);
    note->setText(fits ? QString()
                       : MazeDialogs::tr("A maze may hold at most %1 cells.").arg(QLocale().toString(MaxMazeCells)));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(fits);
}

QLabel *SizeNote(QWidget *parent)
{
    auto *note = new QLabel(parent);
    note->setObjectName("SizeNote");
    note->setWordWrap(true);
    return note;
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

    auto *form = new QFormLayout;
    form->addRow(tr("&Algorithm:"), Algorithm);
    // A row of two has no buddy of its own; the label names the seed box.
    auto *seedLabel = new QLabel(tr("&Seed:"), this);
    seedLabel->setBuddy(Seed);
    form->addRow(seedLabel, seedRow);
    form->addRow(tr("&Columns:"), Columns);
    form->addRow(tr("&Rows:"), Rows);
    form->addRow(tr("&Openings:"), Openings);
    sizeNote_ = SizeNote(this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sizeNote_);
    layout->addWidget(buttons_);
    for (QSpinBox *box : {Columns, Rows})
        connect(box, &QSpinBox::valueChanged, this, &GenerateMazeDialog::CheckSize);
    CheckSize();
}

void GenerateMazeDialog::CheckSize()
{
    ShowSizeCheck(Columns, Rows, sizeNote_, buttons_);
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
    sizeNote_ = SizeNote(this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(explanation);
    layout->addWidget(sizeNote_);
    layout->addWidget(buttons_);
    for (QSpinBox *box : {Columns, Rows})
        connect(box, &QSpinBox::valueChanged, this, &MazeSizeDialog::CheckSize);
    CheckSize();
}

void MazeSizeDialog::CheckSize()
{
    ShowSizeCheck(Columns, Rows, sizeNote_, buttons_);
}

std::int32_t MazeSizeDialog::ChosenColumns() const
{
    return Columns->value();
}

std::int32_t MazeSizeDialog::ChosenRows() const
{
    return Rows->value();
}
