#include "Wendmark_main_unit.h"

#include "AnchoredPage.h"
#include "BuildInfo.h"
#include "ClickableImage.h"
#include "MazeMapView.h"
#include "MazeText.h"
#include "PageGeometry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int TilePickerHeight = 208;
constexpr int AboutMemoHeight = 208;

template <typename Control>
Control *Named(Control *control, const QString &name, const QString &accessibleName)
{
    control->setObjectName(name);
    control->setAccessibleName(accessibleName);
    return control;
}

// Places a control at its designed spot; a size the style finds too small grows to fit.
void Place(QWidget *control, int left, int top, int width = 0, int height = 0)
{
    const QSize needed = control->sizeHint();
    control->setGeometry(left, top, std::max(width, needed.width()), std::max(height, needed.height()));
}

QLabel *PlacedLabel(QWidget *page, const QString &name, const QString &caption, int left, int top)
{
    auto *label = Named(new QLabel(caption, page), name, caption);
    Place(label, left, top);
    return label;
}

QString Std(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QStringList QtNameFilters(std::string_view filter)
{
    const QStringList parts = Std(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        const QString qtFilter = QString("%1 (%2)").arg(parts[i], patterns.join(' '));
        if (!filters.contains(qtFilter))
            filters << qtFilter;
    }
    return filters;
}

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
    return QString("%1 %2-bit").arg(system).arg(QT_POINTER_SIZE * 8);
}

TWendmarkMainForm::TWendmarkMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("WendmarkMainForm");
    setWindowTitle(ApplicationTitle);
    CreateMenu();
    MazePageControl = Named(new QTabWidget(this), "MazePageControl", "Pages");
    setCentralWidget(MazePageControl);
    CreateMazePage();
    CreateSettingsPage();
    CreateTexturesPage();
    CreateAboutPage();
    connect(MazePageControl, &QTabWidget::currentChanged, this, &TWendmarkMainForm::PageChanged);

    AnimationTimer = new QTimer(this);
    AboutTimer = new QTimer(this);
    for (QTimer *timer : {AnimationTimer, AboutTimer}) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(100);
    }
    AnimationTimer->setObjectName("AnimationTimer");
    AboutTimer->setObjectName("AboutTimer");
    connect(AnimationTimer, &QTimer::timeout, this, &TWendmarkMainForm::AnimationTimerTimer);
    connect(AboutTimer, &QTimer::timeout, this, &TWendmarkMainForm::AboutTimerTimer);

    FormCreate();

    resize(sizeHint());
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

TWendmarkMainForm::~TWendmarkMainForm() = default;

void TWendmarkMainForm::CreateMenu()
{
    QMenu *file = menuBar()->addMenu("&File");
    file->setObjectName("MenuFile");
    MenuNew = file->addAction("&New", QKeySequence::New, this, &TWendmarkMainForm::MenuNewClick);
    MenuOpen = file->addAction("&Open", QKeySequence::Open, this, &TWendmarkMainForm::MenuOpenClick);
    MenuSave = file->addAction("&Save", QKeySequence::Save, this, &TWendmarkMainForm::MenuSaveClick);
    file->addSeparator();
    MenuExit = file->addAction("E&xit", QKeySequence::Quit, this, &TWendmarkMainForm::MenuExitClick);

    QMenu *mode = menuBar()->addMenu("&Mode");
    mode->setObjectName("MenuMode");
    MenuWendmark = mode->addAction("&Wendmark", this, &TWendmarkMainForm::MenuWendmarkClick);
    MenuMapEditor = mode->addAction("&Map editor", this, &TWendmarkMainForm::MenuMapEditorClick);
    // The check follows the mode (SetClickMode); plain check marks, not radio items.
    MenuWendmark->setCheckable(true);
    MenuMapEditor->setCheckable(true);

    QMenu *options = menuBar()->addMenu("&Options");
    options->setObjectName("MenuOptions");
    MenuProgramSettings = options->addAction("&Program settings", this, &TWendmarkMainForm::MenuProgramSettingsClick);
    MenuTextureSettings = options->addAction("&Texture settings", this, &TWendmarkMainForm::MenuTextureSettingsClick);

    QMenu *help = menuBar()->addMenu("&Help");
    help->setObjectName("MenuHelp");
    MenuAboutProgram = help->addAction("&About", this, &TWendmarkMainForm::MenuAboutProgramClick);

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
    };
    for (const auto &[action, name] : names)
        action->setObjectName(name);
}

