// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExportDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The translation context of the texts the two dialogs share.
struct ExportDialogs {
    // Q_DECLARE_TR_FUNCTIONS gives this struct a static tr(), so the free helpers below translate
    // their texts under the one context ExportDialogs, which both dialogs share, rather than under
    // either dialog's own class.
    Q_DECLARE_TR_FUNCTIONS(ExportDialogs)
};

// Lists every whole scale from SmallestPictureScale to LargestPictureScale, and each item carries
// its scale as item data, so Options() reads the number back from currentData and never parses the
// shown text.
QComboBox *ScaleBox(QWidget *parent, int scale)
{
    auto *box = new QComboBox(parent);
    box->setObjectName("Scale");
    for (int s = SmallestPictureScale; s <= LargestPictureScale; ++s)
        box->addItem(ExportDialogs::tr("%1\u00d7").arg(s), s);
    // When `scale` is outside the listed range, findData returns -1 and the box is left with no
    // current item; its currentData is then invalid and toInt() later gives 0.
    box->setCurrentIndex(box->findData(scale));
    box->setAccessibleDescription(ExportDialogs::tr("Every picture pixel becomes a square of this many pixels"));
    return box;
}

// Creates a check box owned by `parent` with its object name and starting state; an & in the text
// marks the mnemonic letter, as "&Routes" underlines R.
QCheckBox *CheckBox(const QString &text, const char *name, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// The size the file will have, or why it cannot be written; OK only for a size within bounds.
void ShowSize(QSize size, QLabel *note, QDialogButtonBox *buttons)
{
    // Both sides must be within MaxPictureSide; a picture too wide alone, with a height well
    // within bounds, still fails.
    const bool fits = size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
    // A default QLocale follows the program's default locale, so the counts get its digit
    // grouping: 1200 may read as "1,200" or "1.200".
    const QLocale locale;
    QString text = ExportDialogs::tr("%1 \u00d7 %2 pixels").arg(locale.toString(size.width()), locale.toString(size.height()));
    // The size is shown even when it is too large, and the reason is added on a second line under
    // it.
    if (!fits) {
        text += '\n' + ExportDialogs::tr("A picture may be at most %1 pixels a side: choose a smaller scale or "
                                         "the search area.")
                           .arg(locale.toString(MaxPictureSide));
    }
    note->setText(text);
    // The accessible name carries the same text, so a screen reader announces the size and any
    // reason, not only the label's existence.
    note->setAccessibleName(text);
    // A disabled OK is what keeps the dialog from being accepted with a size out of bounds; Cancel
    // stays enabled.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(fits);
}

QLabel *SizeLabel(QWidget *parent)
{
    auto *note = new QLabel(parent);
    note->setObjectName("SizeNote");
    note->setWordWrap(true);
    // Plain text, so a translation or number containing < or & is shown as written and never taken
    // for rich text.
    note->setTextFormat(Qt::PlainText);
    return note;
}

// The form, then OK and Cancel.
QDialogButtonBox *Finish(QDialog *dialog, QFormLayout *form)
{
    // Both buttons are wired to the dialog, so exec() returns Accepted only through OK and
    // Rejected through Cancel.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Constructing the layout on `dialog` installs it as the dialog's layout, so this runs once
    // for each dialog; the form comes above the buttons.
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    return buttons;
}

// A label for a column of check boxes names the first of them.
QLabel *GroupLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // The buddy ties the group's label to its first check box, as a form label is tied to its
    // field; "Include:" has no &, so it adds no shortcut of its own.
    label->setBuddy(buddy);
    return label;
}

} // namespace

