#include "menus_options/exclude_form.h"

#include <QKeyEvent>

#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/dialog_parts.h"
#include "core/formats/text_helpers.h"
#include "core/ports/main_window_frame_port.h"
#include "platform/file_system.h"

namespace ovanta::menus_options {

namespace {

// Labels 1 is not used; the others explain the list.
const char* const kLabelTexts[] = {
    "Enter the programs from which you do not want clips to be captured.",
    "",
    "For Example - To exclude clips from MS Word and MS Excel, enter",
    "Word",
    "Excel",
};

}  // namespace

ExcludeList::ExcludeList(platform::FileSystem& files, const QString& dataFolder)
    : files_(files), path_(dataFolder + QLatin1String(capture_paste::kExcludeFileName)) {}

QString ExcludeList::read() {
    const platform::FileResult<QByteArray> file = files_.readFile(path_);
    return file.ok() ? capture_paste::excludeListText(file.value) : QString();
}

bool ExcludeList::save(const QString& text) {
    return files_.writeFileAtomic(path_, capture_paste::excludeListFile(text)) == platform::FileError::None;
}

ExcludeForm::ExcludeForm(core::LookEnvironment& look, core::AppState& state, ExcludeList& list,
                         ExcludeFormHost& host, const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(look, core::DialogForm::ExcludeForm, 5400, 4800, parent),
      state_(state),
      list_(list),
      host_(host) {
    core::FormLayout& f = form();
    Picture1 =
        capture_paste::addFrame(f, this, QStringLiteral("Picture1"), QString(), {120, 420, 5160, 1680});
    const core::TwipsBox places[] = {
        {120, 120, 4900, 450}, {}, {120, 600, 4900, 450}, {600, 1080, 2000, 240}, {600, 1320, 2000, 240}};
    for (int i = 0; i < 5; ++i) {
        if (i == 1) continue;
        QLabel* label = core::addLabel(f, Picture1, QStringLiteral("Label1(%1)").arg(i),
                                       QString::fromLatin1(kLabelTexts[i]), places[i]);
        label->setWordWrap(true);
        capture_paste::onClick(label, [this] { OKBtn_Click(); });
        Label1[std::size_t(i)] = label;
    }
    capture_paste::onClick(Picture1, [this] { OKBtn_Click(); });

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    f.add(Text1, QStringLiteral("Text1"), {120, 2220, 5160, 1860});
    OKBtn = capture_paste::addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"),
                                     {1320, 4200, 1200, 375});
    ClearBtn = capture_paste::addButton(f, this, QStringLiteral("ClearBtn"), QStringLiteral("Clear"),
                                        {2880, 4200, 1200, 375});
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtn_Click(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtn_Click(); });

    Text1->setPlainText(core::forDisplay(list_.read()));
    chrome().load(opener);
    Text1->setFocus();
}

void ExcludeForm::OKBtn_Click() {
    if (saved_) return;
    saved_ = list_.save(core::fromDisplay(Text1->toPlainText()));
    host_.LoadExcludeList();
    accept();
}

void ExcludeForm::ClearBtn_Click() {
    Text1->clear();
    Text1->setFocus();
}

bool ExcludeForm::formKey(QKeyEvent& event) {
    if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Escape) state_.SwallowKeyPress = true;
    return ChromedDialog::formKey(event);
}

void ShowExcludeForm(core::LookEnvironment& look, core::AppState& state, platform::FileSystem& files,
                     core::MainWindowFramePort& mainWindow, ExcludeFormHost& host) {
    const core::TwipsBox mainBox = mainWindow.Geometry();
    ExcludeList list(files, state.DataFolder);
    mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    core::ShowDialog<ExcludeForm>(
        look, core::dialogOpenerMonitor(look, mainBox),
        [&](const core::MonitorInfo& opener) {
            return std::make_unique<ExcludeForm>(look, state, list, host, opener);
        },
        [](ExcludeForm& form) { return form.saved(); },
        [mainBox](const core::TwipsBox&) { return mainBox.topLeft(); });
    if (!look.EmergencyExit) mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
}

}  // namespace ovanta::menus_options