void TWendmarkMainForm::CreateMazePage()
{
    MazeTabSheet = Named(new QWidget, "MazeTabSheet", "Maze");
    MazeMapImage = Named(new MazeMapView(Picture.Displayed(), MazeTabSheet), "MazeMapImage", "Maze map");
    auto *layout = new QVBoxLayout(MazeTabSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MazeMapImage);
    connect(MazeMapImage, &MazeMapView::MouseDown, this, &TWendmarkMainForm::MazeMapImageMouseDown);

    TestingAnimationStartStopButton =
        Named(new QPushButton("Start", MazeTabSheet), "TestingAnimationStartStopButton", "Start or stop the animation");
    TestingAnimationStartStopButton->setGeometry(456, 16, 88, 32);
    TestingAnimationStartStopButton->setVisible(false);
    connect(TestingAnimationStartStopButton, &QPushButton::clicked, this,
            &TWendmarkMainForm::TestingAnimationStartStopButtonClick);

    MazePageControl->addTab(MazeTabSheet, "Maze");
}

void TWendmarkMainForm::CreateSettingsPage()
{
    SettingsTabSheet = Named(new AnchoredPage, "SettingsTabSheet", "Settings");
    QWidget *page = SettingsTabSheet;

    AprioriCheckBox = Named(new QCheckBox("Use apriori knowledge about final destination point", page),
                            "AprioriCheckBox", "Use apriori knowledge about final destination point");
    Place(AprioriCheckBox, 16, 24, 290, 19);
    EliminatePathLoopsCheckBox = Named(new QCheckBox("Use elimination of small loops in the path", page),
                                       "EliminatePathLoopsCheckBox", "Use elimination of small loops in the path");
    Place(EliminatePathLoopsCheckBox, 16, 56, 239, 19);
    connect(AprioriCheckBox, &QCheckBox::toggled, this, &TWendmarkMainForm::AprioriCheckBoxClick);
    connect(EliminatePathLoopsCheckBox, &QCheckBox::toggled, this, &TWendmarkMainForm::EliminatePathLoopsCheckBoxClick);

    MovementSpeedLabel = PlacedLabel(page, "MovementSpeedLabel", "Movement speed", 112, 93);
    MovementSpeedTrackBar = Named(new QSlider(Qt::Horizontal, page), "MovementSpeedTrackBar", "Movement speed");
    MovementSpeedTrackBar->setRange(1, 10);
    MovementSpeedTrackBar->setTickPosition(QSlider::TicksBelow);
    MovementSpeedTrackBar->setTickInterval(1);
    MovementSpeedTrackBar->setPageStep(1);
    Place(MovementSpeedTrackBar, 8, 109, 281, 25);
    MovementSpeedLabel->setBuddy(MovementSpeedTrackBar);

    MinLabel = PlacedLabel(page, "MinLabel", "Min", 16, 141);
    AnimationSpeedLabel = PlacedLabel(page, "AnimationSpeedLabel", "Animation speed", 112, 141);
    MaxLabel = PlacedLabel(page, "MaxLabel", "Max", 256, 141);
    AnimationSpeedTrackBar = Named(new QSlider(Qt::Horizontal, page), "AnimationSpeedTrackBar", "Animation speed");
    AnimationSpeedTrackBar->setRange(0, 99);
    AnimationSpeedTrackBar->setTickPosition(QSlider::TicksBelow);
    AnimationSpeedTrackBar->setTickInterval(10);
    Place(AnimationSpeedTrackBar, 8, 157, 281, 25);
    AnimationSpeedLabel->setBuddy(AnimationSpeedTrackBar);
    connect(MovementSpeedTrackBar, &QSlider::valueChanged, this, &TWendmarkMainForm::MovementSpeedTrackBarChange);
    connect(AnimationSpeedTrackBar, &QSlider::valueChanged, this, &TWendmarkMainForm::AnimationSpeedTrackBarChange);

    for (QWidget *control : std::initializer_list<QWidget *>{MovementSpeedLabel, MovementSpeedTrackBar, MinLabel,
                                                             AnimationSpeedLabel, MaxLabel, AnimationSpeedTrackBar})
        SettingsTabSheet->AnchorBottom(control);
    MazePageControl->addTab(SettingsTabSheet, "Settings");
}

