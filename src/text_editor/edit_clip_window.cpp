#include "text_editor/edit_clip_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

#include <cmath>

#include "core/formats/display_scale.h"
#include "core/look/look_types.h"

namespace ovanta::text_editor {

namespace {

constexpr double kDesignWidth = 11400;
// The menu label's caption as written, "&" and all.
constexpr const char* kCaptionProperty = "caption";
constexpr double kDesignHeight = 8025;
constexpr double kSide = 60;          // the drag borders
constexpr double kMoverBottom = 420;  // the title strip under the top border
constexpr double kMenuHeight = 300;
constexpr double kToolsTop = kMoverBottom + kMenuHeight + 30;
constexpr double kToolsHeight = 690;  // two rows of clean-up buttons
constexpr double kText1Top = kToolsTop + kToolsHeight + 30;
constexpr double kText2Height = 600;
constexpr double kCtrlWidth = 2760;
constexpr double kCtrlHeight = 6480;
constexpr double kToolsWidth = 8400;  // room for the clean-up buttons beside Undo and Redo
constexpr double kCleanUpLeft = 1680;
constexpr double kCleanUpWidth = 1110;
constexpr double kCleanUpHeight = 330;

void paint(QWidget* widget, core::ColorRef back, core::ColorRef text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(back));
    palette.setColor(QPalette::WindowText, core::colorFromRef(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

const char* const kLogonCaptions[4] = {
    "Click here for logon and clip sets. Otherwise just start to type",
    "What is a logon or clip set?",
    "A clip set is similar but does not fetch a web page. Use a clip set to hold your name, address and credit "
    "card details for pasting into online forms.",
    "A logon set is a combination clip which holds the URL for a web site together with your user name, password "
    "and anything else you need to log on. When you click on a logon clip, the web site opens in your browser and "
    "a small clipboard floats above it with your User name and password Etc. ready to paste in."};

}  // namespace

EditClip::EditClip(core::LookEnvironment& env, core::SettingsRecord& settings, core::ColorChoosers& colours,
                   EditClipFrameServices& services, QString logonTemplate, QWidget* parent)
    : core::FramedWindow(env, QStringLiteral("EditClip"), kDesignWidth, kDesignHeight,
                         [] {
                             core::ChromeParts parts;
                             parts.DragBorders = true;
                             parts.MinimiseBox = true;
                             parts.MaximiseBox = true;
                             parts.LargeWindow = true;
                             parts.StayOnTop = false;
                             // TimerPosn watches the monitors for the editor.
                             parts.Watcher = false;
                             parts.MoverHeight = kMoverBottom;
                             return parts;
                         }(),
                         parent),
      settings_(settings),
      services_(services),
      logonTemplate_(std::move(logonTemplate)) {
    chrome().setTitle(QStringLiteral("Clip Edit"));
    // "X" is the Exit button.
    disconnect(&chrome(), &core::WindowChrome::closeClicked, this, nullptr);
    connect(&chrome(), &core::WindowChrome::closeClicked, this, &EditClip::exitClicked);
    connect(&chrome(), &core::WindowChrome::laidOut, this, [this] {
        if (!Text1) return;
        applyEditorFont();
        layOutPanes();
    });
    buildControls();
    ColorOptions = new core::ColorOptionButtons(CtrlFrame, form(), env, colours, {60, 900}, 5, 420, 60);
    // A right click redefines the button's colour (the buttons' own behaviour).
    for (int i = 0; i < 15; ++i) {
        QPushButton* button = ColorOptions->ColorOption(i);
        watchHelp(button, "color");
        connect(button, &QPushButton::clicked, this, [this] { Text1->setFocus(); });
    }

    TimerPosn = new QTimer(this);
    TimerPosn->setInterval(1000);
    connect(TimerPosn, &QTimer::timeout, this, &EditClip::TimerPosn_Timer);
    TimerMainmenu = new QTimer(this);
    TimerMainmenu->setInterval(200);
    connect(TimerMainmenu, &QTimer::timeout, this, &EditClip::TimerMainmenu_Timer);
    buildKeys();
}

void EditClip::buildControls() {
    core::FormLayout& f = form();
    NewMenu = new QWidget(this);
    f.add(NewMenu, QStringLiteral("NewMenu"), {kSide, kMoverBottom, kDesignWidth - 2 * kSide, kMenuHeight});
    NewMenu->installEventFilter(this);
    for (int i = 0; i < kEditorMenuCount; ++i) {
        auto* label = new QLabel(NewMenu);
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignCenter);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        f.add(label, QStringLiteral("MainMenu(%1)").arg(i), {0, 0, 1200, kMenuHeight});
        MainMenu[std::size_t(i)] = label;
        setMenuCaption(i, QString::fromLatin1(kEditorMenuCaptions[std::size_t(i)]));
    }

    ToolsFrame = new QFrame(this);
    f.add(ToolsFrame, QStringLiteral("ToolsFrame"), {kSide, kToolsTop, kToolsWidth, kToolsHeight});
    const char* undoCaptions[2] = {"Un&do", "Redo"};
    for (int i = 0; i < 2; ++i) {
        UndoBtn[std::size_t(i)] = new QPushButton(QString::fromLatin1(undoCaptions[i]), ToolsFrame);
        f.add(UndoBtn[std::size_t(i)], QStringLiteral("UndoBtn(%1)").arg(i), {i * 840.0, 0, 810, kToolsHeight});
    }
    // Six buttons on the first row, five on the second.
    for (const CleanUpButtonInfo& info : cleanUpButtons()) {
        const int i = int(info.button);
        auto* button = new QPushButton(QString::fromLatin1(info.caption), ToolsFrame);
        button->setObjectName(QString::fromLatin1(info.control));
        button->setFocusPolicy(Qt::NoFocus);
        f.add(button, QString::fromLatin1(info.control),
              {kCleanUpLeft + (i % 6) * (kCleanUpWidth + 30), (i / 6) * (kCleanUpHeight + 30), kCleanUpWidth,
               kCleanUpHeight},
              7.5);
        watchHelp(button, info.helpKey);
        connect(button, &QPushButton::clicked, this, [this, b = info.button] { CleanUp_Click(b); });
        CleanUpBtn[std::size_t(i)] = button;
        setTabControl(info.tabPosition, button);
    }

    Text1 = new QPlainTextEdit(this);
    f.add(Text1, QStringLiteral("Text1"),
          {kSide, kText1Top, kDesignWidth - kCtrlWidth - 2 * kSide - 60, 5000}, 10);
    watchHelp(Text1, "text");
    connect(Text1, &QPlainTextEdit::textChanged, this, &EditClip::followLogonPanel);
    Text2 = new QLineEdit(this);
    f.add(Text2, QStringLiteral("Text2"),
          {kSide, kDesignHeight - kSide - kText2Height, kDesignWidth - kCtrlWidth - 2 * kSide - 60, kText2Height});
    watchHelp(Text2, "source");

    LTBtn = new QFrame(Text1);
    LTBtn->setFrameShape(QFrame::Box);
    LTBtn->setCursor(Qt::PointingHandCursor);
    f.add(LTBtn, QStringLiteral("LTBtn"), {300, 300, 6600, 3300});
    const double lTops[4] = {90, 570, 1020, 1800};
    const double lHeights[4] = {420, 390, 720, 1440};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kLogonCaptions[i]), LTBtn);
        label->setWordWrap(true);
        if (i < 2) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        f.add(label, QStringLiteral("LTText(%1)").arg(i), {120, lTops[i], 6360, lHeights[i]}, i == 0 ? 9.75 : 8.25);
        label->installEventFilter(this);
        LTText[std::size_t(i)] = label;
    }
    LTBtn->installEventFilter(this);
    LTBtn->hide();

    CtrlFrame = new QFrame(this);
    f.add(CtrlFrame, QStringLiteral("CtrlFrame"), {kDesignWidth - kCtrlWidth - kSide, kToolsTop, kCtrlWidth, kCtrlHeight});
    NameLabel = core::addLabel(f, CtrlFrame, QStringLiteral("NameLabel(2)"), QStringLiteral("Clip Name"),
                               {60, 0, 2640, 270});
    ClipName = new QLineEdit(CtrlFrame);
    f.add(ClipName, QStringLiteral("ClipName"), {60, 270, 2640, 345});
    ClipName->installEventFilter(this);
    watchHelp(ClipName, "name");
    ColorLabel = core::addLabel(f, CtrlFrame, QStringLiteral("ColorLabel(0)"), QStringLiteral("Color"),
                                {60, 660, 2640, 240});
    watchHelp(ColorLabel, "color");
    SaveBtn = new QPushButton(QStringLiteral("Save"), CtrlFrame);
    f.add(SaveBtn, QStringLiteral("SaveBtn"), {60, 2400, 1290, 420});
    SaveBtn->setContextMenuPolicy(Qt::CustomContextMenu);
    watchHelp(SaveBtn, "save");
    connect(SaveBtn, &QPushButton::clicked, this, [this] { emit saveClicked(false); });
    // The right button saves and closes without the close question.
    connect(SaveBtn, &QPushButton::customContextMenuRequested, this, [this] { emit saveClicked(true); });
    CancelBtn = new QPushButton(QStringLiteral("Exit"), CtrlFrame);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {1410, 2400, 1290, 420});
    watchHelp(CancelBtn, "cancel");
    connect(CancelBtn, &QPushButton::clicked, this, &EditClip::exitClicked);

    HelpFrame = new QFrame(CtrlFrame);
    HelpFrame->setFrameShape(QFrame::Box);
    f.add(HelpFrame, QStringLiteral("HelpFrame"), {60, 3000, 2640, 3420});
    watchHelp(HelpFrame, "help");
    HelpLabel[0] = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(0)"), QString(), {90, 60, 2460, 300}, 9.75);
    QFont bold = HelpLabel[0]->font();
    bold.setBold(true);
    HelpLabel[0]->setFont(bold);
    HelpLabel[1] = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(1)"), QString(), {90, 420, 2460, 2940},
                                  8.25, Qt::AlignLeft | Qt::AlignTop);
    HelpLabel[1]->setWordWrap(true);
    for (QLabel* label : HelpLabel) watchHelp(label, "help");
}

