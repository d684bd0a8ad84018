// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the window's menu and pages: where each control stands and what it is called.

#include "AnchoredPage.h"
#include "BuildInfo.h"
#include "ClickableImage.h"
#include "Examples.h"
#include "MazeMapView.h"
#include "MazeScrollView.h"
#include "MessageStrip.h"
#include "PageGeometry.h"
#include "TextureNames.h"
#include "Wendmark_main_unit.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The inner texture tabs span tops 0 to 208, and the chosen-texture labels below them start at top
// 217.
constexpr int TilePickerHeight = 208;
// The memo spans tops 0 to 208, and the runner picture under it starts at top 216.
constexpr int AboutMemoHeight = 208;

// A control with a caption is named by it, as screen readers and voice control expect; only
// controls without one get a name here.
template <typename Control>
Control *Named(Control *control, const QString &objectName, const QString &accessibleName = {})
{
    // The object name is always set, so every control made through here can be looked up by it.
    control->setObjectName(objectName);
    // An empty accessible name skips the call and leaves the control's own name as it is.
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
    // The template hands back the control as its own type, so callers assign it straight to a
    // typed member.
    return control;
}

// Places a control at its designed spot; a size the style finds too small grows to fit.
void Place(QWidget *control, int left, int top, int width = 0, int height = 0)
{
    // The defaults of 0 let the size hint alone decide. For example, a check box designed at 290
    // by 19 with a hint of 300 by 22 is set to 300 by 22.
    const QSize needed = control->sizeHint();
    control->setGeometry(left, top, std::max(width, needed.width()), std::max(height, needed.height()));
}

// The label is sized by its size hint alone and gets no accessible name, since its caption serves
// as one.
QLabel *PlacedLabel(QWidget *page, const QString &name, const QString &caption, int left, int top)
{
    auto *label = Named(new QLabel(caption, page), name);
    Place(label, left, top);
    return label;
}

} // namespace

// The Edit and Search menus are later put in before the second and third entries of this bar.
// Search must go in first, giving File, Mode, Search, Options, and then Edit, giving File, Edit,
// Mode, Search, Options. In the other order, Search would land before Mode.
void TWendmarkMainForm::CreateMenu()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("MenuFile");
    MenuNew = file->addAction(tr("&New"), QKeySequence::New, this, &TWendmarkMainForm::MenuNewClick);
    MenuOpen = file->addAction(tr("&Open"), QKeySequence::Open, this, &TWendmarkMainForm::MenuOpenClick);
    MenuOpenExample = file->addMenu(tr("Open &Example"));
    MenuOpenExample->setObjectName("MenuOpenExample");
    const QList<MazeExample> examples = MazeExamples();
    // Each entry keeps only its index, and MenuOpenExampleClick asks MazeExamples() again and
    // looks that index up. So the list has to come back in the same order each time.
    for (int i = 0; i < examples.size(); ++i)
        MenuOpenExample->addAction(examples[i].title, this, [this, i] { MenuOpenExampleClick(i); });
    MenuSave = file->addAction(tr("&Save"), QKeySequence::Save, this, &TWendmarkMainForm::MenuSaveClick);
    // Adds the Export submenu and Print Worksheet after Save. It also makes the ExportCommands
    // object that those items call.
    CreateExportItems(file);
    file->addSeparator();
    MenuExit = file->addAction(tr("E&xit"), QKeySequence::Quit, this, &TWendmarkMainForm::MenuExitClick);
    // It stays in reach while a file is read or written: it closes the window, which stops them.
    MenuExit->setMenuRole(QAction::QuitRole);

    QMenu *mode = menuBar()->addMenu(tr("&Mode"));
    mode->setObjectName("MenuMode");
    MenuWendmark = mode->addAction(tr("&Wendmark"), this, &TWendmarkMainForm::MenuWendmarkClick);
    MenuMapEditor = mode->addAction(tr("&Map editor"), this, &TWendmarkMainForm::MenuMapEditorClick);
    // The check follows the mode (SetClickMode); plain check marks, not radio items.
    MenuWendmark->setCheckable(true);
    MenuMapEditor->setCheckable(true);

    QMenu *options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName("MenuOptions");
    MenuProgramSettings = options->addAction(tr("&Program settings"), this, &TWendmarkMainForm::MenuProgramSettingsClick);
    MenuTextureSettings = options->addAction(tr("&Texture settings"), this, &TWendmarkMainForm::MenuTextureSettingsClick);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("MenuHelp");
    MenuHelpContents = help->addAction(tr("Wendmark &Help"), QKeySequence::HelpContents, this,
                                       &TWendmarkMainForm::MenuHelpContentsClick);
    MenuAboutProgram = help->addAction(tr("&About"), this, &TWendmarkMainForm::MenuAboutProgramClick);

    // The submenus were named where they were made, and the example entries get no names.
    const std::pair<QAction *, const char *> names[] = {
        {MenuNew, "MenuNew"},
        {MenuOpen, "MenuOpen"},
        {MenuSave, "MenuSave"},
        {MenuExit, "MenuExit"},
        {MenuWendmark, "MenuWendmark"},
        {MenuMapEditor, "MenuMapEditor"},
        {MenuProgramSettings, "MenuProgramSettings"},
        {MenuTextureSettings, "MenuTextureSettings"},
        {MenuAboutProgram, "MenuAboutProgram"},
        {MenuHelpContents, "MenuHelpContents"},
    };
    for (const auto &[action, name] : names)
        action->setObjectName(name);
}