void TWendmarkMainForm::CreateTexturesPage()
{
    TexturesTabSheet = Named(new AnchoredPage, "TexturesTabSheet", "Textures");
    QWidget *page = TexturesTabSheet;

    PageControl1 = Named(new QTabWidget(page), "PageControl1", "Texture kinds");
    PageControl1->setGeometry(0, 0, DesignedPageSize.width(), TilePickerHeight);
    TexturesTabSheet->StretchAcross(PageControl1);
    WallTabSheet = Named(new QWidget, "WallTabSheet", "Wall");
    PathwayTabSheet = Named(new QWidget, "PathwayTabSheet", "Pathway");
    PageControl1->addTab(WallTabSheet, "Wall");
    PageControl1->addTab(PathwayTabSheet, "Pathway");
    PageControl1->setCurrentWidget(PathwayTabSheet);

    for (int n = 1; n <= TextureChoices; ++n) {
        const int left = 40 + 56 * ((n - 1) % 3);
        const int top = 24 + 48 * ((n - 1) / 3);
        auto *wall = Named(new ClickableImage(WallTabSheet), QString("Wall_%1_Image").arg(n),
                           QString("Wall texture %1").arg(n));
        auto *pathway = Named(new ClickableImage(PathwayTabSheet), QString("Pathway_%1_Image").arg(n),
                              QString("Pathway texture %1").arg(n));
        for (ClickableImage *tile : {wall, pathway})
            tile->setGeometry(left, top, CellSize, CellSize);
        connect(wall, &ClickableImage::Clicked, this, [this, n] { WallImageClick(n); });
        connect(pathway, &ClickableImage::Clicked, this, [this, n] { PathwayImageClick(n); });
        WallImages << wall;
        PathwayImages << pathway;
    }

    PathwayTextureLabel = PlacedLabel(page, "PathwayTextureLabel", "Pathway texture", 24, 217);
    ChosenPathwayImage = Named(new QLabel(page), "ChosenPathwayImage", "Chosen pathway texture");
    ChosenPathwayImage->setGeometry(40, 233, CellSize, CellSize);
    WallTextureLabel = PlacedLabel(page, "WallTextureLabel", "Wall texture", 136, 217);
    ChosenWallImage = Named(new QLabel(page), "ChosenWallImage", "Chosen wall texture");
    ChosenWallImage->setGeometry(152, 233, CellSize, CellSize);
    TexturesOKButton = Named(new QPushButton("OK", page), "TexturesOKButton", "Apply the chosen textures");
    Place(TexturesOKButton, 136, 284, 65, 33);
    connect(TexturesOKButton, &QPushButton::clicked, this, &TWendmarkMainForm::TexturesOKButtonClick);

    for (QWidget *control : std::initializer_list<QWidget *>{PathwayTextureLabel, ChosenPathwayImage, WallTextureLabel,
                                                             ChosenWallImage, TexturesOKButton})
        TexturesTabSheet->AnchorBottom(control);
    MazePageControl->addTab(TexturesTabSheet, "Textures");
}

void TWendmarkMainForm::CreateAboutPage()
{
    AboutTabSheet = Named(new AnchoredPage, "AboutTabSheet", "About");
    AboutMemo = Named(new QPlainTextEdit(AboutTabSheet), "AboutMemo", "About Wendmark");
    AboutMemo->setReadOnly(true);
    AboutMemo->setGeometry(0, 0, DesignedPageSize.width(), AboutMemoHeight);
    AboutTabSheet->StretchAcross(AboutMemo);
    MashimaroImage = Named(new QLabel(AboutTabSheet), "MashimaroImage", "Running Wendmark runner");
    MashimaroImage->setGeometry(0, 216, 80, 96);
    MazePageControl->addTab(AboutTabSheet, "About");
}