void EditClip::watchHelp(QWidget* control, const char* key) {
    helpKeys_.insert(control, QString::fromLatin1(key));
    control->setMouseTracking(true);
    control->installEventFilter(this);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        edit->viewport()->setMouseTracking(true);
        edit->viewport()->installEventFilter(this);
        helpKeys_.insert(edit->viewport(), QString::fromLatin1(key));
    }
}

void EditClip::loadFrame() {
    bar_ = EditorMenuBar{};
    LineFeedsAlternate = false;
    WordWrapAlternate = false;
    help_ = EditorHelp{};
    const core::MonitorInfo mainMonitor = services_.MainWindowMonitor();
    GetItOnScreen(settings_, env().monitorTable(), mainMonitor);
    chrome().loadAt({double(settings_.EditorLeft), double(settings_.EditorTop)});
    const double scale = env().monitor(chrome().LayoutMonitorIndex).Scale;
    const EditorStartPlace start = editorStartPlace(settings_, env().monitorTable(), scale, mainMonitor);
    move(core::twipsToPixel(start.rect.Left), core::twipsToPixel(start.rect.Top));
    resize(core::twipsToPixel(start.rect.Width), core::twipsToPixel(start.rect.Height));
    if (start.maximised) setWindowState(windowState() | Qt::WindowMaximized);
    applyEditorFont();
    paintMenuLabels();
    ColorOptions->LoadChoiceColors();
    watchKeys();
    applyScriptBar();
    HelpLabel[0]->clear();
    HelpLabel[1]->clear();
    layOutPanes();
    TimerPosn->start();
}

