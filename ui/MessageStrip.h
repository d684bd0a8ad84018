// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QPushButton;

// A strip above the maze for what the user reads while working on it: an instruction, the
// messages of the last command (newest last), a result in bold, and buttons that features
// add. It shows while it has something to show, and always while it is kept open, so that
// the maze below does not move as its content comes and goes.
class MessageStrip : public QFrame {
    Q_OBJECT

public:
    explicit MessageStrip(QWidget *parent = nullptr);

    // What the user is to do now; empty for nothing.
    void SetInstruction(const QString &text);
    QString Instruction() const { return instruction_; }
    // A message of the current command, after those before it.
    void AddMessage(const QString &text);
    QStringList Messages() const { return messages_; }
    // The command's result, in bold after its messages; empty for none.
    void ShowResult(const QString &text);
    QString Result() const { return result_; }
    // A new command begins: its messages and result replace the last one's.
    void ClearMessages();

    // A button at the strip's right end, hidden until its feature shows it.
    QPushButton *AddButton(const QString &caption, const QString &objectName);
    void SetButtonShown(QPushButton *button, bool shown);

    // Kept open, the strip stays in place with room for two lines, even when empty.
    void SetKeptOpen(bool kept);
    bool KeptOpen() const { return keptOpen_; }
    // The text's size as a multiple of the window's.
    void SetTextScale(double scale);
    // How many lines of text the strip has room for; two unless a feature needs more.
    void SetLineCount(int lines);

    // Everything it shows, as plain text: the instruction, the messages, the result.
    QString Text() const;

private:
    void Refresh();
    bool HasContent() const;

    QLabel *text_;
    QHBoxLayout *buttons_;
    QString instruction_;
    QStringList messages_;
    QString result_;
    bool keptOpen_ = false;
    double textScale_ = 1;
    int lineCount_ = 2;
};