void TWendmarkMainForm::FormCreate()
{
    ProductVersionText = WENDMARK_VERSION;
    BuildTargetText = BuildTarget();
    FillAboutText();

    Search.UseApriori = true;
    Search.EliminateLoops = true;
    SetClickMode(ModeMapEditor);
    SetMapCursor(Qt::PointingHandCursor);

    Maze.MazeSizeX = StartupMazeSize;
    Maze.MazeSizeY = StartupMazeSize;
    Picture.InitBackground();

    Strips = LoadSpriteStrips();
    // Transparent, so whatever the style paints behind the page shows around the runner.
    aboutPicture_ = QImage(Strips.AboutRunnerStrip.Width, Strips.AboutRunnerStrip.Height,
                           QImage::Format_ARGB32_Premultiplied);
    DrawAboutPicture();

    Runner = RunnerState();
    Path.PathPos = 0;

    LoadTileImages();
    WallTextureIndex = PathwayTextureIndex = PendingWallTextureIndex = PendingPathwayTextureIndex = 0;
    Picture.ApplyTextures(WallTextureIndex, PathwayTextureIndex);
    ChosenWallImage->setPixmap(QPixmap::fromImage(Picture.WallTextureBitmap));
    ChosenPathwayImage->setPixmap(QPixmap::fromImage(Picture.PathwayTextureBitmap));

    Maze.NewMaze();
    Picture.DrawMaze(Maze);
    RefreshMazeMapImage();

    const QSignalBlocker quietAnimation(AnimationSpeedTrackBar);
    const QSignalBlocker quietMovement(MovementSpeedTrackBar);
    const QSignalBlocker quietApriori(AprioriCheckBox);
    const QSignalBlocker quietLoops(EliminatePathLoopsCheckBox);
    AnimationSpeedTrackBar->setValue(100 - AnimationTimer->interval());
    MovementSpeedTrackBar->setValue(Runner.MovementSpeed);
    AprioriCheckBox->setChecked(Search.UseApriori);
    EliminatePathLoopsCheckBox->setChecked(Search.EliminateLoops);

    MazePageControl->setCurrentWidget(MazeTabSheet);
}

void TWendmarkMainForm::FillAboutText()
{
    const QStringList lines = {
        "Wendmark v. " + ProductVersionText,
        "",
        "Path finding algorithms are used for robotic navigation, route optimization and other applications.",
        "This program demonstrates how a path can be found through a maze.",
        "It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: 1) "
        "Least Square Method for direction estimation at every search tree node and 2) elimination of small loops.",
        "",
        "For latest version and more information please visit:",
        WENDMARK_HOME_PAGE,
        "",
        "Wendmark compiled for " + BuildTargetText + ", compilation date: " + WENDMARK_BUILD_DATE
            + ", time: " + WENDMARK_BUILD_TIME,
    };
    AboutMemo->clear();
    AboutMemo->setPlainText(lines.join('\n'));
}

void TWendmarkMainForm::LoadTileImages()
{
    for (int n = 1; n <= TextureChoices; ++n) {
        WallImages[n - 1]->SetPicture(WallTile(n));
        PathwayImages[n - 1]->SetPicture(PathwayTile(n));
    }
}

void TWendmarkMainForm::FormClose()
{
    AboutTimer->stop();
    AnimationTimer->stop();
}

void TWendmarkMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (std::exchange(sizedToDesign_, true))
        return;
    // The style's size hint for the pages can be off by a pixel or two; open with the pages
    // at their designed size wherever the style allows it.
    const QSize page = MazeTabSheet->size();
    if (page != DesignedPageSize)
        resize(size() + DesignedPageSize - page);
}

void TWendmarkMainForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TWendmarkMainForm::ShowMessage(const QString &text)
{
    Messages->ShowMessage(text.toStdString());
}

void TWendmarkMainForm::SetClickMode(std::int32_t mode)
{
    ClickMode = mode;
    MenuMapEditor->setChecked(mode == ModeMapEditor);
    MenuWendmark->setChecked(mode != ModeMapEditor);
}

