// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExportOptions.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

// File, Export, Picture: the format, the scale, what to include and which cells. The dialog
// shows the size the picture will have; beyond MaxPictureSide a side it says so and OK is off.
class PictureExportDialog : public QDialog {
    Q_OBJECT

public:
    // `sizer` gives a picture's size in pixels for the options.
    PictureExportDialog(const PictureOptions &initial, std::function<QSize(const PictureOptions &)> sizer,
                        QWidget *parent = nullptr);

    PictureOptions Options() const;

    QComboBox *Format = nullptr;
    QComboBox *Scale = nullptr;
    QComboBox *Area = nullptr;
    QCheckBox *Routes = nullptr;
    QCheckBox *Marks = nullptr;
    QCheckBox *Sprites = nullptr;
    QCheckBox *Coordinates = nullptr;
    QCheckBox *Legend = nullptr;
    QLabel *SizeNote = nullptr;

private:
    std::function<QSize(const PictureOptions &)> sizer_;
    QDialogButtonBox *buttons_ = nullptr;
};

// File, Export, Replay as animation: the format, the pace, the scale, the captions and the
// runner's walk, with the size as the picture dialog shows it.
class AnimationExportDialog : public QDialog {
    Q_OBJECT

public:
    // `paces`: the replay's paces in steps a second, from slowest to fastest.
    AnimationExportDialog(const AnimationOptions &initial, const QList<double> &paces,
                          std::function<QSize(const AnimationOptions &)> sizer, QWidget *parent = nullptr);

    AnimationOptions Options() const;

    QComboBox *Format = nullptr;
    QComboBox *Pace = nullptr;
    QComboBox *Scale = nullptr;
    QCheckBox *Captions = nullptr;
    QCheckBox *Walk = nullptr;
    QLabel *SizeNote = nullptr;

private:
    std::function<QSize(const AnimationOptions &)> sizer_;
    QDialogButtonBox *buttons_ = nullptr;
};
