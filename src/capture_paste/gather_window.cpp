/*
 * Shows the gathered text in an editable box and turns the buttons into calls on the gathering.
 * Text travels both ways: refresh copies the buffer into the box, and the box's change signal
 * writes user edits back, with two flags keeping the program's own writes out of the buffer. The
 * constructor starts the gathering once the controls exist; done or the destructor stops it. After
 * a save a short notice takes over the box, and refresh holds back until it ends.
 */
#include "capture_paste/gather_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "capture_paste/dialog_parts.h"
#include "capture_paste/multi_clip_options.h"

namespace ovanta::capture_paste {

namespace {

core::ChromeParts gatherParts() {
    core::ChromeParts parts;
    parts.DragBorders = true;
    parts.MinimiseBox = true;
    return parts;
}

constexpr double kMinWidth = 6195;
constexpr double kMinHeight = 3000;

}  // namespace

GatherWindow::GatherWindow(core::LookEnvironment& env, Gathering& gathering, GatherWindowHooks hooks,
                           const core::MonitorInfo& opener, QWidget* parent)
    : FramedDialog(env, QStringLiteral("Gather2Form"), 7800, 4800, gatherParts(), parent),
      gathering_(gathering),
      hooks_(std::move(hooks)) {
    setModal(false);
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Copy the clips you want to combine"));
    chrome().MinWidth = kMinWidth;
    chrome().MinHeight = kMinHeight;
    help_ = new HelpTopics(this, [this](const QString& key) { OQHelp(key); });

    GatheredText = new QPlainTextEdit(this);
    GatheredText->setObjectName(QStringLiteral("GatheredText"));
    f.add(GatheredText, QStringLiteral("GatheredText"), {60, 435, 5160, 3540}, 9.75,
          core::ControlKind::UnicodeText);
    GatheredText->installEventFilter(this);
    HelpLabel = addHelpArea(f, this, QStringLiteral("HelpLabel"), {5340, 435, 2400, 3540}, &HelpFrame);
    help_->add(HelpFrame, QStringLiteral("help"));
    help_->add(HelpLabel, QStringLiteral("help"));
    // Each row holds the address of the member to fill, so the connections below must follow the
    // loop. The left values are only the designed places: layOut sets the buttons side by side,
    // for example ClrBtn at 60 + 3 * 1260 = 3840 twips instead of 3900.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        double left;
        const char* key;
    } buttons[] = {
        {&Savebtn[0], "Savebtn(0)", "Save", 60, "save"},
        {&Savebtn[1], "Savebtn(1)", "Exit", 1320, "exit"},
        {&SepBtn, "SepBtn", "Add Separator", 2580, "sep"},
        {&ClrBtn, "ClrBtn", "Clear Formatting", 3900, "clr"},
        {&WrapBtn, "WrapBtn", "Wordwrap On", 5340, "wrap"},
        {&HelpBtn, "HelpBtn", "Help Off", 6540, "hbtn"},
    };
    for (const auto& b : buttons) {
        *b.button = addButton(f, this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                              {b.left, 4080, 1200, 375});
        help_->add(*b.button, QString::fromLatin1(b.key));
    }
    connect(Savebtn[0], &QPushButton::clicked, this, [this] { saveGathered(false); });
    connect(Savebtn[1], &QPushButton::clicked, this, [this] { saveGathered(true); });
    connect(SepBtn, &QPushButton::clicked, this, &GatherWindow::addSeparator);
    connect(ClrBtn, &QPushButton::clicked, this, &GatherWindow::clearFormatting);
    connect(WrapBtn, &QPushButton::clicked, this, [this] {
        SetWordWrap(!wordWrap_);
        // The help text also depends on wordWrap_, yet its key stays the same; without emptying
        // helpKey_, OQHelp could return early and leave the old text.
        helpKey_.clear();
        OQHelp(QStringLiteral("wrap"));
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { SetHelp(!helpShown_); });
    connect(GatheredText, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the box from code raises this signal too; without the flags the word "Saved"
        // would replace the gathered text in the buffer.
        if (!refreshing_ && !showingSaved_) gathering_.setBoxText(fromDisplay(GatheredText->toPlainText()));
    });

