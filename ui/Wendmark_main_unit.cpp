// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Wendmark_main_unit.h"

#include "AnchoredPage.h"
#include "BuildInfo.h"
#include "ClassroomView.h"
#include "ClickableImage.h"
#include "HelpWindow.h"
#include "MazeFiles.h"
#include "ForkQuestions.h"
#include "MazeMapView.h"
#include "MazeText.h"
#include "MessageStrip.h"
#include "PageGeometry.h"
#include "StatusLine.h"
#include "TextureNames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>

namespace {

// Builds the QString from the view's pointer and length, so the text needs no terminating NUL and
// nothing past the view's end is read.
QString Std(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The filter's caption, listed for the translation tools.
[[maybe_unused]] const char *const FilterCaption = QT_TRANSLATE_NOOP("MazeFiles", "Maze TXT Files");

} // namespace

QStringList QtNameFilters(std::string_view filter)
{
    const QStringList parts = Std(filter).split('|');
    QStringList filters;
    // Steps two parts at a time. A caption left over at the end with no patterns after it fails
    // the i + 1 test and is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Skipping empty parts keeps a trailing ';' from adding a blank pattern to the list.
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        // The caption is looked up in the "MazeFiles" context, where FilterCaption lists it. A
        // caption with no translation comes back unchanged.
        const QString caption = QCoreApplication::translate("MazeFiles", parts[i].toUtf8().constData());
        const QString qtFilter = QString("%1 (%2)").arg(caption, patterns.join(' '));
        // Two parts that come out as the same filter text are listed once.
        if (!filters.contains(qtFilter))
            filters << qtFilter;
    }
    return filters;
}

// Names the system from the compile-time platform macros, or from QSysInfo's kernel type on any
// other platform.
QString BuildTarget()
{
#if defined(Q_OS_WIN)
    const QString system = "Windows";
#elif defined(Q_OS_MACOS)
    const QString system = "macOS";
#elif defined(Q_OS_LINUX)
    const QString system = "Linux";
#else
    const QString system = QSysInfo::kernelType();
#endif
    // The bit count comes from the pointer size, so 8-byte pointers give "64-bit".
    return TWendmarkMainForm::tr("%1 %2-bit").arg(system).arg(QT_POINTER_SIZE * 8);
}

// The order matters here. The pages and menus are built before CreateViewMenu looks up
// "MenuOptions" and "MenuSearch" by name and places an item after MenuShowShortest. ConnectTrace
// then wires up MazeTabSheet and the Search menu's trace items, so it comes after them.
TWendmarkMainForm::TWendmarkMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("WendmarkMainForm");
    setWindowTitle(ApplicationTitle);
    CreateMenu();
    CreateSearchMenu();
    MazePageControl = new QTabWidget(this);
    MazePageControl->setObjectName("MazePageControl");
    MazePageControl->setAccessibleName(tr("Pages"));
    setCentralWidget(MazePageControl);
    CreateMazePage();
    CreateSettingsPage();
    CreateTexturesPage();
    CreateAboutPage();
    CreateStatusBar();
    CreateEditMenu();
    connect(MazePageControl, &QTabWidget::currentChanged, this, &TWendmarkMainForm::PageChanged);

    // Each timeout draws one frame of the About page's runner, so a 100 ms interval gives about
    // ten frames a second.
    AboutTimer = new QTimer(this);
    AboutTimer->setTimerType(Qt::PreciseTimer);
    AboutTimer->setInterval(100);
    AboutTimer->setObjectName("AboutTimer");
    connect(AboutTimer, &QTimer::timeout, this, &TWendmarkMainForm::AboutTimerTimer);
    ConnectReplay();
    CreateClassroomView();
    CreateViewMenu();
    ConnectTrace();

    // FormCreate sets the values of sliders, check boxes and images, so every widget must exist by
    // this point.
    FormCreate();

    // The window starts at its size hint and is cut down to fit the screen's free area. It is then
    // centred there: the free area's centre minus the window's own centre gives the new position.
    resize(sizeHint());
    FitOnScreen();
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

TWendmarkMainForm::~TWendmarkMainForm() = default;

