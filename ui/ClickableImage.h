#pragma once

#include <QLabel>

// A picture the user picks by clicking it, or with Space or Enter once it has focus.
class ClickableImage : public QLabel {
    Q_OBJECT

public:
    explicit ClickableImage(QWidget *parent = nullptr);

    void SetPicture(const QImage &image);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