void TWendmarkMainForm::CreateMazePage()
{
    // A plain widget with a vertical layout, not an AnchoredPage: the strip and the map are laid
    // out, not placed.
    MazeTabSheet = Named(new QWidget, "MazeTabSheet", tr("Maze"));
    MazeMapScrollView = Named(new MazeScrollView(Maze, Picture, MazeTabSheet), "MazeMapScrollView");
    // The map widget is the one the scroll view made; here it only gets its names.
    MazeMapImage = Named(MazeMapScrollView->Map(), "MazeMapImage", tr("Maze map"));
    auto *layout = new QVBoxLayout(MazeTabSheet);
    // With no margins or spacing, the map reaches the page's edges and touches the strip.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The strip is added first, so it sits above the map. ReplayControls later appends the replay
    // bar below the map.
    Strip = new MessageStrip(MazeTabSheet);
    layout->addWidget(Strip);
    // A stretch of 1 gives the map all the spare height; the strip keeps its natural height.
    layout->addWidget(MazeMapScrollView, 1);
    // Only the press is wired here; the drag, release, activation and cursor signals are wired in
    // CreateEditMenu.
    connect(MazeMapImage, &MazeMapView::MouseDown, this, &TWendmarkMainForm::MazeMapImageMouseDown);

    // This button is not in the layout: it stands at a fixed spot over the page and starts hidden.
    // setGeometry, unlike Place, keeps its exact size.
    TestingAnimationStartStopButton = Named(new QPushButton(tr("Start"), MazeTabSheet), "TestingAnimationStartStopButton");
    TestingAnimationStartStopButton->setAccessibleDescription(tr("Starts or stops the animation"));
    TestingAnimationStartStopButton->setGeometry(456, 16, 88, 32);
    TestingAnimationStartStopButton->setVisible(false);
    connect(TestingAnimationStartStopButton, &QPushButton::clicked, this,
            &TWendmarkMainForm::TestingAnimationStartStopButtonClick);

    MazePageControl->addTab(MazeTabSheet, tr("Maze"));
}

