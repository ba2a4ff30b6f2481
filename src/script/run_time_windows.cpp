/*
 * Builds the windows a script shows while it runs and turns what the user does in them into
 * answers the caller reads after the window closes. A constructor lays out its controls in twips,
 * loads the window at a remembered or centred place, and wires the buttons. A button or key sets
 * the answer first and then accepts or rejects, which leads through done(), where the place is
 * stored. The cancel, menu and input windows share one place, while the pause and mouse windows
 * each keep their own. Several windows also report through the shared DialogResult code, which
 * MouseForm polls instead of closing from its button.
 */
#include "script/run_time_windows.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <cmath>

#include "core/formats/shared_codes.h"

namespace ovanta::script {

namespace {

using core::ChromeParts;
using core::TwipsBox;

// Opens at the shared place of the script windows when one is set, else centred on the main
// window's monitor.
void loadAtScriptBox(core::FramedDialog& window, const core::ScriptBoxPlace& box) {
    core::LookEnvironment& env = window.env();
    // Only Left decides: a Left of 0 counts as not set, whatever Top holds.
    if (box.Left != 0) {
        window.chrome().loadAt({box.Left, box.Top});
    } else {
        window.chrome().load(env.monitor(env.MainMonitorIndex));
    }
}

// Runs from the monitor timers of the cancel and menu windows as well as on closing, so the last
// window that moved or closed decides where the next one opens.
void storeScriptBox(QWidget& window, ScriptWindowPlaces& places) {
    const core::TwipsPoint at = core::pixelsToTwips(window.pos());
    places.Box.Left = at.X;
    places.Box.Top = at.Y;
}

// A window closing stores the shared place and takes the cancel window there.
void closeAtScriptBox(core::FramedDialog& window, ScriptWindowPlaces& places) {
    // In an emergency exit neither the shared place nor the cancel window is touched.
    if (window.env().EmergencyExit) return;
    storeScriptBox(window, places);
    if (places.moveCancelWindow) places.moveCancelWindow(window.pos());
}

// Both colours are set in both cases, because the same label is painted again when the highlight
// leaves it. The other roles of the label's palette stay as they are.
void paintLine(QLabel& label, bool highlighted) {
    QPalette palette = label.palette();
    const QPalette system = QApplication::palette();
    palette.setColor(QPalette::Window, highlighted ? system.color(QPalette::Highlight) : QColor(Qt::white));
    palette.setColor(QPalette::WindowText,
                     highlighted ? system.color(QPalette::HighlightedText) : QColor(Qt::black));
    // A QLabel does not fill its background by default, so without this the Window colour would
    // not show.
    label.setAutoFillBackground(true);
    label.setPalette(palette);
}

// Hands the timer back through the reference so that the form can expose it as a member. The form
// owns the timer, and `focus` may be null; otherwise it must live as long as the form, since the
// pointer is used when the timer fires.
void bringToFrontAfter200Ms(QDialog& window, QTimer*& timer, QWidget* focus) {
    timer = new QTimer(&window);
    timer->setSingleShot(true);
    timer->setInterval(200);
    // The window is also the context object, so the connection ends with it and the lambda cannot
    // run on a destroyed form.
    QObject::connect(timer, &QTimer::timeout, &window, [&window, focus] {
        window.raise();
        window.activateWindow();
        if (focus) focus->setFocus();
    });
    timer->start();
}

ChromeParts stripWithIcon() { return ChromeParts::titleStripOnly(true, true); }

// DialogResult of MouseForm's Cancel.
constexpr int kMouseFormCancel = 8;

}  // namespace

// ---- CancelScriptForm ----

CancelScriptForm::CancelScriptForm(core::LookEnvironment& env, ScriptWindowPlaces& places,
                                   std::function<void()> stopScript, QWidget* parent)
    : FramedDialog(env, QStringLiteral("CancelScriptForm"), 3150, 1620, ChromeParts::titleStripOnly(false, true),
                   parent),
      places_(places),
      stopScript_(std::move(stopScript)) {
    // The two halves of the working line meet without a gap: Label2 covers 0 to 1800
    // right-aligned, and Label3 goes on from 1800 for 1350, which fills the width of 3150.
    core::FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    Label1 = core::addLabel(f, this, QStringLiteral("Label1(0)"), QStringLiteral("Script Running"),
                            {0, 480, 3150, 255}, 8.25, Qt::AlignCenter);
    f.find(QStringLiteral("Label1(0)"))->Bold = true;
    Label2 = core::addLabel(f, this, QStringLiteral("Label2"), QStringLiteral("Working...   "), {0, 780, 1800, 255},
                            8.25, Qt::AlignRight | Qt::AlignVCenter);
    Label3 = core::addLabel(f, this, QStringLiteral("Label3"), {}, {1800, 780, 1350, 255}, 8.25,
                            Qt::AlignLeft | Qt::AlignVCenter);
    Command1 = new QPushButton(QStringLiteral("Terminate Script"), this);
    f.add(Command1, QStringLiteral("Command1"), {(3150 - 1800) / 2.0, 1125, 1800, 360}, 8.25);
    connect(Command1, &QPushButton::clicked, this, &CancelScriptForm::terminate);
    setModal(false);
    // Showing the window must not take the keyboard from the window in front, since it stays up
    // while the script works.
    setAttribute(Qt::WA_ShowWithoutActivating);
    loadAtScriptBox(*this, places_.Box);
    // Centres the button again after later layouts. The window was loaded before this connection
    // was made, so the same move is done once by hand below.
    connect(&chrome(), &core::WindowChrome::laidOut, this,
            [this] { Command1->move((width() - Command1->width()) / 2, Command1->y()); });
    Command1->move((width() - Command1->width()) / 2, Command1->y());
    // Moving this window during the run moves the shared place too, so a menu or input window
    // opened later starts there.
    connect(chrome().TimerMonitor, &QTimer::timeout, this, [this] { storeScriptBox(*this, places_); });
}

// The base is not called, so QDialog's own handling of Esc and Enter on the way down does not run.
void CancelScriptForm::keyPressEvent(QKeyEvent* event) {
    // Every key but Esc is swallowed; Esc acts when it comes up.
    event->accept();
}

void CancelScriptForm::cancel() { terminate(); }

// The window is hidden, not closed, so done() is not involved. An empty stopScript_ is allowed and
// leaves just the hiding.
void CancelScriptForm::terminate() {
    if (stopScript_) stopScript_();
    hide();
}

// ---- AbortForm ----

AbortForm::AbortForm(core::LookEnvironment& env, const AbortFormRequest& request,
                     std::function<void()> swallowKeyPress, QWidget* parent)
    : FramedDialog(env, QStringLiteral("AbortForm"), 5115, 1620, stripWithIcon(), parent), message_(request.Message) {
    core::FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    MsgArea = new QScrollArea(this);
    MsgArea->setFrameShape(QFrame::NoFrame);
    MsgArea->setWidgetResizable(true);
    MsgArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Msg = new QLabel(MsgArea);
    Msg->setTextFormat(Qt::PlainText);
    Msg->setWordWrap(true);
    // The label gets a copy with plain LF line ends, while message_ keeps the text as it came for
    // the measuring in fitMessage.
    Msg->setText(QString(request.Message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    MsgArea->setWidget(Msg);
    // One line and the margin of 215 twips that the fit keeps below the text.
    f.add(MsgArea, QStringLiteral("Msg"), {90, 510, 4935, 510}, 8.25);
    ContinueBtn = new QPushButton(request.ContinueCaption, this);
    f.add(ContinueBtn, QStringLiteral("ContinueBtn"), {90, 1140, 2325, 360}, 8.25);
    CancelBtn = new QPushButton(request.CancelCaption, this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {2700, 1140, 2325, 360}, 8.25);
    // With one button left, "OK" goes to (5115 - 2325) / 2 = 1395 twips from the left. The place
    // is changed in the layout before the window is loaded.
    if (request.EditorChecking) {
        ContinueBtn->hide();
        CancelBtn->setText(QStringLiteral("OK"));
        f.find(QStringLiteral("CancelBtn"))->Place.Left = (5115 - 2325) / 2.0;
    }
    // The dialog result runs against the captions: Continue rejects and Cancel accepts. Callers
    // should read aborted(), which turns true only in the Cancel handler.
    connect(ContinueBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(CancelBtn, &QPushButton::clicked, this, [this, swallowKeyPress = std::move(swallowKeyPress)] {
        if (swallowKeyPress) swallowKeyPress();
        aborted_ = true;
        // `this->` is needed because the plain name would mean the constructor's parameter `env`,
        // which the lambda does not capture.
        this->env().DialogResult() = core::dialog_result::kAbortScript;
        accept();
    });
    // Connected before the window is loaded, so that the first layout is fitted to the message as
    // well.
    connect(&chrome(), &core::WindowChrome::laidOut, this, &AbortForm::fitMessage);
    if (request.besideEditor) {
        chrome().load(env.monitor(env.MainMonitorIndex));
        const TwipsBox editor = *request.besideEditor;
        // The move comes after the load because it needs the final width: with the editor's right
        // edge at pixel 1200 and a window 341 wide, the left edge goes to 859.
        move(core::twipsToPixel(editor.right()) - width(), core::twipsToPixel(editor.Top));
    } else {
        chrome().load(env.monitor(env.MainMonitorIndex));
    }
    bringToFrontAfter200Ms(*this, Timer1, CancelBtn);
}

// Estimates the height of the message, lets abortFormFit choose alignment, scrolling and growth,
// and then applies them. Growth is added to the window and the message area alike, and the buttons
// move down by the same amount, so the spacing below the text stays.
void AbortForm::fitMessage() {
    const double scale = form().look().Scale > 0 ? form().look().Scale : 1.0;
    // At least 1, because the width is the divisor below.
    const int labelWidth = std::max(1, MsgArea->width());
    // The text's height with its lines wrapped at the label's width, in screen twips.
    int rows = 0;
    for (const QString& line : platform::splitTextLines(message_)) {
        // The width of a line over the width of the label, rounded up, gives its rows: 500 pixels
        // in a label of 200 take 3. An empty line still counts as 1.
        const int lineWidth = env().measure().textSize(line, Msg->font()).width();
        rows += std::max(1, int(std::ceil(double(lineWidth) / labelWidth)));
    }
    const int lineHeight = env().measure().textSize(QStringLiteral("X"), Msg->font()).height();
    const double textHeight = core::pixelToTwips(rows * lineHeight);
    // The monitor of the current layout is used, which need not be the main one.
    const core::MonitorInfo monitor = env().monitor(chrome().LayoutMonitorIndex);
    fit_ = abortFormFit(message_, scale, textHeight, core::pixelToTwips(MsgArea->height()),
                        core::pixelToTwips(height()), double(monitor.Height));
    Msg->setAlignment((fit_.LeftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    MsgArea->setVerticalScrollBarPolicy(fit_.Scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int extra = core::twipsToPixel(fit_.Growth);
    if (extra == 0) return;
    resize(width(), height() + extra);
    MsgArea->resize(MsgArea->width(), MsgArea->height() + extra);
    for (QPushButton* button : {ContinueBtn, CancelBtn}) button->move(button->x(), button->y() + extra);
    // Puts a lone "OK" in the middle in pixels, after the resize. isHidden is asked instead of
    // isVisible because this can run before the dialog is shown, when isVisible is false for every
    // child.
    if (CancelBtn->text() == QStringLiteral("OK") && ContinueBtn->isHidden())
        CancelBtn->move((width() - CancelBtn->width()) / 2, CancelBtn->y());
}

// ---- PauseForm ----

PauseForm::PauseForm(core::LookEnvironment& env, const PauseLayout& layout, OwnPlace& place, QWidget* parent)
    : FramedDialog(env, QStringLiteral("PauseForm"), 5000, 2370, stripWithIcon(), parent), place_(place) {
    core::FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    auto* frame = new QWidget(this);
    f.add(frame, QStringLiteral("SFrame"), {120, 480, 4760, 1260}, 8.25);
    // The rows start at 30, 330, 630 and 930 twips, so the last one ends at 1215, inside the
    // frame's 1260. A Highlighted outside 0 to 3 leaves all four lines plain.
    for (int k = 0; k < 4; ++k) {
        SLine[std::size_t(k)] = core::addLabel(f, frame, QStringLiteral("SLine(%1)").arg(k),
                                               layout.SLine[std::size_t(k)], {0, 30 + k * 300.0, 4760, 285}, 8.25);
        paintLine(*SLine[std::size_t(k)], k == layout.Highlighted);
    }
    ContinueBtn = new QPushButton(layout.Loop ? QStringLiteral("Repeat") : QStringLiteral("Continue"), this);
    f.add(ContinueBtn, QStringLiteral("ContinueBtn"), {120, 1860, 1500, 360}, 8.25);
    CancelBtn = new QPushButton(QStringLiteral("Exit Loop"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {1750, 1860, 1500, 360}, 8.25);
    // Outside a loop the middle button is only hidden. The other two keep their places at the left
    // and right edges.
    CancelBtn->setVisible(layout.Loop);
    EndBtn = new QPushButton(QStringLiteral("End Script"), this);
    f.add(EndBtn, QStringLiteral("EndBtn"), {3380, 1860, 1500, 360}, 8.25);
    ContinueBtn->setDefault(true);
    // Each button stores its answer before accept(). answer_ starts as Continue, so a window
    // closed in another way answers Continue.
    connect(ContinueBtn, &QPushButton::clicked, this, [this] {
        answer_ = PauseAnswer::Continue;
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        answer_ = PauseAnswer::ExitLoop;
        accept();
    });
    connect(EndBtn, &QPushButton::clicked, this, [this] {
        answer_ = PauseAnswer::EndScript;
        accept();
    });
    // The size passed here is the design size given to the base above; the two must be changed
    // together. Without a usable place the window opens on the main monitor.
    if (const auto at = ownPlaceToOpen(place_, env.MainMonitorIndex, 5000, 2370, env.monitorTable())) {
        chrome().loadAt(*at);
    } else {
        chrome().load(env.monitor(env.MainMonitorIndex));
    }
    bringToFrontAfter200Ms(*this, Timer1, ContinueBtn);
}

// The place is stored together with the index of the main monitor, because ownPlaceToOpen is given
// both when the window opens next time. An emergency exit leaves the old place alone.
void PauseForm::done(int result) {
    if (!env().EmergencyExit) {
        place_.TopLeft = core::pixelsToTwips(pos());
        place_.MainMonitorIndex = env().MainMonitorIndex;
    }
    FramedDialog::done(result);
}

// ---- MenuForm ----

namespace {

// Mode 1 is the only one of the modes 0 to 3 that does not stay on top. Modes 0 and 2 are also
// activated once shown, and mode 3 is shown without activation.
ChromeParts menuParts(int mode) {
    ChromeParts parts = ChromeParts::titleStripOnly(false, true);
    parts.StayOnTop = mode == 0 || mode == 2 || mode == 3;
    return parts;
}

}  // namespace

// The size of 2000 by 1500 passed to the base only serves until the items have been measured.
// selection_ gets the number of items here and counts them from 1.
MenuForm::MenuForm(core::LookEnvironment& env, int mode, const QString& items, ScriptWindowPlaces& places,
                   std::function<void()> stopScript, QWidget* parent)
    : FramedDialog(env, QStringLiteral("MenuForm"), 2000, 1500, menuParts(mode), parent),
      places_(places),
      stopScript_(std::move(stopScript)),
      selection_(int(menuItems(items).size())) {
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Script Menu"));
    const QStringList pieces = menuItems(items);
    const double itemHeight = 285;
    const double exitWidth = 1500;
    const double exitHeight = 360;
    QList<double> widths;
    for (const QString& piece : pieces) {
        auto* item = new QLabel(piece, this);
        item->setTextFormat(Qt::PlainText);
        // Without tracking, a label reports mouse moves only while a button is held, and the
        // highlight would not follow the pointer.
        item->setMouseTracking(true);
        // QLabel has no click signal, so eventFilter below handles hovering and clicking for the
        // items.
        item->installEventFilter(this);
        widths.append(core::pixelToTwips(env.measure().textSize(piece, item->font()).width()));
        Item.push_back(item);
    }
    const MenuGeometry g = menuGeometry(widths, itemHeight, exitWidth, exitHeight, chrome().parts().MoverHeight,
                                        env.Frame.BorderThickness);
    // The measured size must be in the design before loadAtScriptBox, which loads the window from
    // it.
    f.design().Width = g.WindowWidth;
    f.design().Height = g.WindowHeight;
    // Rows are stacked below the title strip: the third item has i = 2, is named Item(3) and
    // starts 570 twips under the strip.
    for (std::size_t i = 0; i < Item.size(); ++i)
        f.add(Item[i], QStringLiteral("Item(%1)").arg(i + 1),
              {g.ItemLeft, chrome().parts().MoverHeight + double(i) * itemHeight, g.ItemWidth, itemHeight}, 8.25);
    ExitBtn = new QPushButton(QStringLiteral("Exit Script"), this);
    f.add(ExitBtn, QStringLiteral("ExitBtn"), {g.ExitLeft, g.ExitTop, exitWidth, exitHeight}, 8.25);
    // The button never takes the focus, so Up, Down and Enter go on reaching the form.
    ExitBtn->setFocusPolicy(Qt::NoFocus);
    connect(ExitBtn, &QPushButton::clicked, this, &MenuForm::cancel);
    if (mode == 3) setAttribute(Qt::WA_ShowWithoutActivating);
    loadAtScriptBox(*this, places_.Box);
    connect(chrome().TimerMonitor, &QTimer::timeout, this, [this] { storeScriptBox(*this, places_); });
    highlight();
    if (mode == 0 || mode == 2) {
        // A delay of 0 runs this when the event loop next turns. In the constructor the window is
        // not shown yet, so raising it there would come too early.
        QTimer::singleShot(0, this, [this] {
            raise();
            activateWindow();
        });
    }
}

// Repaints all items, which also clears the one that was marked before. selected() counts from 1
// and the vector from 0.
void MenuForm::highlight() {
    for (std::size_t i = 0; i < Item.size(); ++i) paintLine(*Item[i], int(i) + 1 == selection_.selected());
}

// `item` counts from 1, since 0 means that nothing was chosen. It is stored before accept(),
// because accept() already runs done().
void MenuForm::choose(int item) {
    chosen_ = item;
    accept();
}

// The shared code is cleared before the script is stopped, and chosen_ goes back to 0 so that the
// caller does not see an item.
void MenuForm::cancel() {
    env().DialogResult() = 0;
    if (stopScript_) stopScript_();
    chosen_ = 0;
    reject();
}

// Hovering moves the same selection that the keys move, so Enter chooses the item last pointed at
// unless Up or Down moved on. The release of the left button chooses and is consumed; hover events
// still go on to the base.
bool MenuForm::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < Item.size(); ++i) {
        if (watched != Item[i]) continue;
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            selection_.hover(int(i) + 1);
            highlight();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            choose(int(i) + 1);
            return true;
        }
    }
    return FramedDialog::eventFilter(watched, event);
}

void MenuForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // With nothing selected Enter is swallowed without closing. It is not passed on in either
        // case, so QDialog's handling of Enter stays out.
        if (selection_.selected() > 0) choose(selection_.selected());
        return;
    }
    FramedDialog::keyPressEvent(event);
}

// The highlight moves when the key comes up; a press of Up or Down goes to the base.
void MenuForm::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->accept();
        if (event->key() == Qt::Key_Up) {
            selection_.up();
        } else {
            selection_.down();
        }
        highlight();
        return;
    }
    FramedDialog::keyReleaseEvent(event);
}

// Both choose() and cancel() end here, so the place is stored while the window still has its
// position.
void MenuForm::done(int result) {
    closeAtScriptBox(*this, places_);
    FramedDialog::done(result);
}

// ---- InputForm and InputForm2 ----

InputForm::InputForm(core::LookEnvironment& env, Lines lines, const QString& prompt, bool textInput,
                     ScriptWindowPlaces& places, std::function<void()> swallowKeyPress, QWidget* parent)
    : FramedDialog(env, lines == Lines::One ? QStringLiteral("InputForm") : QStringLiteral("InputForm2"), 4500,
                   lines == Lines::One ? 1500 : 2700, stripWithIcon(), parent),
      lines_(lines),
      numbers_(!textInput),
      places_(places),
      swallowKeyPress_(std::move(swallowKeyPress)) {
    // InputForm2 is 1200 twips taller than InputForm, and the text box (1530 against 330) and the
    // button row (2205 against 1005) differ by the same 1200. A change to one height has to be
    // made in all three.
    core::FormLayout& f = form();
    QString caption = textInput ? QStringLiteral("Please input text") : QStringLiteral("Please input a number");
    if (!prompt.isEmpty()) caption = prompt;
    chrome().setTitle(caption);
    const double buttonTop = lines == Lines::One ? 1005 : 2205;
    QWidget* box = nullptr;
    if (lines == Lines::One) {
        Text1 = new QLineEdit(this);
        f.add(Text1, QStringLiteral("Text1"), {120, 510, 4260, 330}, 9.75, core::ControlKind::UnicodeText);
        box = Text1;
    } else {
        Text2 = new QPlainTextEdit(this);
        // Tab then leads to the buttons instead of being typed into the text.
        Text2->setTabChangesFocus(true);
        // The layout name is Text1 in both forms, although the member is Text2 here.
        f.add(Text2, QStringLiteral("Text1"), {120, 510, 4260, 1530}, 9.75, core::ControlKind::UnicodeText);
        box = Text2;
    }
    // The filter sees keys before the box does, which lets it hold back Esc, Enter and unwanted
    // characters.
    box->installEventFilter(this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {780, buttonTop, 1335, 360}, 8.25);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {2385, buttonTop, 1335, 360}, 8.25);
    // Neither button may become the default by itself, or QDialog could push it on Enter besides
    // what the filter does.
    OKBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &InputForm::pressOK);
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        this->env().DialogResult() = core::dialog_result::kAbortScript;
        // The first field is true when there is no answer, which is also the starting value of
        // answer_.
        answer_ = {true, {}};
        reject();
    });
    loadAtScriptBox(*this, places_.Box);
    box->setFocus();
}

