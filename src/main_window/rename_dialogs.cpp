#include "main_window/rename_dialogs.h"

#include <QEvent>

#include "core/formats/clip_text.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/preview_port.h"
#include "main_window/grid_windows.h"

namespace ovanta::main_window {

namespace {

constexpr double kWidth = 5340;
constexpr QPointF kColorOrigin{240, 1500};
constexpr double kColorSize = 300;
constexpr double kColorGap = 30;

void readsRightToLeft(QLineEdit& box, bool rightToLeft) {
    box.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    box.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace

RenameDialog::RenameDialog(core::LookEnvironment& env, core::ColorChoosers& colours, RenameClipFiles& files,
                           RenameTarget target, bool onTop, const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::Rename, kWidth, 2580, parent),
      files_(files),
      target_(std::move(target)) {
    core::FormLayout& f = form();
    const bool column = target_.NewFloatingColumn;
    NameLabel = core::addLabel(f, this, QStringLiteral("NameLabel(2)"),
                               column ? QStringLiteral("Column Name") : QStringLiteral("Clip Name"),
                               {240, 510, 3000, 255});
    ClipName = new QLineEdit(this);
    ClipName->setObjectName(QStringLiteral("ClipName"));
    ClipName->setMaxLength(int(core::kNameChars));
    f.add(ClipName, QStringLiteral("ClipName"), {240, 780, kWidth - 480, 330}, 8.25,
          core::ControlKind::UnicodeText);
    ClipName->installEventFilter(this);
    ColorLabel = core::addLabel(
        f, this, QStringLiteral("ColorLabel(0)"),
        column ? QStringLiteral("Column Highlight Color") : QStringLiteral("Clip Highlight Color"),
        {240, 1230, 3000, 255});
    ColorOptions =
        new core::ColorOptionButtons(this, f, env, colours, kColorOrigin, 15, kColorSize, kColorGap);
    for (int i = 0; i < 15; ++i) ColorOptions->ColorOption(i)->setAutoDefault(false);
    connect(ColorOptions, &core::ColorOptionButtons::redefineEnded, this, [this] { ClipName->setFocus(); });
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {(kWidth - 1215) / 2, 1980, 1215, 375});
    OKBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, [this] { confirm(); });
    setTabOrder(ClipName, ColorOptions->ColorOption(0));
    for (int i = 0; i < 14; ++i) setTabOrder(ColorOptions->ColorOption(i), ColorOptions->ColorOption(i + 1));
    setTabOrder(ColorOptions->ColorOption(14), OKBtn);

    setWindowFlag(Qt::WindowStaysOnTopHint, onTop || target_.Cell.grid == core::CellGrid::FloatingColumn);
    chrome().load(opener);