PictureExportDialog::PictureExportDialog(const PictureOptions &initial,
                                         std::function<QSize(const PictureOptions &)> sizer, QWidget *parent)
    : QDialog(parent), sizer_(std::move(sizer))
{
    setObjectName("PictureExportDialog");
    setWindowTitle(tr("Export picture"));

    Format = new QComboBox(this);
    Format->setObjectName("Format");
    Format->addItem(tr("PNG picture"), int(PictureFormat::Png));
    Format->addItem(tr("SVG drawing, routes and marks as shapes"), int(PictureFormat::Svg));
    // Each box selects the item whose data equals the initial enum value; the enums are stored as
    // int so they round-trip through QVariant.
    Format->setCurrentIndex(Format->findData(int(initial.format)));
    Scale = ScaleBox(this, initial.scale);
    Area = new QComboBox(this);
    Area->setObjectName("Area");
    Area->addItem(tr("The searched area"), int(PictureArea::SearchArea));
    Area->addItem(tr("The whole maze"), int(PictureArea::WholeMaze));
    Area->setCurrentIndex(Area->findData(int(initial.area)));

    Routes = CheckBox(tr("&Routes"), "Routes", initial.routes, this);
    Marks = CheckBox(tr("&Marks of the search"), "Marks", initial.marks, this);
    Sprites = CheckBox(tr("The runner and the &destination marker"), "Sprites", initial.sprites, this);
    Coordinates = CheckBox(tr("C&oordinates"), "Coordinates", initial.coordinates, this);
    Legend = CheckBox(tr("&Legend"), "Legend", initial.legend, this);
    auto *include = new QVBoxLayout;
    for (QCheckBox *box : {Routes, Marks, Sprites, Coordinates, Legend})
        include->addWidget(box);
    SizeNote = SizeLabel(this);

    auto *form = new QFormLayout;
    form->addRow(tr("&Format:"), Format);
    form->addRow(tr("&Scale:"), Scale);
    form->addRow(tr("&Area:"), Area);
    // The column of check boxes goes into the form as one field, so its label lines up with the
    // other labels.
    form->addRow(GroupLabel(tr("Include:"), Routes, this), include);
    form->addRow(tr("Size:"), SizeNote);
    buttons_ = Finish(this, form);

    // Each check builds the full options from the controls and asks `sizer_` for the resulting
    // size; every control is connected, so whichever option the sizer depends on, a change to it
    // updates the note and OK.
    const auto check = [this] { ShowSize(sizer_(Options()), SizeNote, buttons_); };
    for (QComboBox *box : {Format, Scale, Area})
        connect(box, &QComboBox::currentIndexChanged, this, check);
    for (QCheckBox *box : {Routes, Marks, Sprites, Coordinates, Legend})
        connect(box, &QCheckBox::toggled, this, check);
    // Run once now so the size note is filled and OK set before the dialog first shows; without it
    // the label would be empty and OK enabled until the first change.
    check();
}

PictureOptions PictureExportDialog::Options() const
{
    PictureOptions options;
    // The int item data is cast back to the enum; with no current item the data is invalid and
    // gives 0.
    options.format = static_cast<PictureFormat>(Format->currentData().toInt());
    options.scale = Scale->currentData().toInt();
    options.area = static_cast<PictureArea>(Area->currentData().toInt());
    options.routes = Routes->isChecked();
    options.marks = Marks->isChecked();
    options.sprites = Sprites->isChecked();
    options.coordinates = Coordinates->isChecked();
    options.legend = Legend->isChecked();
    return options;
}

AnimationExportDialog::AnimationExportDialog(const AnimationOptions &initial, const QList<double> &paces,
                                             std::function<QSize(const AnimationOptions &)> sizer, QWidget *parent)
    : QDialog(parent), sizer_(std::move(sizer))
{
    setObjectName("AnimationExportDialog");
    setWindowTitle(tr("Export replay as animation"));

    Format = new QComboBox(this);
    Format->setObjectName("Format");
    Format->addItem(tr("Animated GIF"), int(AnimationFormat::Gif));
    Format->addItem(tr("Animated WebP, lossless"), int(AnimationFormat::Webp));
    Format->setCurrentIndex(Format->findData(int(initial.format)));
    Pace = new QComboBox(this);
    Pace->setObjectName("Pace");
    for (double pace : paces)
        Pace->addItem(tr("%L1 steps/s").arg(pace), pace);
    // findData compares the doubles exactly; if the initial pace is not among `paces`, it returns
    // -1 and std::max selects index 0, the first and slowest pace. With no paces at all, the box
    // stays empty.
    Pace->setCurrentIndex(std::max(0, Pace->findData(initial.stepsPerSecond)));
    Pace->setAccessibleDescription(tr("How many steps of the search the animation shows a second"));
    Scale = ScaleBox(this, initial.scale);
    Captions = CheckBox(tr("Each step's &sentence under the picture"), "Captions", initial.captions, this);
    Walk = CheckBox(tr("The runner's &walk after the search, 25 frames a second"), "Walk", initial.walk, this);
    auto *include = new QVBoxLayout;
    include->addWidget(Captions);
    include->addWidget(Walk);
    SizeNote = SizeLabel(this);

    auto *form = new QFormLayout;
    form->addRow(tr("&Format:"), Format);
    form->addRow(tr("&Pace:"), Pace);
    form->addRow(tr("S&cale:"), Scale);
    form->addRow(GroupLabel(tr("Include:"), Captions, this), include);
    form->addRow(tr("Size:"), SizeNote);
    buttons_ = Finish(this, form);

    // The same size check as in the picture dialog, rerun on any change of the five controls.
    const auto check = [this] { ShowSize(sizer_(Options()), SizeNote, buttons_); };
    for (QComboBox *box : {Format, Pace, Scale})
        connect(box, &QComboBox::currentIndexChanged, this, check);
    for (QCheckBox *box : {Captions, Walk})
        connect(box, &QCheckBox::toggled, this, check);
    check();
}

AnimationOptions AnimationExportDialog::Options() const
{
    AnimationOptions options;
    options.format = static_cast<AnimationFormat>(Format->currentData().toInt());
    // The pace is read from the item data, the exact value passed in `paces`, never from the
    // localized text.
    options.stepsPerSecond = Pace->currentData().toDouble();
    options.scale = Scale->currentData().toInt();
    options.captions = Captions->isChecked();
    options.walk = Walk->isChecked();
    return options;
}
