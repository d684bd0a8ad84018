#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture unscaled from its top-left corner and reports mouse presses in picture
// pixels. Outside the picture the page's background shows.
class MazeMapView : public QWidget {
    Q_OBJECT

public:
    explicit MazeMapView(const QImage &picture, QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int px, int py);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QImage &picture_;
};
