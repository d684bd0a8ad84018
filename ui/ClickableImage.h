// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A picture the user picks by clicking it, or with Space or Enter once it has focus. Screen
// readers see a button that can be selected; the selected one is the picture in use.
class ClickableImage : public QLabel {
    Q_OBJECT

public:
    explicit ClickableImage(QWidget *parent = nullptr);

    void SetPicture(const QImage &image);
    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool selected_ = false;
};