    savedTimer_ = new QTimer(this);
    savedTimer_->setSingleShot(true);
    savedTimer_->setInterval(500);
    connect(savedTimer_, &QTimer::timeout, this, &GatherWindow::endSavedNotice);
    // The window stays in front while the user copies in other programs.
    topTimer_ = new QTimer(this);
    topTimer_->setInterval(500);
    connect(topTimer_, &QTimer::timeout, this, [this] {
        if (isMinimized()) return;
        raise();
    });
    topTimer_->start();

    chrome().load(opener);
    if (hooks_.hideMainWindow) hooks_.hideMainWindow();
    gathering_.Open();
    SetWordWrap(wordWrap_);
    SetHelp(helpShown_);
    refresh();
    OQHelp(QString());
}

GatherWindow::~GatherWindow() {
    // Covers a window destroyed without passing through done; a second Close merely clears the
    // same flag again.
    gathering_.Close();
}

void GatherWindow::refresh() {
    if (showingSaved_) return;
    const QString shown = forDisplay(gathering_.state().GatherBuffer);
    // Equal text is left alone, because setPlainText would throw away the caret position and the
    // undo history. After a user edit the box and the buffer already match.
    if (GatheredText->toPlainText() != shown) {
        refreshing_ = true;
        GatheredText->setPlainText(shown);
        refreshing_ = false;
        // Plain gathering grows at the end, so the newest copy is scrolled into view; a pattern is
        // filled from its first field, so the caret stays at the start, where setPlainText puts
        // it.
        if (!gathering_.patternActive()) {
            GatheredText->moveCursor(QTextCursor::End);
            GatheredText->ensureCursorVisible();
        }
    }
    CheckForPat();
}

void GatherWindow::endSavedNotice() {
    showingSaved_ = false;
    refresh();
}

void GatherWindow::CheckForPat() {
    const bool pattern = gathering_.patternActive();
    GatheredText->setStyleSheet(
        pattern ? QStringLiteral("QPlainTextEdit { color: #FF0000; background: #FFFF00; }")
                : QStringLiteral("QPlainTextEdit { color: #000000; background: #FFFFFF; }"));
    ClrBtn->setEnabled(pattern);
}

void GatherWindow::saveGathered(bool thenExit) {
    const GatherSettings settings = hooks_.settings ? hooks_.settings() : GatherSettings{};
    gathering_.Save(settings);
    if (thenExit) {
        if (hooks_.showMainWindow) hooks_.showMainWindow();
        // Set before accept, so that a close event arriving on the way is not taken for one from
        // the window system, which would save a second time.
        closingByProgram_ = true;
        accept();
        return;
    }
    // From here until savedTimer_ fires, refresh leaves the box alone. Saving again within the 500
    // ms restarts the timer.
    showingSaved_ = true;
    refreshing_ = true;
    GatheredText->setPlainText(QStringLiteral("Saved"));
    refreshing_ = false;
    savedTimer_->start();
    CheckForPat();
}

void GatherWindow::addSeparator() {
    if (gathering_.patternActive()) return;
    GatheredText->setFocus();
    GatheredText->insertPlainText(forDisplay(gathering_.separatorInsertText()));
    gathering_.setBoxText(fromDisplay(GatheredText->toPlainText()));
    const GatherSettings settings = hooks_.settings ? hooks_.settings() : GatherSettings{};
    if (settings.soundOnCapture && hooks_.playPop) hooks_.playPop();
    // Comes last, since setFocus above drew the keyboard to this box and the next copy is made in
    // the other program.
    if (hooks_.activateTarget) hooks_.activateTarget();
}

void GatherWindow::clearFormatting() {
    gathering_.ClearFormatting();
    refresh();
}

