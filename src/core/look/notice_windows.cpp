#include "core/look/notice_windows.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "core/formats/text_helpers.h"

namespace ovanta::core {

namespace {

// A hidden widget that keeps the keyboard focus away from the window's texts.
QWidget* focusHolder(QWidget* parent) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("Holdfocus"));
    holder->setFocusPolicy(Qt::StrongFocus);
    holder->setGeometry(0, 0, 0, 0);
    return holder;
}

}  // namespace

PleaseWaitWindow::PleaseWaitWindow(LookEnvironment& env, Kind kind, const MonitorInfo& monitor,
                                   QWidget* parent)
    : FramedDialog(
          env, kind == Kind::Saving ? QStringLiteral("SavingForm") : QStringLiteral("PleaseWait"), 3600, 1260,
          [] {
              ChromeParts parts = ChromeParts::titleStripOnly(false, false);
              parts.StayOnTop = false;
              return parts;
          }(),
          parent) {
    chrome().setTitle(kind == Kind::Saving ? QStringLiteral("Saving") : env.ProgramTitle);
    auto* label = new QLabel(QStringLiteral("Please wait."), this);
    label->setAlignment(Qt::AlignCenter);
    ControlDesign& text = form().add(label, QStringLiteral("PleaseWaitLabel"), {0, 600, 3600, 360}, 12);
    text.Bold = true;
    text.Tag = QStringLiteral("B");
    Holdfocus_ = focusHolder(this);
    chrome().load(monitor);
}

void PleaseWaitWindow::showNow() {
    show();
    Holdfocus_->setFocus();
    repaint();
}

JustLoadingWindow::JustLoadingWindow(LookEnvironment& env, const QString& fileName,
                                     const MonitorInfo& monitor, QWidget* parent)
    : FramedDialog(env, QStringLiteral("Justloading"), 4800, 1440, ChromeParts::titleStripOnly(false, false),
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    chrome().setTitle(env.ProgramTitle);
    addLabel(form(), this, QStringLiteral("LoadingLabel"), QStringLiteral("Just loading the sheet with"),
             {0, 540, 4800, 300}, 9.75, Qt::AlignCenter);
    QLabel* name = addLabel(form(), this, QStringLiteral("Filename"), fileName, {120, 900, 4560, 300}, 9.75,
                            Qt::AlignCenter);
    name->setTextFormat(Qt::PlainText);
    chrome().load(monitor);
    env.sound().playExclamation();
    TimerMultiPage = new QTimer(this);
    TimerMultiPage->setSingleShot(true);
    TimerMultiPage->setInterval(7000);
    connect(TimerMultiPage, &QTimer::timeout, this, &QWidget::close);
    TimerMultiPage->start();
}