void EditClip::applyEditorFont() {
    const QString name = core::decodeFontName(
        QByteArrayView(settings_.EditorFontName.data(), qsizetype(settings_.EditorFontName.size())));
    if (name.isEmpty() || settings_.EditorFontSize <= 0) return;
    QFont font(name);
    const double scale = env().monitor(chrome().LayoutMonitorIndex).Scale;
    font.setPointSizeF(core::toolkitPointSize(settings_.EditorFontSize * scale, *Text1));
    font.setBold(settings_.EditorFontBold != 0);
    font.setItalic(settings_.EditorFontItalic != 0);
    font.setUnderline(settings_.EditorFontUnderline != 0);
    Text1->setFont(font);
}

void EditClip::setEncrypted(bool encrypted) {
    encrypted_ = encrypted;
    followLogonPanel();
}

void EditClip::followLogonPanel() {
    LTBtn->setVisible(encrypted_ && Text1->document()->isEmpty());
}

std::optional<core::ColorRef> EditClip::chosenColor() const {
    const int index = ColorOptions->selected();
    if (index < 0) return std::nullopt;
    return ColorOptions->colors()[std::size_t(index)];
}

void EditClip::selectColor(core::ColorRef color) {
    if (core::IsLightColor(color)) {
        const core::ChoiceColorSet& colours = ColorOptions->colors();
        for (int i = 0; i < 15; ++i) {
            if (colours[std::size_t(i)] == color) {
                ColorOptions->select(i);
                return;
            }
        }
        ColorOptions->select(-1);
        return;
    }
    ColorOptions->select(0);
}