void TWendmarkMainForm::CreateSettingsPage()
{
    SettingsTabSheet = Named(new AnchoredPage, "SettingsTabSheet", tr("Settings"));
    QWidget *page = SettingsTabSheet;

    AprioriCheckBox =
        Named(new QCheckBox(tr("Use apriori knowledge about final destination point"), page), "AprioriCheckBox");
    AprioriCheckBox->setAccessibleDescription(
        tr("The search tries the neighbours of each cell nearest to the destination first"));
    // Place takes the designed size as a minimum, so a longer translated caption still fits.
    Place(AprioriCheckBox, 16, 24, 290, 19);
    EliminatePathLoopsCheckBox =
        Named(new QCheckBox(tr("Use elimination of small loops in the path"), page), "EliminatePathLoopsCheckBox");
    EliminatePathLoopsCheckBox->setAccessibleDescription(tr("Detours are cut out of the route the search found"));
    Place(EliminatePathLoopsCheckBox, 16, 56, 239, 19);
    // toggled fires on setChecked from code too, so MenuOpenExampleClick setting these boxes runs
    // the same handlers as a click.
    connect(AprioriCheckBox, &QCheckBox::toggled, this, &TWendmarkMainForm::AprioriCheckBoxClick);
    connect(EliminatePathLoopsCheckBox, &QCheckBox::toggled, this, &TWendmarkMainForm::EliminatePathLoopsCheckBoxClick);

    // The sliders are named by the labels above them, which are their buddies.
    MovementSpeedLabel = PlacedLabel(page, "MovementSpeedLabel", tr("Movement speed"), 112, 93);
    MovementSpeedTrackBar = Named(new QSlider(Qt::Horizontal, page), "MovementSpeedTrackBar", tr("Movement speed"));
    MovementSpeedTrackBar->setAccessibleDescription(tr("How many pixels the runner moves each animation step"));
    // One to ten pixels a step, with a tick at each value. A page step of 1 makes Page Up and Page
    // Down move one value, like the arrow keys.
    MovementSpeedTrackBar->setRange(1, 10);
    MovementSpeedTrackBar->setTickPosition(QSlider::TicksBelow);
    MovementSpeedTrackBar->setTickInterval(1);
    MovementSpeedTrackBar->setPageStep(1);
    Place(MovementSpeedTrackBar, 8, 109, 281, 25);
    MovementSpeedLabel->setBuddy(MovementSpeedTrackBar);

    MinLabel = PlacedLabel(page, "MinLabel", tr("Min"), 16, 141);
    AnimationSpeedLabel = PlacedLabel(page, "AnimationSpeedLabel", tr("Animation speed"), 112, 141);
    MaxLabel = PlacedLabel(page, "MaxLabel", tr("Max"), 256, 141);
    AnimationSpeedTrackBar = Named(new QSlider(Qt::Horizontal, page), "AnimationSpeedTrackBar", tr("Animation speed"));
    AnimationSpeedTrackBar->setAccessibleDescription(tr("How often the animation takes a step, from slow to fast"));
    // A tick interval of 10 over 0 to 99 gives ten ticks, at 0, 10 and so on up to 90.
    AnimationSpeedTrackBar->setRange(0, 99);
    AnimationSpeedTrackBar->setTickPosition(QSlider::TicksBelow);
    AnimationSpeedTrackBar->setTickInterval(10);
    Place(AnimationSpeedTrackBar, 8, 157, 281, 25);
    AnimationSpeedLabel->setBuddy(AnimationSpeedTrackBar);
    // These are connected after the ranges are set. Setting the range 1 to 10 moves the slider's
    // starting value of 0 up to 1, which emits valueChanged before anything listens.
    connect(MovementSpeedTrackBar, &QSlider::valueChanged, this, &TWendmarkMainForm::MovementSpeedTrackBarChange);
    connect(AnimationSpeedTrackBar, &QSlider::valueChanged, this, &TWendmarkMainForm::AnimationSpeedTrackBarChange);

    // The two check boxes at the top are not in this list, unlike the labels and sliders below
    // them.
    for (QWidget *control : std::initializer_list<QWidget *>{MovementSpeedLabel, MovementSpeedTrackBar, MinLabel,
                                                             AnimationSpeedLabel, MaxLabel, AnimationSpeedTrackBar})
        SettingsTabSheet->AnchorBottom(control);
    MazePageControl->addTab(SettingsTabSheet, tr("Settings"));
}