void TWendmarkMainForm::FormCreate()
{
    // These two texts are read by FillAboutText, so they are set before it runs.
    productVersionText_ = WENDMARK_VERSION;
    buildTargetText_ = BuildTarget();
    FillAboutText();

    // Both switches start on. The check boxes are set to match further down, with their signals
    // blocked.
    Search.UseApriori = true;
    Search.EliminateLoops = true;
    SetClickMode(ModeMapEditor);
    SetMapCursor(Qt::PointingHandCursor);

    Maze.MazeSizeX = StartupMazeSize;
    Maze.MazeSizeY = StartupMazeSize;
    Picture.InitBackground();

    Runner = RunnerState();
    Path.PathPos = 0;

    // A zero index passes through ValidTextureChoice before any tile list is indexed or compared
    // with it.
    wallTextureIndex_ = pathwayTextureIndex_ = pendingWallTextureIndex_ = pendingPathwayTextureIndex_ = 0;
    Picture.ApplyTextures(wallTextureIndex_, pathwayTextureIndex_);
    // The previews show the bitmaps that ApplyTextures has just made.
    ChosenWallImage->setPixmap(QPixmap::fromImage(Picture.WallTextureBitmap));
    ChosenPathwayImage->setPixmap(QPixmap::fromImage(Picture.PathwayTextureBitmap));
    ShowTextureInUse();

    Maze.NewMaze();
    Picture.DrawMaze(Maze);
    RefreshMazeMapImage();

    // The blockers last until FormCreate returns. Setting the sliders and boxes therefore does not
    // run the handlers that would write their values back into Search, Runner and the animation
    // timer.
    const QSignalBlocker quietAnimation(AnimationSpeedTrackBar);
    const QSignalBlocker quietMovement(MovementSpeedTrackBar);
    const QSignalBlocker quietApriori(AprioriCheckBox);
    const QSignalBlocker quietLoops(EliminatePathLoopsCheckBox);
    AnimationSpeedTrackBar->setValue(AnimationInterval(AnimationTimer->interval())); // its own inverse
    MovementSpeedTrackBar->setValue(Runner.MovementSpeed);
    AprioriCheckBox->setChecked(Search.UseApriori);
    EliminatePathLoopsCheckBox->setChecked(Search.EliminateLoops);

    MazePageControl->setCurrentWidget(MazeTabSheet);
}

// The runner's and the destination's frames, read when a search first shows them.
const SpriteStrips &TWendmarkMainForm::Sprites()
{
    // All three strips are loaded together, so checking the runner's frames is enough to know
    // whether they are loaded.
    if (Strips.RunnerStrip.Frames.isEmpty()) {
        Strips.RunnerStrip = LoadStrip(RunnerImages);
        Strips.RunnerSpinStrip = LoadStrip(RunnerSpinImages);
        Strips.GoalStrip = LoadStrip(GoalImages);
    }
    return Strips;
}

void TWendmarkMainForm::LoadTileImages()
{
    // The page's eighteen pictures are read when it is first shown: the start does without them.
    if (std::exchange(tilesLoaded_, true))
        return;
    // Tiles are numbered from 1, while the image widget arrays start at 0.
    for (int n = 1; n <= TextureChoices; ++n) {
        WallImages[n - 1]->SetPicture(WallTile(n));
        PathwayImages[n - 1]->SetPicture(PathwayTile(n));
    }
}

void TWendmarkMainForm::FormClose()
{
    // Stops the About timer, the walk and the replay, so nothing keeps ticking or drawing while
    // the window closes.
    AboutTimer->stop();
    Walk->Stop();
    Replay->Abandon();
}

void TWendmarkMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // std::exchange returns the old flag and sets it, so this resizing happens on the first show
    // only.
    if (std::exchange(sizedToDesign_, true))
        return;
    // The style's size hint for the pages can be off by a pixel or two; open with the pages
    // at their designed size wherever the style allows it.
    const QSize page = MazeTabSheet->size();
    // For example, a page measuring 798 × 600 against a designed 800 × 600 makes the window 2
    // pixels wider. FitOnScreen then keeps the result within the screen.
    if (page != DesignedPageSize)
        resize(size() + DesignedPageSize - page);
    FitOnScreen();
}