void EditClip::QHelp(const QString& key) {
    const EditorHelpEntry* entry = help_.QHelp(key);
    if (!entry) return;
    HelpLabel[0]->setText(QString::fromUtf8(entry->title));
    HelpLabel[1]->setText(QString::fromUtf8(entry->text));
}

void EditClip::paintMenuLabels() {
    const core::ColorRef back = settings_.CaptionBackColor;
    const core::ColorRef text = settings_.CaptionTextColor;
    paint(NewMenu, back, text);
    for (int i = 0; i < kEditorMenuCount; ++i) {
        if (i == bar_.HighlightedMenu) {
            paint(MainMenu[std::size_t(i)], 0xFFFFFF, 0x000000);
        } else {
            paint(MainMenu[std::size_t(i)], back, text);
        }
    }
}

void EditClip::setMenuCaption(int entry, const QString& caption) {
    QLabel* label = MainMenu[std::size_t(entry)];
    label->setProperty(kCaptionProperty, caption);
    label->setText(core::mnemonicCaption(caption));
}

void EditClip::applyScriptBar() {
    // The first line only: the one-second tick comes here, whatever the document's size.
    bar_.setScriptBar(startsAsScript(Text1->document()->firstBlock().text()));
    // SpaceMenu: the visible labels from the left, each its caption's width and 500 twips times
    // the scale, one pixel times the scale between them.
    const double scale = form().look().Scale > 0 ? form().look().Scale : 1.0;
    const int gap = std::max(1, int(std::lround(scale)));
    const int padding = core::twipsToPixel(500 * scale);
    int left = 0;
    for (int i = 0; i < kEditorMenuCount; ++i) {
        QLabel* label = MainMenu[std::size_t(i)];
        label->setVisible(bar_.visible(i));
        if (!bar_.visible(i)) continue;
        const QString caption = label->property(kCaptionProperty).toString();
        const int width = label->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) +
                          padding;
        label->setGeometry(left, 0, width, NewMenu->height());
        left += width + gap;
    }
}

void EditClip::MainMenu_MouseMove(int label) {
    const EditorMenuBar::Move move = bar_.MainMenu_MouseMove(label);
    if (!move.highlightChanged) return;
    paintMenuLabels();
    TimerMainmenu->start();
    if (move.unloadEntry != 0) services_.UnloadEditorDropDown(move.unloadEntry);
    switch (move.opens) {
        case MenuOpening::DropDown:
            services_.ShowEditorDropDown(label + 1);
            break;
        case MenuOpening::EncryptEmail:
            services_.RunEditorMenuCommand(label);
            break;
        case MenuOpening::Arm:
        case MenuOpening::None:
            break;
    }
}

