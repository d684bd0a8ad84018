// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditHistory.h"
#include "ImageCatalogue.h"
#include "MazeGrid.h"
#include "MazePicture.h"
#include "MazeStroke.h"
#include "MessageBoxMessages.h"
#include "PathSearch.h"
#include "ReplayController.h"
#include "RunnerAnimation.h"
#include "RunnerWalk.h"
#include "SearchPlayback.h"
#include "SearchRecord.h"
#include "TraceController.h"
#include "ShortestRoute.h"

#include <QList>

#include <optional>
#include <QMainWindow>
#include <QPointF>
#include <QTimer>

class AnchoredPage;
class ClickableImage;
class MazeMapView;
class MazeScrollView;
class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QSlider;
class QTabWidget;
class ComparisonWindow;
class SideBySideWindow;
class ClassroomView;
class ForkQuestions;
class MessageStrip;
class ReplayBar;
class ExportCommands;
class HelpWindow;
class StatusLine;

// What a click on the maze picture does.
enum ClickModes : std::int32_t {
    ModeMapEditor = 1,
    ModeAwaitStart = -1,
    ModeAwaitGoal = -2,
    ModeRunning = 0,
};

// The one window. It owns the whole program state and wires events to the maze, search
// and scene code.
class TWendmarkMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TWendmarkMainForm(QWidget *parent = nullptr);
    ~TWendmarkMainForm() override;

    // Where messages go; the window's own boxes unless a test puts a recorder here.
    void SetUserMessages(UserMessages *messages) { Messages = messages; }

    // What only the window changes, open to read.
    std::int32_t ClickMode() const { return clickMode_; }
    int WallTextureIndex() const { return wallTextureIndex_; }
    int PathwayTextureIndex() const { return pathwayTextureIndex_; }
    int PendingWallTextureIndex() const { return pendingWallTextureIndex_; }
    int PendingPathwayTextureIndex() const { return pendingPathwayTextureIndex_; }
    int AboutFrame() const { return aboutFrame_; }
    const QString &ProductVersionText() const { return productVersionText_; }
    const QString &BuildTargetText() const { return buildTargetText_; }

    // Program state that tests also set up directly, as a load would.
    MazeGrid Maze;
    PathSearch Search;
    PathBuffer Path;
    RunnerState Runner;
    MazePicture Picture;
    // The About page's frames from the start; the others once a search shows them.
    SpriteStrips Strips;
    // The maze's edits, for undo and redo.
    EditHistory History;
    // What the last search did, step by step; its replay on the picture; the runner's walk.
    SearchRecord LastSearch;
    ReplayController *Replay = new ReplayController(Picture, this);
    const SearchPlayback &Playback = Replay->Playback();
    RunnerWalk *Walk = new RunnerWalk(Runner, Path, Picture, Strips, this);
    // The learner's trace of the search; made with the strip.
    TraceController *Tracing = nullptr;
    // The questions a replay asks at the forks, when asked for.
    ForkQuestions *Forks = nullptr;

    // Controls, named as the user knows them.
    QTabWidget *MazePageControl = nullptr;
    QWidget *MazeTabSheet = nullptr;
    // The view that zooms and scrolls the picture, and the picture itself in it.
    MazeScrollView *MazeMapScrollView = nullptr;
    MazeMapView *MazeMapImage = nullptr;
    // Below the picture while a replay is in progress; made for the first replay.
    ReplayBar *ReplayControls();
    // Above the picture, for the classroom view and whatever else the user is to read there.
    MessageStrip *Strip = nullptr;
    QPushButton *StripSkipWalkButton = nullptr;
    ClassroomView *Classroom = nullptr;
    QAction *MenuClassroomView = nullptr;
    QPushButton *TestingAnimationStartStopButton = nullptr;
    AnchoredPage *SettingsTabSheet = nullptr;
    AnchoredPage *TexturesTabSheet = nullptr;
    AnchoredPage *AboutTabSheet = nullptr;
    // The walk's timer.
    QTimer *AnimationTimer = Walk->Timer();
    QTimer *AboutTimer = nullptr;

    QAction *MenuNew = nullptr;
    QAction *MenuOpen = nullptr;
    QAction *MenuSave = nullptr;
    QAction *MenuExit = nullptr;
    // File, Export and File, Print Worksheet, and what carries them out.
    QMenu *MenuExport = nullptr;
    QAction *MenuExportPicture = nullptr;
    QAction *MenuExportReplay = nullptr;
    QAction *MenuExportFigures = nullptr;
    QAction *MenuPrintWorksheet = nullptr;
    ExportCommands *Exports = nullptr;
    QMenu *MenuOpenExample = nullptr;
    QAction *MenuUndo = nullptr;
    QAction *MenuRedo = nullptr;
    QAction *MenuGenerate = nullptr;
    QAction *MenuMazeSize = nullptr;
    QAction *MenuWendmark = nullptr;
    QAction *MenuMapEditor = nullptr;
    QAction *MenuProgramSettings = nullptr;
    QAction *MenuTextureSettings = nullptr;
    QAction *MenuAboutProgram = nullptr;
    QAction *MenuHelpContents = nullptr;
    // Made on first use.
    HelpWindow *Help = nullptr;
    QAction *MenuShowSearch = nullptr;
    QAction *MenuPauseContinue = nullptr;
    QAction *MenuStep = nullptr;
    QAction *MenuStepBack = nullptr;
    QAction *MenuShowResult = nullptr;
    QAction *MenuSkipWalk = nullptr;
    QAction *MenuShowShortest = nullptr;
    QAction *MenuSearchAgain = nullptr;
    QAction *MenuCompareSettings = nullptr;
    QAction *MenuUseWholeMaze = nullptr;
    QAction *MenuZoomIn = nullptr;
    QAction *MenuZoomOut = nullptr;
    QAction *MenuActualSize = nullptr;
    QAction *MenuFitToWindow = nullptr;
    QAction *MenuFullScreen = nullptr;
    QAction *MenuShowCoordinates = nullptr;
    QAction *MenuTraceYourself = nullptr;
    QAction *MenuNewExercise = nullptr;
    QAction *MenuAskAtForks = nullptr;
    QAction *MenuCheckAtOnce = nullptr;
    QAction *MenuCheckAtTheEnd = nullptr;
    // Search with: which search the destination click and Search again run.
    QMenu *MenuSearchWith = nullptr;
    QAction *MenuDepthFirst = nullptr;
    QAction *MenuBreadthFirst = nullptr;
    QAction *MenuAStar = nullptr;
    SearchKind ChosenSearch() const;
    // Made on first use; it follows every later search.
    ComparisonWindow *Comparison = nullptr;
    QAction *MenuCompareSideBySide = nullptr;
    // Made on first use; it follows every later search too.
    SideBySideWindow *SideBySide = nullptr;
    StatusLine *SearchStatus = nullptr;

    QCheckBox *AprioriCheckBox = nullptr;
    QCheckBox *EliminatePathLoopsCheckBox = nullptr;
    QLabel *MovementSpeedLabel = nullptr;
    QSlider *MovementSpeedTrackBar = nullptr;
    QLabel *MinLabel = nullptr;
    QLabel *AnimationSpeedLabel = nullptr;
    QLabel *MaxLabel = nullptr;
    QSlider *AnimationSpeedTrackBar = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *WallTabSheet = nullptr;
    QWidget *PathwayTabSheet = nullptr;
    QList<ClickableImage *> WallImages;    // Wall_1_Image ... Wall_9_Image
    QList<ClickableImage *> PathwayImages; // Pathway_1_Image ... Pathway_9_Image
    QLabel *PathwayTextureLabel = nullptr;
    QLabel *ChosenPathwayImage = nullptr;
    QLabel *WallTextureLabel = nullptr;
    QLabel *ChosenWallImage = nullptr;
    QPushButton *TexturesOKButton = nullptr;

    QPlainTextEdit *AboutMemo = nullptr;
    QLabel *MashimaroImage = nullptr;

    // What File, Open does once a file is chosen; the command line's maze goes the same way.
    // The name is as the system takes it (see SystemFileName).
    void OpenMazeFile(const QByteArray &systemName);

    // Created on first use: they are slow to build and most runs never open them.
    QFileDialog *MazeOpenDialog();
    QFileDialog *MazeSaveDialog();