void TWendmarkMainForm::closeEvent(QCloseEvent *event)
{
    // A load or save stops first; the window closes once it has.
    if (CancelMazeFileWork(this)) {
        // OpenMazeFile and MenuSaveClick call CloseIfAskedDuringFileWork once their read or write
        // returns, and that call acts on this flag.
        closeAfterFileWork_ = true;
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TWendmarkMainForm::CloseIfAskedDuringFileWork()
{
    // The flag is cleared before close() is called. The closeEvent that close() triggers then
    // takes the ordinary path.
    if (std::exchange(closeAfterFileWork_, false))
        close();
}

void TWendmarkMainForm::ShowMessage(const QString &text)
{
    Told().ShowMessage(text.toStdString());
}

UserMessages &TWendmarkMainForm::Told()
{
    // While the classroom view exists and is on, messages go to it. Otherwise, including before
    // that view is created, they go to Messages. The cast gives both branches the UserMessages
    // type.
    return Classroom && Classroom->On() ? static_cast<UserMessages &>(*Classroom) : *Messages;
}

void TWendmarkMainForm::Prompt(const QString &text)
{
    // In the classroom, an instruction goes to the strip rather than into a message.
    if (Classroom->On())
        Strip->SetInstruction(text);
    else
        ShowMessage(text);
}

void TWendmarkMainForm::SetClickMode(std::int32_t mode)
{
    clickMode_ = mode;
    // The strip keeps its instruction only while a click is awaited for the start or the goal.
    // Every other mode clears it.
    if (mode != ModeAwaitStart && mode != ModeAwaitGoal)
        Strip->SetInstruction({});
    // The two menu items are checked as a pair: the editor item for the editor mode, and the
    // Wendmark item for every other mode.
    MenuMapEditor->setChecked(mode == ModeMapEditor);
    MenuWendmark->setChecked(mode != ModeMapEditor);
    UpdateSearchAgain();
}

void TWendmarkMainForm::SetMapCursor(Qt::CursorShape shape)
{
    MazeMapImage->setCursor(shape);
}

void TWendmarkMainForm::RefreshMazeMapImage()
{
    // A jump across a replay changes cells all over the picture; each rectangle painted on
    // its own costs more than the pixels between them.
    constexpr int ManyRects = 16;
    const QRegion changed = Picture.TakeChangedMazeRegion();
    MazeMapImage->ShowChanges(changed.rectCount() > ManyRects ? QRegion(changed.boundingRect()) : changed);
    // Runs after each repaint, so the replay's examined cell or the walking runner stays in view.
    FollowWhatMoves();
}

// ---- Menu commands -------------------------------------------------------------------

void TWendmarkMainForm::MenuMapEditorClick()
{
    // The animation stops before the marks are cleared, so no later tick draws over the cleared
    // picture.
    StopAnimation();
    MazePageControl->setCurrentWidget(MazeTabSheet);
    Picture.ShowMazeBitmap();
    ClearSearchMarks();
    SetClickMode(ModeMapEditor);
    SetMapCursor(Qt::PointingHandCursor);
}

void TWendmarkMainForm::MenuWendmarkClick()
{
    StopAnimation();
    MazePageControl->setCurrentWidget(MazeTabSheet);
    Picture.ShowMazeBitmap();
    ClearSearchMarks();
    Picture.PathDrawn = false;
    // From now on, the next click on the picture is taken as the start cell in
    // MazeMapImageMouseDown.
    SetClickMode(ModeAwaitStart);
    Prompt(tr("Please choose the starting position."));
    SetMapCursor(Qt::PointingHandCursor);
}

void TWendmarkMainForm::MenuNewClick()
{
    MenuMapEditorClick();
    // History is given the edit before Maze.NewMaze changes the cells.
    History.ReplaceMaze(Maze, EditKind::NewMaze, CellTable(Maze.MazeSizeX, Maze.MazeSizeY));
    Maze.NewMaze();
    ShowEditedMaze();
}

QFileDialog *TWendmarkMainForm::MazeOpenDialog()
{
    // The dialog is made once and then kept, so later opens reuse the same dialog object.
    if (!openDialog_) {
        openDialog_ = new QFileDialog(this, tr("Open maze"));
        openDialog_->setObjectName("MazeOpenDialog");
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::ExistingFile);
        openDialog_->setNameFilters(QtNameFilters(MazeTextFilter));
    }
    return openDialog_;
}

QFileDialog *TWendmarkMainForm::MazeSaveDialog()
{
    if (!saveDialog_) {
        saveDialog_ = new QFileDialog(this, tr("Save maze"));
        saveDialog_->setObjectName("MazeSaveDialog");
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setNameFilters(QtNameFilters(MazeTextFilter));
        saveDialog_->setDefaultSuffix(Std(MazeTextExtension));
        // The file written may have another name than the one typed; it is asked about then.
        saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return saveDialog_;
}

void TWendmarkMainForm::MenuOpenClick()
{
    QFileDialog *dialog = MazeOpenDialog();
    // Nothing happens if the dialog is cancelled or no file is selected.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString fileName = dialog->selectedFiles().constFirst();
    if (MazeFileMissing(fileName))
        return;
    // ReadMazeFile takes the file's system name as bytes, not as a QString.
    OpenMazeFile(SystemFileName(fileName));
}

void TWendmarkMainForm::OpenMazeFile(const QByteArray &systemName)
{
    // Any running animation and any editing stroke end before the read, which replaces Maze's
    // cells.
    StopAnimation();
    EndStroke();
    CellTable replaced;
    // Receives the cells that the load replaced. Only a successful load records them in History as
    // an OpenMaze edit.
    const bool loaded = ReadMazeFile(this, systemName, Maze, Told(), &replaced);
    if (loaded) {
        History.PushMaze(EditKind::OpenMaze, std::move(replaced));
        ShowEditedMaze();
        // After a load, a large maze gets its notice about the unsearched part, and the form then
        // waits for a start cell.
        TellOfTheUnsearchedPart();
        MenuWendmarkClick();
    }
    // This runs whether or not the load worked, because a close asked for during the read waits on
    // this call.
    CloseIfAskedDuringFileWork();
}

void TWendmarkMainForm::MenuSaveClick()
{
    QFileDialog *dialog = MazeSaveDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // The name may differ from the one typed, so the existence check and the replace question use
    // the final name.
    const QString fileName = MazeFileNameFor(dialog->selectedFiles().constFirst());
    // A folder of that name is not replaced, and the save says why.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isDir() && !ConfirmReplace(this, fileName))
        return;
    WriteMazeFile(this, fileName, Maze, Told());
    CloseIfAskedDuringFileWork();
}

void TWendmarkMainForm::MenuExitClick()
{
    close();
}

void TWendmarkMainForm::MenuProgramSettingsClick()
{
    MazePageControl->setCurrentWidget(SettingsTabSheet);
}

void TWendmarkMainForm::MenuTextureSettingsClick()
{
    MazePageControl->setCurrentWidget(TexturesTabSheet);
}

void TWendmarkMainForm::MenuHelpContentsClick()
{
    // The help window is created on first use. Each later call shows it, raises it and activates
    // it, so a hidden or covered window comes to the front.
    if (!Help)
        Help = new HelpWindow(this);
    Help->show();
    Help->raise();
    Help->activateWindow();
}

void TWendmarkMainForm::MenuAboutProgramClick()
{
    MazePageControl->setCurrentWidget(AboutTabSheet);
}

// ---- The maze picture ----------------------------------------------------------------

void TWendmarkMainForm::MazeMapImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int px, int py)
{
    const CellXY cell = CellOfPixel(px, py);
    // Any editing stroke is closed before the click is put to any other use.
    EndStroke();
    // Clicks are handled in this order: a trace in progress takes every click, then a waiting fork
    // question, then the click mode.
    if (Tracing->InProgress()) {
        Tracing->Click(cell);
        return;
    }
    if (Forks->Waiting()) {
        Forks->Answer(cell);
        return;
    }
    // The notice is shown even when the cell is then accepted as the start or the goal.
    if (clickMode_ == ModeAwaitStart || clickMode_ == ModeAwaitGoal)
        TellIfOutsideTheSearchedArea(cell);
    switch (clickMode_) {
    case ModeAwaitStart:
        // An unselectable cell is ignored, and the form keeps waiting for a start.
        if (!Maze.IsSelectable(cell.x, cell.y))
            return;
        Search.StartX = cell.x;
        Search.StartY = cell.y;
        SetClickMode(ModeAwaitGoal);
        PlaceRunner(Runner, Picture, Sprites(), cell);
        RefreshMazeMapImage();
        Prompt(tr("Please choose the final destination."));
        return;
    case ModeAwaitGoal:
        Search.GoalX = cell.x;
        Search.GoalY = cell.y;
        // On an unselectable cell the mode stays at ModeAwaitGoal, so the next click is tried
        // again as the goal.
        if (!Maze.IsSelectable(cell.x, cell.y))
            return;
        Walk->Stop();
        // The flag is set by "Trace it yourself" when no earlier ends fit. StartTrace clears it
        // again.
        if (traceOnGoal_) {
            StartTrace({Search.StartX, Search.StartY}, cell);
            return;
        }
        // The class sees this search alone: earlier routes and marks go, as for Search again.
        if (Classroom->On()) {
            Picture.DrawMaze(Maze);
            Picture.PathDrawn = false;
            SearchStatus->ShowLegend(false);
            PlaceRunner(Runner, Picture, Sprites(), {Search.StartX, Search.StartY});
        }
        SearchTowards(cell);
        return;
    case ModeMapEditor:
        // The press flips the cell, as a click always has; dragging on draws a stroke.
        if (stroke_.Begin(Maze, double(px) / CellSize, double(py) / CellSize))
            MazeEdited();
        // The maze is redrawn whether or not the press changed a cell.
        Picture.DrawMaze(Maze);
        RefreshMazeMapImage();
        return;
    default:
        return;
    }
}

// The search never enters a cell beyond its area; a choice there is told why.
void TWendmarkMainForm::TellIfOutsideTheSearchedArea(CellXY cell)
{
    const SearchArea area = SearchedArea();
    // Unselectable cells, and cells inside the area, get no message. Cells are counted from 0 but
    // shown from 1: in a 40 × 30 area, cell (45, 3) is reported as column 46, row 4.
    if (!Maze.IsSelectable(cell.x, cell.y) || (cell.x < area.Columns && cell.y < area.Rows))
        return;
    SearchStatus->Show(tr("Column %1, row %2 lies outside the searched area (columns 1–%3, rows 1–%4).")
                           .arg(cell.x + 1)
                           .arg(cell.y + 1)
                           .arg(area.Columns)
                           .arg(area.Rows),
                       true);
}

void TWendmarkMainForm::AnimationTimerTimer()
{
    // Each timer tick moves the walk one step.
    Walk->Tick();
}

void TWendmarkMainForm::TestingAnimationStartStopButtonClick()
{
    if (AnimationTimer->isActive())
        AnimationTimer->stop();
    else
        AnimationTimer->start();
    // The button's label names what the next press will do.
    TestingAnimationStartStopButton->setText(AnimationTimer->isActive() ? tr("Stop") : tr("Continue"));
}

// ---- Settings and textures -----------------------------------------------------------

void TWendmarkMainForm::AprioriCheckBoxClick()
{
    // Only later searches use the new value.
    Search.UseApriori = AprioriCheckBox->isChecked();
}

void TWendmarkMainForm::EliminatePathLoopsCheckBoxClick()
{
    Search.EliminateLoops = EliminatePathLoopsCheckBox->isChecked();
}

void TWendmarkMainForm::MovementSpeedTrackBarChange()
{
    Runner.MovementSpeed = MovementSpeedTrackBar->value();
}

void TWendmarkMainForm::AnimationSpeedTrackBarChange()
{
    // AnimationInterval turns the slider's value into the timer's interval.
    AnimationTimer->setInterval(AnimationInterval(AnimationSpeedTrackBar->value()));
}

void TWendmarkMainForm::WallImageClick(int n)
{
    // Until OK is pressed, the choice is only pending and changes just the preview. The number n
    // starts at 1.
    pendingWallTextureIndex_ = n;
    ChosenWallImage->setPixmap(WallImages[n - 1]->pixmap());
    UpdatePreviewNames();
}

void TWendmarkMainForm::PathwayImageClick(int n)
{
    pendingPathwayTextureIndex_ = n;
    ChosenPathwayImage->setPixmap(PathwayImages[n - 1]->pixmap());
    UpdatePreviewNames();
}

void TWendmarkMainForm::TexturesOKButtonClick()
{
    // OK turns the pending tiles into the ones in use and redraws the maze with them.
    wallTextureIndex_ = pendingWallTextureIndex_;
    pathwayTextureIndex_ = pendingPathwayTextureIndex_;
    Picture.ApplyTextures(wallTextureIndex_, pathwayTextureIndex_);
    Picture.DrawMaze(Maze);
    // A replay goes on over the new tiles; otherwise the marks are gone with the old ones.
    if (Tracing->InProgress()) {
        // The trace's tints are painted again over the new tiles.
        Picture.ShowTints(Tracing->Trace()->Tints());
        DrawStandingSprites(Runner, Picture, Sprites());
    } else if (Playback.InProgress()) {
        Replay->ShowAgain();
        DrawStandingSprites(Runner, Picture, Sprites());
        // The legend is rebuilt with the new pathway texture.
        SearchStatus->ShowLegend(true, Picture.PathwayTextureBitmap, Playback.Record().TakesFromQueue());
    } else {
        SearchStatus->ShowLegend(false);
    }
    RefreshMazeMapImage();
    ShowTextureInUse();
}

// The tiles in use are selected, and the previews say what they show.
void TWendmarkMainForm::ShowTextureInUse()
{
    // Both indices pass through ValidTextureChoice before they are compared with the tile numbers
    // 1 to TextureChoices.
    const int wall = ValidTextureChoice(wallTextureIndex_);
    const int pathway = ValidTextureChoice(pathwayTextureIndex_);
    for (int n = 1; n <= TextureChoices; ++n) {
        WallImages[n - 1]->SetSelected(n == wall);
        PathwayImages[n - 1]->SetSelected(n == pathway);
    }
    UpdatePreviewNames();
}

void TWendmarkMainForm::UpdatePreviewNames()
{
    // The names come from the pending choices, so they describe what the previews currently show.
    const QString wall = TextureName(WallTileNames()[ValidTextureChoice(pendingWallTextureIndex_) - 1]);
    const QString pathway = TextureName(PathwayTileNames()[ValidTextureChoice(pendingPathwayTextureIndex_) - 1]);
    ChosenWallImage->setAccessibleName(tr("Wall texture: %1").arg(wall));
    ChosenPathwayImage->setAccessibleName(tr("Pathway texture: %1").arg(pathway));
}

// ---- About ---------------------------------------------------------------------------

void TWendmarkMainForm::PageChanged(int index)
{
    const int aboutIndex = MazePageControl->indexOf(AboutTabSheet);
    // currentPage_ holds the page being left, so the About animation stops only when the About
    // page is the one left.
    if (currentPage_ == aboutIndex && index != aboutIndex)
        AboutTabSheetHide();
    currentPage_ = index;
    if (index == aboutIndex)
        AboutTabSheetShow();
    // The tile pictures load the first time the Textures page is shown.
    if (MazePageControl->widget(index) == TexturesTabSheet)
        LoadTileImages();
}

void TWendmarkMainForm::AboutTabSheetShow()
{
    // Each visit to the page starts the runner again from frame 0.
    aboutFrame_ = 0;
    // Read when the page is first shown: the start does without it.
    if (Strips.AboutRunnerStrip.Frames.isEmpty()) {
        Strips.AboutRunnerStrip = LoadStrip(AboutRunnerImages);
        // Transparent, so whatever the style paints behind the page shows around the runner.
        aboutPicture_ = QImage(Strips.AboutRunnerStrip.Width, Strips.AboutRunnerStrip.Height,
                               QImage::Format_ARGB32_Premultiplied);
        DrawAboutPicture();
    }
    AboutTimer->start();
}

void TWendmarkMainForm::AboutTabSheetHide()
{
    aboutFrame_ = 0;
    AboutTimer->stop();
}

void TWendmarkMainForm::DrawAboutPicture()
{
    // The image is cleared to transparent before each frame, so the transparent parts do not keep
    // the previous frame's pixels.
    aboutPicture_.fill(Qt::transparent);
    DrawFrame(Strips.AboutRunnerStrip, aboutPicture_, 0, 0, aboutFrame_);
    MashimaroImage->setPixmap(QPixmap::fromImage(aboutPicture_));
}

void TWendmarkMainForm::AboutTimerTimer()
{
    DrawAboutPicture();
    // The frame number wraps around: with 8 frames, frame 7 is followed by 0. Drawing comes before
    // the step, so the first tick shows frame 0.
    aboutFrame_ = aboutFrame_ + 1 >= Strips.AboutRunnerStrip.Frames.size() ? 0 : aboutFrame_ + 1;
}