// Exactly one of Text1 and Text2 is set by the constructor. In the several-line form "a", LF, "b"
// comes back with CR LF between the letters, so 3 characters become 4.
QString InputForm::text() const {
    if (Text1) return Text1->text();
    // The script holds CR LF line ends.
    return Text2->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void InputForm::pressOK() {
    const QString typed = text();
    // The window stays open and the box gets the focus back, so a script never receives an empty
    // text as a given answer.
    if (typed.isEmpty()) {
        env().sound().playExclamation();
        if (Text1) {
            Text1->setFocus();
        } else {
            Text2->setFocus();
        }
        return;
    }
    // Quotes are hidden as character 2 so that the line keeps its own quoting.
    answer_ = {false, QString(typed).replace(u'"', QChar(0x0002))};
    accept();
}

// Clicking the button in code gives Esc the same abort code and answer as the mouse. The key is
// swallowed first, while the window is still open.
void InputForm::cancel() {
    if (swallowKeyPress_) swallowKeyPress_();
    CancelBtn->click();
}

// Unlike Cancel, this leaves DialogResult alone, so the script is not marked as aborted.
void InputForm::closeWithoutAnswer() {
    answer_ = {true, {}};
    reject();
}

bool InputForm::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // One of the two pointers is null, and `watched` cannot match it, so one test serves both
    // forms.
    if (!key || (watched != Text1 && watched != Text2)) {
        if (event->type() == QEvent::FocusIn && (watched == Text1 || watched == Text2)) raise();
        return FramedDialog::eventFilter(watched, event);
    }
    auto& keyEvent = static_cast<QKeyEvent&>(*event);
    const bool press = event->type() == QEvent::KeyPress;
    const bool enter = keyEvent.key() == Qt::Key_Return || keyEvent.key() == Qt::Key_Enter;
    if (keyEvent.key() == Qt::Key_Escape) {
        // The press is consumed and the release acts. If the window closed on the press, the
        // release would go to whichever window has the focus next. Releases made by auto-repeat do
        // not count.
        if (!press && !keyEvent.isAutoRepeat()) cancel();
        return true;
    }
    if (enter && lines_ == Lines::One) {
        // Swallowed going down; OK when it comes up.
        if (!press && !keyEvent.isAutoRepeat()) pressOK();
        return true;
    }
    // Only presses are filtered by character. Enter is let through so that several numbers can be
    // typed on separate lines; in the one-line form it has already been handled above.
    if (press && numbers_ && !enter && numberModeDrops(keyEvent.key(), keyEvent.text())) return true;
    return FramedDialog::eventFilter(watched, event);
}