void EditClip::MainMenu_Click(int label) {
    Text1->setFocus();
    switch (label) {
        case 0:
        case 1:
        case 2:
        case 6:
            services_.ShowEditorDropDown(label + 1);
            break;
        case 7:
        case 8:
            bar_.EditorOpenMenu = label + 1;
            services_.RunEditorMenuCommand(label);
            break;
        default:
            services_.RunEditorMenuCommand(label);
            break;
    }
    disarmMenu();
}

void EditClip::disarmMenu() {
    // The highlight goes with the pointer, as when the bar is left.
    if (bar_.disarm()) TimerMainmenu->start();
}

void EditClip::CleanUp_Click(CleanUpButton button) {
    if (button == CleanUpButton::LineFeedBtn && fKeyDown_) return;
    services_.RunCleanUp(button);
    if (button == CleanUpButton::LineFeedBtn) LineFeedsAlternate = false;
}

void EditClip::Arrows(const QString& direction) {
    const std::optional<int> next = bar_.Arrows(direction);
    if (next) MainMenu_MouseMove(*next);
}

EditorGeometry EditClip::geometryNow() const {
    EditorGeometry g;
    g.state = isMinimized()   ? EditorWindowState::Minimized
              : isMaximized() ? EditorWindowState::Maximized
                              : EditorWindowState::Normal;
    const core::TwipsBox frame = core::pixelsToTwips(QRect(pos(), size()));
    g.top = frame.Top;
    g.left = frame.Left;
    g.width = frame.Width;
    g.height = frame.Height;
    return g;
}

void EditClip::TimerPosn_Timer() {
    QFont caption = chrome().MoverLabel->font();
    const bool front = isActiveWindow();
    if (caption.bold() != front) {
        caption.setBold(front);
        chrome().MoverLabel->setFont(caption);
    }
    const bool wasScript = bar_.ScriptBar == 1;
    applyScriptBar();
    if (wasScript != (bar_.ScriptBar == 1)) paintMenuLabels();
    if (!env().EmergencyExit && RecordEditorGeometry(settings_, geometryNow())) services_.SaveSettings();
    // Laid out again for a monitor of another scale, the window keeps its size in that scale.
    const QSize before = size();
    const double oldScale = env().monitor(chrome().LayoutMonitorIndex).Scale;
    if (checkMonitor() == core::LargeWindowMonitorCheck::Action::Relayout && !isMaximized()) {
        const double ratio = env().monitor(chrome().LayoutMonitorIndex).Scale / oldScale;
        resize(int(std::lround(before.width() * ratio)), int(std::lround(before.height() * ratio)));
        layOutPanes();
    }
}

void EditClip::TimerMainmenu_Timer() {
    const QRect bar(NewMenu->mapToGlobal(QPoint(0, 0)), NewMenu->size());
    const QPoint pointer = env().pointerPosition ? env().pointerPosition() : QCursor::pos();
    // The bar's strip from the label tops to the border under it, across the whole window.
    const QRect strip(mapToGlobal(QPoint(0, 0)).x(), bar.top(), width(), bar.height() + 1);
    if (strip.contains(pointer)) return;
    TimerMainmenu->stop();
    if (bar_.pointerLeftBar()) paintMenuLabels();
}

void EditClip::layOutPanes() {
    if (!Text1 || !CtrlFrame) return;
    EditorPaneDesign d;
    const double scale = form().look().Scale > 0 ? form().look().Scale : 1.0;
    d.text1Top = core::twipsToPixel(kText1Top * scale);
    d.text2Height = Text2->height();
    d.ctrlFrameWidth = CtrlFrame->width();
    d.ctrlFrameTop = CtrlFrame->y();
    d.ctrlFrameHeight = CtrlFrame->height();
    d.borderWidth = chrome().Borders[2] ? chrome().Borders[2]->width() : 4;
    d.borderHeight = chrome().Borders[0] ? chrome().Borders[0]->height() : 4;
    d.toolsWidth = ToolsFrame->width();
    setMinimumSize(editorMinimumSize(d));
    const EditorPanes panes = layOutEditor(size(), d);
    setUpdatesEnabled(false);
    CtrlFrame->setGeometry(panes.ctrlFrame);
    Text1->setGeometry(panes.text1);
    Text2->setGeometry(panes.text2);
    chrome().placeStripParts();
    NewMenu->resize(width() - 2 * d.borderWidth, NewMenu->height());
    applyScriptBar();
    setUpdatesEnabled(true);
    update();
}

