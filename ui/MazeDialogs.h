// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGenerator.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QSpinBox;

// Edit, Generate maze: the algorithm, a seed, the size and the openings. The same choices
// give the same maze every time.
class GenerateMazeDialog : public QDialog {
    Q_OBJECT

public:
    explicit GenerateMazeDialog(QWidget *parent = nullptr);

    GeneratorSettings Settings() const;

    QComboBox *Algorithm = nullptr;
    QSpinBox *Seed = nullptr;
    QSpinBox *Columns = nullptr;
    QSpinBox *Rows = nullptr;
    QSpinBox *Openings = nullptr;
};

// Edit, Maze size: columns and rows; cells that stay keep their codes, new ones are pathway.
class MazeSizeDialog : public QDialog {
    Q_OBJECT

public:
    MazeSizeDialog(std::int32_t columns, std::int32_t rows, QWidget *parent = nullptr);

    std::int32_t ChosenColumns() const;
    std::int32_t ChosenRows() const;

    QSpinBox *Columns = nullptr;
    QSpinBox *Rows = nullptr;
};