void TWendmarkMainForm::SetMapCursor(Qt::CursorShape shape)
{
    MazeMapImage->setCursor(shape);
}

void TWendmarkMainForm::RefreshMazeMapImage()
{
    MazeMapImage->update(Picture.TakeChangedRegion());
}

// ---- Menu commands -------------------------------------------------------------------

void TWendmarkMainForm::MenuMapEditorClick()
{
    AnimationTimer->stop();
    MazePageControl->setCurrentWidget(MazeTabSheet);
    Picture.ShowMazeBitmap();
    RefreshMazeMapImage();
    SetClickMode(ModeMapEditor);
    SetMapCursor(Qt::PointingHandCursor);
}

void TWendmarkMainForm::MenuWendmarkClick()
{
    AnimationTimer->stop();
    MazePageControl->setCurrentWidget(MazeTabSheet);
    Picture.ShowMazeBitmap();
    RefreshMazeMapImage();
    Picture.PathDrawn = false;
    SetClickMode(ModeAwaitStart);
    ShowMessage("Please choose the starting position.");
    SetMapCursor(Qt::PointingHandCursor);
}

void TWendmarkMainForm::MenuNewClick()
{
    MenuMapEditorClick();
    Maze.NewMaze();
    Picture.DrawMaze(Maze);
    RefreshMazeMapImage();
}

QFileDialog *TWendmarkMainForm::MazeOpenDialog()
{
    if (!openDialog_) {
        openDialog_ = new QFileDialog(this, "Open maze");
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
        saveDialog_ = new QFileDialog(this, "Save maze");
        saveDialog_->setObjectName("MazeSaveDialog");
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setNameFilters(QtNameFilters(MazeTextFilter));
        saveDialog_->setDefaultSuffix(Std(MazeTextExtension));
    }
    return saveDialog_;
}

void TWendmarkMainForm::MenuOpenClick()
{
    QFileDialog *dialog = MazeOpenDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString fileName = dialog->selectedFiles().constFirst();
    if (!QFileInfo::exists(fileName))
        return;
    AnimationTimer->stop();
    if (!ReadMazeFile(fileName))
        return;
    Picture.DrawMaze(Maze);
    RefreshMazeMapImage();
    MenuWendmarkClick();
}

bool TWendmarkMainForm::ReadMazeFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(QString("Error: the maze file \"%1\" could not be opened: %2.")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ShowMessage(QString("Error: the maze file \"%1\" could not be read: %2.")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    return ReadMazeText(Maze, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), *Messages);
}

void TWendmarkMainForm::MenuSaveClick()
{
    QFileDialog *dialog = MazeSaveDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    WriteMazeFile(dialog->selectedFiles().constFirst());
}

