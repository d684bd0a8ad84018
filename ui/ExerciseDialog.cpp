// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExerciseDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Seeds a spin box can hold; a class reads them aloud, so they stay short enough.
constexpr int MaxSeed = 999999;

// bounded(MaxSeed + 1) gives a value from 0 to MaxSeed inclusive, the same range as the Seed spin
// box.
int RandomSeed()
{
    return static_cast<int>(QRandomGenerator::global()->bounded(MaxSeed + 1));
}

QSpinBox *SizeBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    // The range is set before the value, because QSpinBox clamps a value to its range as it is
    // set, and the default range is 0 to 99.
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

ExerciseDialog::ExerciseDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("ExerciseDialog");
    setWindowTitle(tr("New exercise"));
    Seed = new QSpinBox(this);
    Seed->setObjectName("Seed");
    Seed->setRange(0, MaxSeed);
    // Each dialog starts with a fresh random seed. The same seed typed on another computer gives
    // the same exercise.
    Seed->setValue(RandomSeed());
    Seed->setAccessibleDescription(tr("The same seed gives the same exercise on every computer"));
    auto *newSeed = new QPushButton(tr("&New seed"), this);
    newSeed->setObjectName("NewSeed");
    newSeed->setAccessibleDescription(tr("Picks another seed at random"));
    connect(newSeed, &QPushButton::clicked, this, [this] { Seed->setValue(RandomSeed()); });
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(Seed, 1);
    seedRow->addWidget(newSeed);

    // The sizes start at the default values of ExerciseRequest, within the limits that Exercise.h
    // gives.
    const ExerciseRequest defaults;
    Columns = SizeBox(this, "Columns", ExerciseMinColumns, ExerciseMaxColumns, defaults.columns);
    Rows = SizeBox(this, "Rows", ExerciseMinRows, ExerciseMaxRows, defaults.rows);
    Setting = new QComboBox(this);
    Setting->setObjectName("Setting");
    // Request turns the item's index into a setting, so this order must match the checks there.
    Setting->addItem(tr("Any"));
    Setting->addItem(tr("Neither"));
    Setting->addItem(tr("Apriori knowledge"));
    Setting->addItem(tr("Elimination of small loops"));
    Setting->addItem(tr("Both"));
    Setting->setAccessibleDescription(tr("The search's two switches; Any takes them from the seed"));

    auto *form = new QFormLayout;
    // The seed row is a layout, not a widget, so it needs a label of its own with a buddy for the
    // &S mnemonic to reach the spin box.
    auto *seedLabel = new QLabel(tr("&Seed:"), this);
    seedLabel->setBuddy(Seed);
    form->addRow(seedLabel, seedRow);
    form->addRow(tr("&Columns:"), Columns);
    form->addRow(tr("&Rows:"), Rows);
    form->addRow(tr("S&etting:"), Setting);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

ExerciseRequest ExerciseDialog::Request() const
{
    ExerciseRequest request;
    // The cast cannot change the value, since the spin box holds only 0 to MaxSeed.
    request.seed = static_cast<std::uint32_t>(Seed->value());
    request.columns = Columns->value();
    request.rows = Rows->value();
    // Index 0 ("Any") leaves request.setting as ExerciseRequest set it. Index 1 gives {false,
    // false}, 2 gives {true, false}, 3 gives {false, true} and 4 gives {true, true}: the first
    // flag is on for "Apriori knowledge" and "Both", the second for "Elimination of small loops"
    // and "Both".
    const int setting = Setting->currentIndex();
    if (setting > 0)
        request.setting = SearchSetting{setting == 2 || setting == 4, setting == 3 || setting == 4};
    return request;
}