void TWendmarkMainForm::CreateTexturesPage()
{
    TexturesTabSheet = Named(new AnchoredPage, "TexturesTabSheet", tr("Textures"));
    QWidget *page = TexturesTabSheet;

    PageControl1 = Named(new QTabWidget(page), "PageControl1", tr("Texture kinds"));
    // The design width and the picker height are set first, then handed to StretchAcross.
    PageControl1->setGeometry(0, 0, DesignedPageSize.width(), TilePickerHeight);
    TexturesTabSheet->StretchAcross(PageControl1);
    WallTabSheet = Named(new QWidget, "WallTabSheet", tr("Wall"));
    PathwayTabSheet = Named(new QWidget, "PathwayTabSheet", tr("Pathway"));
    PageControl1->addTab(WallTabSheet, tr("Wall"));
    PageControl1->addTab(PathwayTabSheet, tr("Pathway"));
    // The Pathway tab is the one shown first.
    PageControl1->setCurrentWidget(PathwayTabSheet);

    const QStringList wallNames = WallTileNames();
    const QStringList pathwayNames = PathwayTileNames();
    // The tiles fill three columns, left to right and then down. For example, n = 5 gives column 1
    // and row 1, so left 96 and top 72. Both name lists need at least TextureChoices entries.
    for (int n = 1; n <= TextureChoices; ++n) {
        const int left = 40 + 56 * ((n - 1) % 3);
        const int top = 24 + 48 * ((n - 1) / 3);
        auto *wall = Named(new ClickableImage(WallTabSheet), QString("Wall_%1_Image").arg(n),
                           tr("Wall texture %1: %2").arg(n).arg(TextureName(wallNames[n - 1])));
        auto *pathway = Named(new ClickableImage(PathwayTabSheet), QString("Pathway_%1_Image").arg(n),
                              tr("Pathway texture %1: %2").arg(n).arg(TextureName(pathwayNames[n - 1])));
        for (ClickableImage *tile : {wall, pathway}) {
            // setGeometry, not Place: each tile is exactly one cell in size, and the wall and
            // pathway tiles with the same number share a spot on their own tabs.
            tile->setGeometry(left, top, CellSize, CellSize);
            tile->setAccessibleDescription(tr("Chooses this texture; OK applies it to the maze"));
        }
        // n is captured by value, so each tile reports its own number, counted from 1.
        connect(wall, &ClickableImage::Clicked, this, [this, n] { WallImageClick(n); });
        connect(pathway, &ClickableImage::Clicked, this, [this, n] { PathwayImageClick(n); });
        // WallImages and PathwayImages hold tile n at index n - 1.
        WallImages << wall;
        PathwayImages << pathway;
    }

    PathwayTextureLabel = PlacedLabel(page, "PathwayTextureLabel", tr("Pathway texture"), 24, 217);
    // The chosen-texture pictures have no caption and get no accessible name.
    ChosenPathwayImage = Named(new QLabel(page), "ChosenPathwayImage");
    ChosenPathwayImage->setGeometry(40, 233, CellSize, CellSize);
    WallTextureLabel = PlacedLabel(page, "WallTextureLabel", tr("Wall texture"), 136, 217);
    ChosenWallImage = Named(new QLabel(page), "ChosenWallImage");
    ChosenWallImage->setGeometry(152, 233, CellSize, CellSize);
    TexturesOKButton = Named(new QPushButton(tr("OK"), page), "TexturesOKButton");
    TexturesOKButton->setAccessibleDescription(tr("Applies the chosen textures to the maze"));
    Place(TexturesOKButton, 136, 284, 65, 33);
    connect(TexturesOKButton, &QPushButton::clicked, this, &TWendmarkMainForm::TexturesOKButtonClick);

    for (QWidget *control : std::initializer_list<QWidget *>{PathwayTextureLabel, ChosenPathwayImage, WallTextureLabel,
                                                             ChosenWallImage, TexturesOKButton})
        TexturesTabSheet->AnchorBottom(control);
    MazePageControl->addTab(TexturesTabSheet, tr("Textures"));
}

void TWendmarkMainForm::CreateAboutPage()
{
    AboutTabSheet = Named(new AnchoredPage, "AboutTabSheet", tr("About"));
    // The memo is read-only, so it can still be focused and its text selected and copied.
    AboutMemo = Named(new QPlainTextEdit(AboutTabSheet), "AboutMemo", tr("About Wendmark"));
    AboutMemo->setReadOnly(true);
    AboutMemo->setGeometry(0, 0, DesignedPageSize.width(), AboutMemoHeight);
    AboutTabSheet->StretchAcross(AboutMemo);
    // The label is sized from AboutRunnerImages and starts eight pixels below the memo.
    MashimaroImage = Named(new QLabel(AboutTabSheet), "MashimaroImage", tr("Running Wendmark runner"));
    MashimaroImage->setGeometry(0, 216, AboutRunnerImages.width, AboutRunnerImages.height);
    MazePageControl->addTab(AboutTabSheet, tr("About"));
}

void TWendmarkMainForm::FillAboutText()
{
    // The lines are joined with newlines, so each empty entry makes a blank line. The home page,
    // build date and build time go in untranslated.
    const QStringList lines = {
        tr("Wendmark v. %1").arg(productVersionText_),
        "",
        tr("Path finding algorithms are used for robotic navigation, route optimization and other applications."),
        tr("This program demonstrates how a path can be found through a maze."),
        tr("It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: 1) "
           "Least Square Method for direction estimation at every search tree node and 2) elimination of small "
           "loops."),
        "",
        tr("For latest version and more information please visit:"),
        WENDMARK_HOME_PAGE,
        "",
        tr("Wendmark compiled for %1, compilation date: %2, time: %3")
            .arg(buildTargetText_, WENDMARK_BUILD_DATE, WENDMARK_BUILD_TIME),
    };
    AboutMemo->clear();
    AboutMemo->setPlainText(lines.join('\n'));
}