void GatherWindow::SetWordWrap(bool on) {
    wordWrap_ = on;
    GatheredText->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    GatheredText->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    WrapBtn->setText(on ? QStringLiteral("Wordwrap Off") : QStringLiteral("Wordwrap On"));
}

void GatherWindow::SetHelp(bool shown) {
    helpShown_ = shown;
    HelpFrame->setVisible(shown);
    HelpBtn->setText(shown ? QStringLiteral("Help Off") : QStringLiteral("Help On"));
    layOut();
}

void GatherWindow::OQHelp(const QString& key) {
    QString shownKey = key;
    if (key == QLatin1String("text") && gathering_.patternActive()) shownKey = QStringLiteral("t2");
    // An empty key is not treated as a repeat, so the constructor's first call gets through
    // although helpKey_ is still empty.
    if (shownKey == helpKey_ && !helpKey_.isEmpty()) return;
    helpKey_ = shownKey;
    HelpLabel->setText(forDisplay(gatherHelp(shownKey, wordWrap_)));
}

void GatherWindow::layOut() {
    // Both pointers start out null, so a resize that comes before the controls are made is
    // ignored.
    if (!GatheredText || !HelpFrame) return;
    const double f = env().monitor(chrome().LayoutMonitorIndex).Scale;
    const auto px = [f](double twips) { return core::twipsToPixel(twips * f); };
    const int top = chrome().Mover ? chrome().Mover->height() + px(60) : px(435);
    const int buttonHeight = Savebtn[0]->height();
    // The 240 twips are 60 between box and buttons plus 180 below them. With a window height of
    // 4800, top at 435 and buttons of 375, the box gets 3750 and the buttons end at 4620. The
    // floor of 600 keeps the box from vanishing in a low window.
    const int height = std::max(px(600), this->height() - top - buttonHeight - px(240));
    const int panelWidth = px(2400);
    int boxWidth = width() - px(120);
    if (helpShown_) {
        HelpFrame->setGeometry(width() - panelWidth - px(90), top, panelWidth, height);
        HelpLabel->setGeometry(px(90), px(90), panelWidth - px(180), height - px(180));
        // At 7800 twips wide the box gets 7800 - 2400 - 180 = 5220 and, starting at 60, ends at
        // 5280, 30 short of the panel's edge at 5310.
        boxWidth = width() - panelWidth - px(180);
    }
    GatheredText->setGeometry(px(60), top, boxWidth, height);
    const int buttonTop = top + height + px(60);
    int left = px(60);
    for (QPushButton* button : {Savebtn[0], Savebtn[1], SepBtn, ClrBtn, WrapBtn, HelpBtn}) {
        button->move(left, buttonTop);
        left += button->width() + px(60);
    }
}

void GatherWindow::resizeEvent(QResizeEvent* event) {
    FramedDialog::resizeEvent(event);
    layOut();
}

void GatherWindow::closeEvent(QCloseEvent* event) {
    // Closing by the window system saves as "Exit" does; the close box drops the text.
    if (!closingByProgram_ && event->spontaneous()) {
        const GatherSettings settings = hooks_.settings ? hooks_.settings() : GatherSettings{};
        gathering_.Save(settings);
        if (hooks_.showMainWindow) hooks_.showMainWindow();
    }
    FramedDialog::closeEvent(event);
}

void GatherWindow::done(int result) {
    gathering_.Close();
    // GatherSession keeps the window object until the next opening or the unload, so a timer left
    // running would go on raising a closed window.
    topTimer_->stop();
    FramedDialog::done(result);
}

bool GatherWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GatheredText) {
        const QEvent::Type type = event->type();
        // While a pattern is recorded the text cannot be edited.
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && gathering_.patternActive())
            return true;
        // These events only choose the help and still reach the box; FocusIn covers arriving there
        // by keyboard.
        if (type == QEvent::Enter || type == QEvent::MouseMove || type == QEvent::FocusIn)
            OQHelp(QStringLiteral("text"));
    }
    return FramedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::capture_paste