    const QString name = target_.NewFloatingColumn ? QString() : files_.ReadName(target_);
    ColorOptions->select(initialColorButton(target_.CellColor, ColorOptions->colors()));
    readsRightToLeft(*ClipName, core::IsRightToLeftText(name));
    ClipName->setText(name);
    ClipName->setFocus();
}

void RenameDialog::confirm() {
    const RenameOutcome outcome =
        renameOutcome(target_, ClipName->text(), ColorOptions->selected(), ColorOptions->colors());
    if (files_.Write(target_, outcome) == platform::FileError::None) outcome_ = outcome;
    accept();
}

bool RenameDialog::eventFilter(QObject* watched, QEvent* event) {
    // The whole name is selected when the box gets the focus.
    if (watched == ClipName && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(ClipName, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return ChromedDialog::eventFilter(watched, event);
}

RecolorDialog::RecolorDialog(core::LookEnvironment& env, core::ColorChoosers& colours,
                             const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::Recolor, kWidth, 3300, parent) {
    core::FormLayout& f = form();
    RootLabel = core::addLabel(f, this, QStringLiteral("ColorLabel(1)"), QStringLiteral("Clip Name Root"),
                               {240, 510, 3000, 255});
    ClipName = new QLineEdit(this);
    ClipName->setObjectName(QStringLiteral("ClipName"));
    ClipName->setMaxLength(int(core::kNameChars));
    f.add(ClipName, QStringLiteral("ClipName"), {240, 780, kWidth - 480, 330}, 8.25,
          core::ControlKind::UnicodeText);
    NumberNote =
        core::addLabel(f, this, QStringLiteral("ColorLabel(2)"),
                       QStringLiteral("001, 002, 003 Etc. is added to the name root if you enter one."),
                       {240, 1170, kWidth - 480, 255}, 7.5);
    BlankNote = core::addLabel(f, this, QStringLiteral("ColorLabel(3)"),
                               QStringLiteral("Leave blank to retain current clip names."),
                               {240, 1425, kWidth - 480, 255}, 7.5);
    ColorLabel = core::addLabel(f, this, QStringLiteral("ColorLabel(0)"),
                                QStringLiteral("Clip Highlight Color"), {240, 1950, 3000, 255});
    ColorOptions =
        new core::ColorOptionButtons(this, f, env, colours, {240, 2220}, 15, kColorSize, kColorGap);
    for (int i = 0; i < 15; ++i) ColorOptions->ColorOption(i)->setAutoDefault(false);
    connect(ColorOptions, &core::ColorOptionButtons::redefineEnded, this, [this](int, bool chosen) {
        if (!chosen) ClipName->setFocus();
    });
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {(kWidth - 1215) / 2, 2700, 1215, 375});
    connect(OKBtn, &QPushButton::clicked, this, [this] { ok(); });
    chrome().load(opener);
    // No button is selected at first.
    ColorOptions->select(-1);
    ClipName->setFocus();
}

void RecolorDialog::ok() {
    answer_ = recolorAnswer(ClipName->text(), ColorOptions->selected(), ColorOptions->colors());
    accept();
}

ClipNaming::ClipNaming(core::LookEnvironment& env, core::ColorChoosers& colours, platform::FileSystem& files,
                       core::PreviewPort& preview, core::FloatingColumnPort& column,
                       core::MainWindowFramePort& mainWindow, core::CellCaptionsPort& cells)
    : env_(env),
      colours_(colours),
      files_(files),
      preview_(preview),
      column_(column),
      mainWindow_(mainWindow),
      cells_(cells) {}

std::optional<RenameOutcome> ClipNaming::ShowRename(const RenameTarget& target,
                                                    const core::DialogPlacer& place, bool onTop) {
    return ShowRename(target, place, onTop, core::dialogOpenerMonitor(env_, mainWindow_.Geometry()));
}

std::optional<RenameOutcome> ClipNaming::ShowRename(const RenameTarget& target, const core::DialogPlacer& place,
                                                    bool onTop, const core::MonitorInfo& opener) {
    HideViewer(preview_);
    const bool slot = target.Cell.grid == core::CellGrid::ClipboardSlots;
    // No capture may shift the slots while one of them is renamed.
    if (slot) mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    std::optional<RenameOutcome> outcome = core::ShowDialog<RenameDialog>(
        env_, opener,
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<RenameDialog>(env_, colours_, files_, target, onTop, monitor);
        },
        [](RenameDialog& dialog) { return dialog.outcome(); }, place);
    if (outcome && target.Cell.grid != core::CellGrid::FloatingColumn) {
        cells_.SetCellBackColor(target.Cell, outcome->Color);
        cells_.SetCellCaption(target.Cell, cells_.FitCellCaption(outcome->Name));
    }
    if (env_.EmergencyExit) return outcome;
    if (target.Cell.grid == core::CellGrid::FloatingColumn) return outcome;
    if (slot) mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
    StartViewerTimer(column_, preview_);
    return outcome;
}

RecolorAnswer ClipNaming::ShowRecolor(const core::DialogPlacer& place, const core::MonitorInfo& opener,
                                      core::GridWindow from) {
    HideViewer(preview_);
    RecolorAnswer answer = core::ShowDialog<RecolorDialog>(
        env_, opener,
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<RecolorDialog>(env_, colours_, monitor);
        },
        [](RecolorDialog& dialog) { return dialog.answer(); }, place);
    if (env_.EmergencyExit || from == core::GridWindow::FloatingColumn) return answer;
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
    StartViewerTimer(column_, preview_);
    return answer;
}

std::optional<RenameOutcome> ClipNaming::ShowRename(const RenameTarget& target, core::TwipsPoint topLeft,
                                                    bool onTop) {
    return ShowRename(
        target, [topLeft](const core::TwipsBox&) { return topLeft; }, onTop);
}

RecolorAnswer ClipNaming::ShowRecolor(core::TwipsPoint topLeft, const core::MonitorInfo& opener,
                                      core::GridWindow from) {
    return ShowRecolor([topLeft](const core::TwipsBox&) { return topLeft; }, opener, from);
}

}  // namespace ovanta::main_window