ScriptMessageWindow::ScriptMessageWindow(LookEnvironment& env, ScriptMessageRequest request,
                                         ScriptBoxPlace& place, Hooks hooks, QWidget* parent)
    : FramedDialog(env, QStringLiteral("MessageForm"), 5115, 1335, ChromeParts::titleStripOnly(false, true),
                   parent),
      place_(place),
      hooks_(std::move(hooks)) {
    FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    Msg = new QLabel(this);
    Msg->setTextFormat(Qt::PlainText);
    ControlDesign& msg = f.add(Msg, QStringLiteral("Msg"), {90, 510, 4905, 240}, 8.25);
    msg.Bold = true;
    msg.Tag = QStringLiteral("B");
    ContinueBtn = new QPushButton(request.ContinueCaption, this);
    f.add(ContinueBtn, QStringLiteral("ContinueBtn"), {90, 900, 1965, 360}, 8.25);
    AbortBtn = new QPushButton(QStringLiteral("Abort"), this);
    f.add(AbortBtn, QStringLiteral("AbortBtn"), {2130, 900, 855, 360}, 8.25);
    CancelBtn = new QPushButton(request.CancelCaption, this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {3060, 900, 1935, 360}, 8.25);
    AbortBtn->setVisible(request.ShowAbort);
    ContinueBtn->setDefault(true);
    setTabOrder(ContinueBtn, AbortBtn);
    setTabOrder(AbortBtn, CancelBtn);
    connect(ContinueBtn, &QPushButton::clicked, this, [this] { answerWith(ScriptMessageAnswer::Continue); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { answerWith(ScriptMessageAnswer::Second); });
    connect(AbortBtn, &QPushButton::clicked, this, [this] { answerWith(ScriptMessageAnswer::Abort); });

    text_ = prepareScriptMessage(request.Message, 1);
    Msg->setText(forDisplay(text_.Text));
    Msg->setAlignment((text_.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    connect(&chrome(), &WindowChrome::laidOut, this, &ScriptMessageWindow::fitMessage);
    if (place_.Left != 0) {
        chrome().loadAt({place_.Left, place_.Top});
    } else {
        chrome().load(env.monitor(env.MainMonitorIndex));
    }

    connect(chrome().TimerMonitor, &QTimer::timeout, this, [this] {
        const TwipsPoint at = pixelsToTwips(pos());
        place_.Left = at.X;
        place_.Top = at.Y;
    });
    AnswerTimer = new QTimer(this);
    AnswerTimer->setInterval(500);
    connect(AnswerTimer, &QTimer::timeout, this, &ScriptMessageWindow::pollKeyboardAnswer);
    AnswerTimer->start();
}

void ScriptMessageWindow::fitMessage() {
    // The message keeps its classic bold font whatever the program font is.
    QFont font = Msg->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    Msg->setFont(font);
    const double scale = form().look().Scale;
    const int extra = twipsToPixel(text_.LineBreaks * 215 * scale);
    if (extra == 0) return;
    resize(width(), height() + extra);
    Msg->resize(Msg->width(), Msg->height() + extra);
    for (QPushButton* button : {ContinueBtn, AbortBtn, CancelBtn})
        button->move(button->x(), button->y() + extra);
}

void ScriptMessageWindow::pollKeyboardAnswer() {
    switch (timer_.tick(env().DialogResult())) {
        case ScriptMessageTimer::Action::PressContinue:
            ContinueBtn->click();
            break;
        case ScriptMessageTimer::Action::PressSecond:
            CancelBtn->click();
            break;
        case ScriptMessageTimer::Action::EnterKeyboardMode:
            if (hooks_.bringTargetToFront) hooks_.bringTargetToFront();
            break;
        case ScriptMessageTimer::Action::BringToFront:
            AnswerTimer->stop();
            raise();
            activateWindow();
            ContinueBtn->setFocus();
            break;
        case ScriptMessageTimer::Action::None:
            break;
    }
}

void ScriptMessageWindow::answerWith(ScriptMessageAnswer answer) {
    answer_ = answer;
    if (answer == ScriptMessageAnswer::Second) env().DialogResult() = dialog_result::kAbortScript;
    accept();
}

void ScriptMessageWindow::done(int result) {
    if (!answer_) answer_ = ScriptMessageAnswer::Closed;
    if (!env().EmergencyExit) {
        const TwipsPoint at = pixelsToTwips(pos());
        place_.Left = at.X;
        place_.Top = at.Y;
        if (hooks_.moveCancelWindow) hooks_.moveCancelWindow(pos());
    }
    AnswerTimer->stop();
    FramedDialog::done(result);
}

DebugWindow::DebugWindow(LookEnvironment& env, const ScriptDebugData& data, const DebugPanelValues& values,
                         DebugWindowPlace& place, std::function<QString(const QString&)> properCase,
                         QWidget* parent)
    : FramedDialog(env, QStringLiteral("DebugForm"), 12375, 3930, ChromeParts::titleStripOnly(true, true),
                   parent),
      place_(place) {
    FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Debug"));
    VarList = new QListWidget(this);
    f.add(VarList, QStringLiteral("VarList"), {60, 450, 5325, 2790}, 8.25, ControlKind::UnicodeText);
    static constexpr double kRowTops[] = {480, 810, 1140, 1440, 1770, 2100, 2430, 2730, 3060};
    for (int i = 0; i < 9; ++i) {
        names_.push_back(addLabel(f, this, QStringLiteral("Names(%1)").arg(18 + i), {},
                                  {5550, kRowTops[i], 1500, 255}, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
        values_.push_back(addLabel(f, this, QStringLiteral("Values(%1)").arg(18 + i), {},
                                   {7110, kRowTops[i], 3630, 255}, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    }
    addLabel(f, this, QStringLiteral("Names(27)"), QStringLiteral("Named Windows"), {10800, 480, 1500, 255},
             8.25, Qt::AlignLeft | Qt::AlignVCenter);
    NamedWindows = addLabel(f, this, QStringLiteral("NamedWindows"), {}, {10800, 750, 1500, 2490}, 8.25,
                            Qt::AlignLeft | Qt::AlignTop);
    addLabel(f, this, QStringLiteral("LineFeedNote"), QStringLiteral("Line Feeds in text are shown as Cr$"),
             {5550, 3480, 4500, 255}, 8.25, Qt::AlignLeft | Qt::AlignVCenter);
    ContinueBtn = new QPushButton(QStringLiteral("Continue"), this);
    f.add(ContinueBtn, QStringLiteral("ContinueBtn"), {60, 3480, 2325, 360}, 8.25);
    CancelBtn = new QPushButton(QStringLiteral("Abort Script"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {2610, 3480, 2325, 360}, 8.25);
    ContinueBtn->setDefault(true);
    connect(ContinueBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        aborted_ = true;
        this->env().DialogResult() = dialog_result::kAbortScript;
        accept();
    });

    if (place_.TopLeft) {
        chrome().loadAt(*place_.TopLeft);
    } else {
        chrome().load(env.monitor(env.MainMonitorIndex));
    }
    // Widths in the program font at the window's scale, in twips.
    const QFont font = VarList->font();
    const TextWidth width = [&env, font](const QString& text) {
        return pixelToTwips(env.measure().textSize(text, font).width());
    };
    const double valueWidth = pixelToTwips(values_.front()->width());
    const DebugContent content = LoadDebugValues(data, values, valueWidth, width, properCase);
    VarList->addItems(content.VarList);
    for (std::size_t i = 0; i < content.Panel.size() && i < names_.size(); ++i) {
        names_[i]->setText(content.Panel[i].Name);
        values_[i]->setText(content.Panel[i].Value);
    }
    NamedWindows->setText(content.NamedWindows.join(QLatin1Char('\n')));
    connect(chrome().TimerMonitor, &QTimer::timeout, this, [this] { place_.TopLeft = pixelsToTwips(pos()); });
}

QLabel* DebugWindow::Values(int index) const {
    const int i = index - 18;
    return i >= 0 && i < int(values_.size()) ? values_[std::size_t(i)] : nullptr;
}

void DebugWindow::done(int result) {
    if (!env().EmergencyExit) place_.TopLeft = pixelsToTwips(pos());
    FramedDialog::done(result);
}

AboutWindow::AboutWindow(LookEnvironment& env, bool onTop, Hooks hooks, QWidget* parent)
    : FramedDialog(
          env, QStringLiteral("AboutForm"), 5400, 2880,
          [onTop] {
              ChromeParts parts = ChromeParts::titleStripOnly(true, true);
              parts.StayOnTop = onTop;
              return parts;
          }(),
          parent),
      hooks_(std::move(hooks)) {
    FormLayout& f = form();
    chrome().setTitle(QStringLiteral("About ") + env.ProgramTitle);
    addLabel(f, this, QStringLiteral("ProgramName"), env.ProgramTitle, {0, 570, 5400, 480}, 15.75,
             Qt::AlignCenter);
    f.find(QStringLiteral("ProgramName"))->Bold = true;
    f.find(QStringLiteral("ProgramName"))->Tag = QStringLiteral("B");
    addLabel(f, this, QStringLiteral("VersionLabel"),
             QStringLiteral("Version ") + aboutVersionText(kProgramVersion), {0, 1110, 5400, 300}, 9.75,
             Qt::AlignCenter);
    TabBar = new QWidget(this);
    TabBar->setObjectName(QStringLiteral("TabBar"));
    TabBar->setStyleSheet(QStringLiteral("#TabBar { border: 2px solid #3070d0; border-radius: 3px; }"));
    TabBar->hide();
    f.add(TabBar, QStringLiteral("TabBar"), {300, 1560, 4800, 390});
    LatestVersionLink = addLabel(f, this, QStringLiteral("LatestVersionLink"),
                                 QStringLiteral("Click here to check if you have the latest version."),
                                 {300, 1620, 4800, 270}, 8.25, Qt::AlignCenter);
    LatestVersionLink->setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
    LatestVersionLink->setCursor(Qt::PointingHandCursor);
    LatestVersionLink->installEventFilter(this);
    OKBtn = new QPushButton(QStringLiteral("Close"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {2092, 2220, 1215, 375}, 8.25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    Holdfocus_ = focusHolder(this);
    connect(&chrome(), &WindowChrome::laidOut, this,
            [this] { OKBtn->move((width() - OKBtn->width()) / 2, OKBtn->y()); });
    chrome().load(env.monitor(env.MainMonitorIndex));
}

void AboutWindow::followLatestVersionLink() {
    if (hooks_.openLatestVersionPage) hooks_.openLatestVersionPage();
    accept();
    if (hooks_.minimiseMainWindow) hooks_.minimiseMainWindow();
}

bool AboutWindow::focusNextPrevChild(bool) {
    // Tab moves between the link (marked by the bar) and Close.
    if (TabBar->isVisible()) {
        TabBar->hide();
        OKBtn->setFocus();
    } else {
        TabBar->show();
        TabBar->raise();
        LatestVersionLink->raise();
        Holdfocus_->setFocus();
    }
    return true;
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && TabBar->isVisible()) {
        event->accept();
        followLatestVersionLink();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    FramedDialog::keyPressEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LatestVersionLink && event->type() == QEvent::MouseButtonRelease) {
        followLatestVersionLink();
        return true;
    }
    return FramedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::core
