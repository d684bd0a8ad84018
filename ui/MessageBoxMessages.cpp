#include "MessageBoxMessages.h"

#include <QMessageBox>

void MessageBoxMessages::ShowMessage(const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, QString::fromStdString(text),
                    QMessageBox::Ok, window_);
    box.exec();
}

void MessageBoxMessages::RequestTerminate()
{
    // Queued, so the event being handled finishes first; closing the window ends the program.
    if (window_)
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
}
