// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Exercise.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

// Search, New exercise: a seed a whole class can type, the size and the setting.
class ExerciseDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExerciseDialog(QWidget *parent = nullptr);

    ExerciseRequest Request() const;

    QSpinBox *Seed = nullptr;
    QSpinBox *Columns = nullptr;
    QSpinBox *Rows = nullptr;
    // "Any", then the four settings.
    QComboBox *Setting = nullptr;
};
