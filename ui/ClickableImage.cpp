// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClickableImage.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

class AccessibleClickableImage : public QAccessibleWidget {
public:
    // Screen readers are given the Button role.
    explicit AccessibleClickableImage(ClickableImage *image) : QAccessibleWidget(image, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        // Reports the widget's own selection flag.
        state.selected = static_cast<const ClickableImage *>(widget())->IsSelected();
        return state;
    }

    // Press comes first, ahead of the widget's default actions.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            emit static_cast<ClickableImage *>(widget())->Clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    // Returns nullptr for every other class, so their usual interfaces are used.
    if (className == QLatin1String("ClickableImage") && object->isWidgetType())
        return new AccessibleClickableImage(static_cast<ClickableImage *>(object));
    return nullptr;
}

} // namespace

ClickableImage::ClickableImage(QWidget *parent) : QLabel(parent)
{
    // The static's initializer runs once, at the first construction, so the factory is installed
    // only once.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets Tab and a click give focus, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableImage::SetPicture(const QImage &image)
{
    setPixmap(QPixmap::fromImage(image));
}

void ClickableImage::SetSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    // Only the selected bit is marked as changed.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ClickableImage::mousePressEvent(QMouseEvent *event)
{
    // Acts on the press of the left button, not on its release.
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

void ClickableImage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit Clicked();
    else
        QLabel::keyPressEvent(event);
}