public slots:
    void MenuNewClick();
    void MenuOpenClick();
    void MenuSaveClick();
    void MenuExitClick();
    void MenuWendmarkClick();
    void MenuMapEditorClick();
    void MenuProgramSettingsClick();
    void MenuTextureSettingsClick();
    void MenuAboutProgramClick();
    void MenuHelpContentsClick();
    void MazeMapImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int px, int py);
    void MazeMapImageMouseDrag(QPointF at);
    void MazeMapImageMouseUp();
    void MazeMapImageCellActivated(CellXY cell);
    void MazeMapImageCursorMoved(CellXY cell);
    void MenuUndoClick();
    void MenuRedoClick();
    void MenuGenerateClick();
    void MenuMazeSizeClick();
    void MenuOpenExampleClick(int index);
    void AnimationTimerTimer();
    void TestingAnimationStartStopButtonClick();

    void AprioriCheckBoxClick();
    void EliminatePathLoopsCheckBoxClick();
    void MovementSpeedTrackBarChange();
    void AnimationSpeedTrackBarChange();
    void WallImageClick(int n);
    void PathwayImageClick(int n);
    void TexturesOKButtonClick();

    void AboutTabSheetShow();
    void AboutTabSheetHide();
    void AboutTimerTimer();

    void MenuShowSearchClick();
    void MenuShowShortestClick(bool checked);
    void MenuPauseContinueClick();
    void MenuStepClick();
    void MenuStepBackClick();
    void MenuShowResultClick();
    void MenuSkipWalkClick();
    void MenuClassroomViewClick(bool checked);
    void MenuSearchAgainClick();
    void MenuCompareSettingsClick();
    void MenuUseWholeMazeClick();
    void MenuFullScreenClick();
    void MenuTraceYourselfClick();
    void MenuNewExerciseClick();
    void MenuCompareSideBySideClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();

    void CreateMenu();
    void CreateEditMenu();
    void CreateExportItems(QMenu *file);
    void MenuExportPictureClick();
    void CreateSearchMenu();
    void CreateViewMenu();
    void UpdateZoomActions();
    void ShowDistancesAt(double zoom);
    void FitOnScreen();
    void FollowWhatMoves();
    void TellOfTheUnsearchedPart();
    QString UnsearchedPartSentence() const;
    void CreateSearchWithMenu(QMenu *search);
    void CreateStatusBar();
    void CreateMazePage();
    void CreateSettingsPage();
    void CreateTexturesPage();
    void CreateAboutPage();
    void FillAboutText();
    void LoadTileImages();
    const SpriteStrips &Sprites();
    void DrawAboutPicture();

    void ShowMessage(const QString &text);
    // Where messages go now: the strip in the classroom view, else Messages.
    UserMessages &Told();
    // What the user is to do next: a message, or the strip's instruction in the classroom view.
    void Prompt(const QString &text);
    void CreateClassroomView();
    void CreateTraceMenu(QMenu *search);
    void ConnectTrace();
    void StartTrace(CellXY start, CellXY goal);
    void ShowTraceMarks(bool spritesWiped);
    void ShowWalking(bool walking);
    void SetClickMode(std::int32_t mode);
    void SetMapCursor(Qt::CursorShape shape);
    void RefreshMazeMapImage();
    void PageChanged(int index);
    void ShowTextureInUse();
    void UpdatePreviewNames();
    void CloseIfAskedDuringFileWork();

    void StopAnimation();
    void EndStroke();
    void TakeHistoryStep(bool back);
    void PutNewMaze(EditKind kind, CellTable cells);
    void ShowEditedMaze();
    void UpdateUndoActions();
    void DescribeCursorCell();
    void TellIfOutsideTheSearchedArea(CellXY cell);
    void RunSearch();
    void SearchTowards(CellXY goal);
    void MazeEdited();
    void UpdateSearchAgain();
    void UpdateComparison();
    void UpdateSideBySide();
    void UpdateTraceItems();
    void ShowFigures();
    SearchArea SearchedArea() const;
    void ClearSearchMarks();
    void ConnectReplay();
    void StartReplay();
    void ReplayStepsShown(bool spritesWiped, bool announce);
    void ReplayFinished();
    void UpdateReplayActions();

    std::int32_t clickMode_ = ModeMapEditor;
    int wallTextureIndex_ = 0;
    int pathwayTextureIndex_ = 0;
    int pendingWallTextureIndex_ = 0;
    int pendingPathwayTextureIndex_ = 0;
    int aboutFrame_ = 0;
    QString productVersionText_;
    QString buildTargetText_;

    MessageBoxMessages boxMessages_{this};
    UserMessages *Messages = &boxMessages_;
    ReplayBar *replayBar_ = nullptr;
    QFileDialog *openDialog_ = nullptr;
    QFileDialog *saveDialog_ = nullptr;
    QImage aboutPicture_;
    int currentPage_ = 0;
    bool tilesLoaded_ = false;
    bool sizedToDesign_ = false;
    // Leaves full screen; only there.
    QShortcut *leaveFullScreen_ = nullptr;
    // A close asked for while a file was being read or written waits for it to stop.
    bool closeAfterFileWork_ = false;
    MazeStroke stroke_;
    // The last search's ends, while no edit has changed the maze it was made on.
    bool lastSearchValid_ = false;
    CellXY lastStart_;
    SearchArea lastArea_;
    CellXY lastGoal_;
    // The last search's shortest route, when it was asked for.
    std::optional<ShortestRoute> lastShortest_;
    // Trace it yourself is waiting for the destination click.
    bool traceOnGoal_ = false;
};

// "Maze TXT Files|*.txt;|..." pairs as Qt's "Maze TXT Files (*.txt)" filters, each once.
QStringList QtNameFilters(std::string_view filter);
// "Linux 64-bit", "Windows 64-bit", ...: the platform this program was built for.
QString BuildTarget();