void EditClip::resizeEvent(QResizeEvent* event) {
    core::FramedWindow::resizeEvent(event);
    layOutPanes();
}

void EditClip::unload() {
    if (bar_.EditorOpenMenu != 0) services_.UnloadEditorDropDown(bar_.EditorOpenMenu);
    stopEditing();
    unloading_ = true;
    TimerPosn->stop();
    TimerMainmenu->stop();
    close();
    unloading_ = false;
}

void EditClip::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        core::FramedWindow::closeEvent(event);
        return;
    }
    // The session asks its question and unloads the window when the close goes on.
    event->ignore();
    emit closeAsked();
}

bool EditClip::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Whether F is held, for the access key of "Line &Feeds".
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        fKeyDown_ = type == QEvent::KeyPress;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (keyFilter(watched, static_cast<QKeyEvent*>(event))) return true;
    }
    if (type == QEvent::MouseButtonRelease && watched == Text1->viewport()) Text1_MouseUp();
    if (type == QEvent::FocusIn && watched == Text1) Text1_FocusIn();
    if (type == QEvent::MouseButtonRelease && watched == ClipName) TabPosition = tab_position::Name;
    for (int i = 0; i < kEditorMenuCount; ++i) {
        if (watched != MainMenu[std::size_t(i)]) continue;
        if (type == QEvent::MouseMove || type == QEvent::Enter) MainMenu_MouseMove(i);
        if (type == QEvent::MouseButtonRelease) MainMenu_Click(i);
    }
    if (type == QEvent::MouseButtonRelease &&
        (watched == LTBtn || std::find(LTText.begin(), LTText.end(), watched) != LTText.end())) {
        QString text = logonTemplate_;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Text1->setPlainText(text);
        LTBtn->hide();
        Text1->setFocus();
        return true;
    }
    // The menu strip between its labels moves the window like the title strip.
    if (watched == NewMenu && type == QEvent::MouseButtonPress && !isMaximized()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && !NewMenu->childAt(press->position().toPoint()) && windowHandle()) {
            windowHandle()->startSystemMove();
            return true;
        }
    }
    if (type == QEvent::MouseButtonPress) {
        const Qt::MouseButton pressed = static_cast<QMouseEvent*>(event)->button();
        // The press chooses the variant; the other buttons than the left run at once.
        if (watched == CleanUpBtn[std::size_t(CleanUpButton::LineFeedBtn)]) {
            LineFeedsAlternate = pressed != Qt::LeftButton;
            if (LineFeedsAlternate) CleanUp_Click(CleanUpButton::LineFeedBtn);
        } else if (watched == CleanUpBtn[std::size_t(CleanUpButton::StripLineFeedsBtn)]) {
            WordWrapAlternate = pressed == Qt::RightButton;
            if (WordWrapAlternate) CleanUp_Click(CleanUpButton::StripLineFeedsBtn);
        }
    }
    // Alt+F belongs to the menu bar, not to "Line &Feeds".
    if (type == QEvent::Shortcut && watched == CleanUpBtn[std::size_t(CleanUpButton::LineFeedBtn)])
        return true;
    if (watched == ClipName) {
        if (type == QEvent::FocusIn) QTimer::singleShot(0, ClipName, &QLineEdit::selectAll);
        if (type == QEvent::FocusOut) ClipName->deselect();
    }
    const auto key = helpKeys_.constFind(watched);
    if (key != helpKeys_.constEnd()) {
        if (type == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!(move->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) QHelp(*key);
        } else if (type == QEvent::FocusIn) {
            QHelp(*key);
        }
    }
    return core::FramedWindow::eventFilter(watched, event);
}

}  // namespace ovanta::text_editor