void InputForm::done(int result) {
    closeAtScriptBox(*this, places_);
    FramedDialog::done(result);
}

// ---- MouseForm ----

MouseForm::MouseForm(core::LookEnvironment& env, MouseFormDesktop& desktop, OwnPlace& place, QWidget* parent)
    : FramedDialog(env, QStringLiteral("MouseForm"), 5400, 2700, stripWithIcon(), parent),
      desktop_(desktop),
      place_(place) {
    core::FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    Label3 = core::addLabel(f, this, QStringLiteral("Label3"), QStringLiteral("Get mouse coordinates relative to........ "),
                            {120, 480, 5160, 285});
    TypeOpt[0] = new QRadioButton(QStringLiteral(" The Active Window "), this);
    f.add(TypeOpt[0], QStringLiteral("TypeOpt(0)"), {360, 840, 2400, 285}, 8.25,
          core::ControlKind::CheckOrOption);
    TypeOpt[1] = new QRadioButton(QStringLiteral(" The Screen"), this);
    f.add(TypeOpt[1], QStringLiteral("TypeOpt(1)"), {2880, 840, 2400, 285}, 8.25,
          core::ControlKind::CheckOrOption);
    Label1 = core::addLabel(f, this, QStringLiteral("Label1"), {}, {120, 1260, 5160, 735}, 8.25,
                            Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {2025, 2160, 1350, 360}, 8.25);
    connect(TypeOpt[0], &QRadioButton::clicked, this, [this] { setOption(MouseOption::ActiveWindow); });
    connect(TypeOpt[1], &QRadioButton::clicked, this, [this] { setOption(MouseOption::Screen); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        // The button only leaves a code. pollAnswer finds it at its next tick and closes the
        // window, so the button and the keyboard hook end in the same place.
        this->env().DialogResult() = kMouseFormCancel;
    });
    // Set before the window is loaded, so the instructions are there from the start.
    setOption(MouseOption::ActiveWindow);
    if (const auto at = ownPlaceToOpen(place_, env.MainMonitorIndex, 5400, 2700, env.monitorTable())) {
        chrome().loadAt(*at);
    } else {
        chrome().load(env.monitor(env.MainMonitorIndex));
    }
    bringToFrontAfter200Ms(*this, Timer1, nullptr);
    // The hook's answer is polled while the window waits; 50 ms is quick to the eye and idle.
    AnswerPoll = new QTimer(this);
    AnswerPoll->setInterval(50);
    connect(AnswerPoll, &QTimer::timeout, this, &MouseForm::pollAnswer);
    AnswerPoll->start();
}