void TWendmarkMainForm::WriteMazeFile(const QString &chosen)
{
    const QString fileName = QString::fromStdString(MazeFileName(chosen.toStdString()));
    // The dialog asked about the name it showed; a file replaced under another name is asked
    // about here.
    if (fileName != chosen && QFileInfo::exists(fileName)) {
        const auto answer = QMessageBox::question(
            this, ApplicationTitle,
            QString("The maze is saved as \"%1\", which already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(fileName)));
        if (answer != QMessageBox::Yes)
            return;
    }
    // Written beside the old file and renamed over it, so a failed save leaves it whole.
    QSaveFile file(fileName);
    const std::string text = WriteMazeText(Maze);
    // Unbuffered, so a short write (a full disk) shows here instead of vanishing in a flush.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                       && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
                       && file.commit();
    if (!saved) {
        ShowMessage(QString("Error: the maze could not be saved to \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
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

void TWendmarkMainForm::MenuAboutProgramClick()
{
    MazePageControl->setCurrentWidget(AboutTabSheet);
}

// ---- The maze picture ----------------------------------------------------------------

void TWendmarkMainForm::MazeMapImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int px, int py)
{
    const CellXY cell = CellOfPixel(px, py);
    switch (ClickMode) {
    case ModeAwaitStart:
        if (!Maze.IsSelectable(cell.x, cell.y))
            return;
        {
            const CellXY corner = PixelOfCell(cell.x, cell.y);
            Runner.RunnerX = corner.x;
            Runner.RunnerY = corner.y;
        }
        Search.StartX = cell.x;
        Search.StartY = cell.y;
        SetClickMode(ModeAwaitGoal);
        Picture.DrawSprite(Strips.RunnerStrip, Runner.RunnerX, Runner.RunnerY + RunnerOffsetY, 0);
        RefreshMazeMapImage();
        ShowMessage("Please choose the final destination.");
        return;
    case ModeAwaitGoal: {
        Search.GoalX = cell.x;
        Search.GoalY = cell.y;
        if (!Maze.IsSelectable(cell.x, cell.y))
            return;
        AnimationTimer->stop();
        SetClickMode(ModeRunning);
        SetMapCursor(Qt::ArrowCursor);
        const CellXY corner = PixelOfCell(cell.x, cell.y);
        Runner.GoalPixelX = corner.x;
        Runner.GoalPixelY = corner.y;
        Picture.DrawSprite(Strips.GoalStrip, Runner.GoalPixelX, Runner.GoalPixelY + GoalOffsetY, 0);
        RefreshMazeMapImage();
        FindPath(Maze, Search, Path, *Messages);
        StartRunner(Runner, Path);
        AnimationTimer->start();
        return;
    }
    case ModeMapEditor:
        Maze.ToggleCell(cell.x, cell.y);
        Picture.DrawMaze(Maze);
        RefreshMazeMapImage();
        return;
    default:
        return;
    }
}

void TWendmarkMainForm::AnimationTimerTimer()
{
    AnimationTick(Runner, Path, Picture, Strips);
    RefreshMazeMapImage();
}

void TWendmarkMainForm::TestingAnimationStartStopButtonClick()
{
    if (AnimationTimer->isActive())
        AnimationTimer->stop();
    else
        AnimationTimer->start();
    TestingAnimationStartStopButton->setText(AnimationTimer->isActive() ? "Stop" : "Continue");
}

// ---- Settings and textures -----------------------------------------------------------

void TWendmarkMainForm::AprioriCheckBoxClick()
{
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
    AnimationTimer->setInterval(100 - AnimationSpeedTrackBar->value());
}

void TWendmarkMainForm::WallImageClick(int n)
{
    PendingWallTextureIndex = n;
    ChosenWallImage->setPixmap(WallImages[n - 1]->pixmap());
}

void TWendmarkMainForm::PathwayImageClick(int n)
{
    PendingPathwayTextureIndex = n;
    ChosenPathwayImage->setPixmap(PathwayImages[n - 1]->pixmap());
}

void TWendmarkMainForm::TexturesOKButtonClick()
{
    WallTextureIndex = PendingWallTextureIndex;
    PathwayTextureIndex = PendingPathwayTextureIndex;
    Picture.ApplyTextures(WallTextureIndex, PathwayTextureIndex);
    Picture.DrawMaze(Maze);
    RefreshMazeMapImage();
}

// ---- About ---------------------------------------------------------------------------

void TWendmarkMainForm::PageChanged(int index)
{
    const int aboutIndex = MazePageControl->indexOf(AboutTabSheet);
    if (currentPage_ == aboutIndex && index != aboutIndex)
        AboutTabSheetHide();
    currentPage_ = index;
    if (index == aboutIndex)
        AboutTabSheetShow();
}

void TWendmarkMainForm::AboutTabSheetShow()
{
    AboutFrame = 0;
    AboutTimer->start();
}

void TWendmarkMainForm::AboutTabSheetHide()
{
    AboutFrame = 0;
    AboutTimer->stop();
}

void TWendmarkMainForm::DrawAboutPicture()
{
    aboutPicture_.fill(Qt::transparent);
    DrawFrame(Strips.AboutRunnerStrip, aboutPicture_, 0, 0, AboutFrame);
    MashimaroImage->setPixmap(QPixmap::fromImage(aboutPicture_));
}

void TWendmarkMainForm::AboutTimerTimer()
{
    DrawAboutPicture();
    AboutFrame = AboutFrame + 1 > 3 ? 0 : AboutFrame + 1;
}
