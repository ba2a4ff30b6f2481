#include "main_window/auto_clip_name.h"

#include <QEvent>

#include "capture_paste/dialog_parts.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/numbered_names.h"

namespace ovanta::main_window {

namespace {

constexpr int kLastSearchedNumber = 998;

}  // namespace

void applyAutoClipName(core::AutoClipNames& names, const QString& text, const QString& shownRoot) {
    if (text == shownRoot) return;
    for (int number = 1; number <= kLastSearchedNumber; ++number) {
        const QString suffix = QStringLiteral(" %1").arg(number, 3, 10, QChar(u'0'));
        const qsizetype at = text.indexOf(suffix);
        if (at < 0) continue;
        names.NextClipName = text.left(at);
        names.AutoNameCounter = number == 1 ? 999 : number - 1;
        return;
    }
    names.NextClipName = text;
    names.AutoNameCounter = 0;
}

void cancelAutoClipNames(core::AutoClipNames& names) {
    names.NextClipName.clear();
    names.AutoNameCounter = 0;
}

GetAutoClipName::GetAutoClipName(core::LookEnvironment& look, core::AutoClipNames& names,
                                 const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(look, core::DialogForm::GetAutoClipName, 4800, 3900, parent),
      names_(names),
      shownRoot_(names.NextClipName) {
    core::FormLayout& f = form();
    Label1 = core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Enter the name for new clips"),
                            {240, 480, 4320, 285});
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    f.add(Text1, QStringLiteral("Text1"), {240, 800, 4320, 330});
    OKBtn = capture_paste::addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"),
                                     {960, 1320, 1200, 375});
    CancelBtn = capture_paste::addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                                         {2640, 1320, 1200, 375});
    HelpLabel =
        capture_paste::addHelpArea(f, this, QStringLiteral("HelpLabel"), {240, 1860, 4320, 1860}, &HelpFrame);
    HelpLabel->setText(core::forDisplay(QString::fromLatin1(kAutoNameHelp)));
    capture_paste::onClick(HelpLabel, [this] { reject(); });
    if (HelpFrame) capture_paste::onClick(HelpFrame, [this] { reject(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtn_Click(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Click(); });
    Text1->installEventFilter(this);

    Text1->setText(names_.NextClipName);
    chrome().load(opener);
    Text1->setFocus();
    Text1->selectAll();
}

void GetAutoClipName::OKBtn_Click() {
    applyAutoClipName(names_, Text1->text(), shownRoot_);
    accept();
}

void GetAutoClipName::CancelBtn_Click() {
    cancelAutoClipNames(names_);
    accept();
}

bool GetAutoClipName::eventFilter(QObject* watched, QEvent* event) {
    // The whole name is selected whenever the box takes the focus.
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(Text1, &QLineEdit::selectAll, Qt::QueuedConnection);
    return ChromedDialog::eventFilter(watched, event);
}

void ShowGetAutoClipName(core::LookEnvironment& look, core::AutoClipNames& names,
                         core::MainWindowFramePort& mainWindow) {
    const core::TwipsBox mainBox = mainWindow.Geometry();
    core::ShowDialog<GetAutoClipName>(
        look, core::dialogOpenerMonitor(look, mainBox),
        [&](const core::MonitorInfo& opener) {
            return std::make_unique<GetAutoClipName>(look, names, opener);
        },
        [](GetAutoClipName&) { return true; },
        [mainBox](const core::TwipsBox& dialog) {
            return core::TwipsPoint{mainBox.Left + (mainBox.Width - dialog.Width) / 2,
                                    mainBox.Top + (mainBox.Height - dialog.Height) / 2};
        });
}

}  // namespace ovanta::main_window