void MouseForm::setOption(MouseOption option) {
    option_ = option;
    // Checking one radio button clears its neighbour. setChecked does not send clicked, so this
    // does not call itself again.
    TypeOpt[option == MouseOption::ActiveWindow ? 0 : 1]->setChecked(true);
    Label1->setText(option == MouseOption::ActiveWindow
                        ? QStringLiteral("Make the window you intend to click in the active window.  Position the "
                                         "mouse where you want the click to be and press the Esc key.")
                        : QStringLiteral("Position the mouse where you want the click to be and press the Esc key."));
}

void MouseForm::pollAnswer() {
    // A reference, so writing 0 clears the shared code itself. It is cleared before acting, so
    // that the next tick does not handle the same answer twice. Codes other than these two are
    // left in place.
    qint32& code = env().DialogResult();
    if (code == kMouseFormCancel) {
        code = 0;
        answer_ = {};
        reject();
    } else if (code == core::dialog_result::kEscapePressed) {
        code = 0;
        takePosition();
    }
}

void MouseForm::takePosition() {
    // The pointer is read before anything else, so it is the position at which Esc was noticed.
    // The rectangle of the window in front is asked for only when the coordinates are to be
    // relative to it.
    const QPoint pointer = desktop_.pointer();
    const std::optional<QString> text =
        mousePositionText(option_, pointer, option_ == MouseOption::ActiveWindow ? desktop_.foregroundWindowRect()
                                                                                 : std::nullopt,
                          env().monitorTable());
    if (!text) {
        // Polling rests while the message is up. The code is set to 0 before it starts again, so
        // an Esc that reached the hook in the meantime is not taken as a new position.
        AnswerPoll->stop();
        raise();
        activateWindow();
        env().messages().show(QString::fromLatin1(kMouseOutsideWindow), platform::MessageStyle::Ok);
        desktop_.bringForegroundBack();
        env().DialogResult() = 0;
        AnswerPoll->start();
        return;
    }
    bool put = desktop_.putOnClipboard(*text);
    // One more try after pending events have run. If that fails too, the window still closes, and
    // the answer carries both the text and the mark that it is not on the clipboard.
    if (!put) {
        QApplication::processEvents();
        put = desktop_.putOnClipboard(*text);
    }
    answer_ = {false, !put, *text};
    accept();
}

void MouseForm::done(int result) {
    // Stopped first, so that no tick can act on a window that is closing.
    AnswerPoll->stop();
    if (!env().EmergencyExit) {
        place_.TopLeft = core::pixelsToTwips(pos());
        place_.MainMonitorIndex = env().MainMonitorIndex;
    }
    FramedDialog::done(result);
}

}  // namespace ovanta::script
