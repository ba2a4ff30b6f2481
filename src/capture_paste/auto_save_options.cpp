#include "capture_paste/auto_save_options.h"

#include <QButtonGroup>
#include <QMouseEvent>

#include "capture_paste/dialog_parts.h"
#include "capture_paste/keyboard_hook.h"
#include "core/look/folder_picker.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

namespace {

QString withoutFinalSlash(QString folder) {
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

constexpr std::array<const char*, 5> kWhatLabels{"Nothing", "Screenshots", "Graphic edits",
                                                 "Screenshots and edits", "All graphic clips"};
constexpr std::array<const char*, 2> kTypeLabels{"JPEG", "Bitmap"};
constexpr std::array<const char*, 2> kNamingLabels{"Automatically", "Manually"};

}  // namespace

AutoSaveOptions::AutoSaveOptions(core::AppState& state, platform::FileSystem& files,
                                 platform::MessageBox& messages, QString picturesFolder)
    : state_(state), files_(files), messages_(messages), picturesFolder_(withoutFinalSlash(picturesFolder)) {}

bool AutoSaveOptions::canWrite(const QString& folder) {
    // A file of its own, made and removed: nothing of the user's is touched.
    return !folder.isEmpty() && files_.isFolder(folder) &&
           files_.testWrite(folder) == platform::FileError::None;
}

AutoSaveChoices AutoSaveOptions::Load() {
    const core::SettingsRecord& record = state_.Settings.Record;
    AutoSaveChoices choices;
    choices.what = record.AutoSavePictures <= 4 ? record.AutoSavePictures : 0;
    choices.type = record.AutoSaveFormat == 1 ? 1 : 0;
    choices.naming = record.AutoSaveNaming == 1 ? 1 : 0;
    if (state_.Settings.AutoSaveFolder.isEmpty())
        core::setAutoSaveFolder(state_.Settings, picturesFolder_ + u'/');
    choices.folder = withoutFinalSlash(state_.Settings.AutoSaveFolder);
    if (!canWrite(choices.folder)) choices.folder = picturesFolder_;
    return choices;
}

QString AutoSaveOptions::browsed(const QString& chosen) {
    if (chosen.isEmpty()) return picturesFolder_;
    const QString folder = withoutFinalSlash(chosen);
    if (canWrite(folder)) return folder;
    messages_.show(QString::fromLatin1(kCannotWriteFolder), platform::MessageStyle::Ok);
    return picturesFolder_;
}

void AutoSaveOptions::Unload(const AutoSaveChoices& choices) {
    core::SettingsRecord& record = state_.Settings.Record;
    record.AutoSavePictures = quint8(choices.what);
    record.AutoSaveFormat = quint8(choices.type);
    record.AutoSaveNaming = quint8(choices.naming);
    const QString refusal = core::setAutoSaveFolder(state_.Settings, choices.folder + u'/');
    if (!refusal.isEmpty()) messages_.show(refusal, platform::MessageStyle::Ok);
    if (saveSettings) saveSettings();
    // Print Screen must be seen while screenshots are saved.
    if (keyboardHook) keyboardHook->RefreshKeyboardHook();
}

ScreenShotsForm::ScreenShotsForm(core::LookEnvironment& env, AutoSaveOptions& options,
                                 platform::FileDialogs& dialogs, const core::MonitorInfo& monitor, bool onTop,
                                 QWidget* parent)
    : FramedDialog(env, QStringLiteral("ScreenShotsForm"), 4920, 4080, dialogParts(true, onTop), parent),
      options_(options),
      dialogs_(dialogs) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Auto Save As.."));
    auto addLabel = [&](const QString& name, const QString& text, core::TwipsBox place) {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        f.add(label, name, place, 8.25);
        return label;
    };
    int labelIndex = 0;
    auto addOption = [&](const QString& name, const char* text, double left, double top) {
        auto* option = new QRadioButton(this);
        f.add(option, name, {left, top, 255, 255}, 8.25, core::ControlKind::CheckOrOption);
        QLabel* label =
            addLabel(name + QStringLiteral("Label"), QLatin1String(text), {left + 300, top, 1950, 255});
        label->installEventFilter(this);
        OptionLabels[std::size_t(labelIndex++)] = label;
        return option;
    };

    addLabel(QStringLiteral("WhatLabel"), QStringLiteral("Automatically save..."), {240, 480, 2160, 255});
    auto* whatGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        SSWhat[std::size_t(i)] =
            addOption(QStringLiteral("SSWhat(%1)").arg(i), kWhatLabels[std::size_t(i)], 360, 780 + i * 300);
        whatGroup->addButton(SSWhat[std::size_t(i)]);
    }
    addLabel(QStringLiteral("TypeLabel"), QStringLiteral("Save as..."), {2760, 480, 1920, 255});
    auto* typeGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        SSType[std::size_t(i)] =
            addOption(QStringLiteral("SSType(%1)").arg(i), kTypeLabels[std::size_t(i)], 2880, 780 + i * 300);
        typeGroup->addButton(SSType[std::size_t(i)]);
    }
    addLabel(QStringLiteral("NamingLabel"), QStringLiteral("Name files..."), {2760, 1500, 1920, 255});
    auto* namingGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        SSNameing[std::size_t(i)] = addOption(QStringLiteral("SSNameing(%1)").arg(i),
                                              kNamingLabels[std::size_t(i)], 2880, 1800 + i * 300);
        namingGroup->addButton(SSNameing[std::size_t(i)]);
    }
    addLabel(QStringLiteral("FolderLabel"), QStringLiteral("Save to..."), {240, 2400, 2160, 255});
    SSFolder = addLabel(QStringLiteral("SSFolder"), QString(), {240, 2700, 4440, 510});
    SSFolder->setWordWrap(true);

    BrowseBtn = new QPushButton(QStringLiteral("Browse"), this);
    f.add(BrowseBtn, QStringLiteral("BrowseBtn"), {240, 3420, 1200, 360}, 8.25);
    PicturesBtn = new QPushButton(QStringLiteral("My Pictures"), this);
    f.add(PicturesBtn, QStringLiteral("PicturesBtn"), {1620, 3420, 1440, 360}, 8.25);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    f.add(OKBtn, QStringLiteral("OKBtn"), {3480, 3420, 1200, 360}, 8.25);
    OKBtn->setDefault(true);

    connect(BrowseBtn, &QPushButton::clicked, this,
            [this] { SSFolder->setText(options_.browsed(core::BrowseForFolder(dialogs_, this))); });
    connect(PicturesBtn, &QPushButton::clicked, this,
            [this] { SSFolder->setText(options_.picturesFolder()); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    const AutoSaveChoices loaded = options_.Load();
    SSWhat[std::size_t(loaded.what)]->setChecked(true);
    SSType[std::size_t(loaded.type)]->setChecked(true);
    SSNameing[std::size_t(loaded.naming)]->setChecked(true);
    SSFolder->setText(loaded.folder);
    chrome().load(monitor);
}

AutoSaveChoices ScreenShotsForm::choices() const {
    auto checked = [](const auto& buttons) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) return int(i);
        return 0;
    };
    return {checked(SSWhat), checked(SSType), checked(SSNameing), SSFolder->text()};
}

QRadioButton* ScreenShotsForm::optionOfLabel(QObject* label) const {
    std::array<QRadioButton*, 9> options{SSWhat[0], SSWhat[1], SSWhat[2],    SSWhat[3],   SSWhat[4],
                                         SSType[0], SSType[1], SSNameing[0], SSNameing[1]};
    for (std::size_t i = 0; i < OptionLabels.size(); ++i)
        if (OptionLabels[i] == label) return options[i];
    return nullptr;
}

bool ScreenShotsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (QRadioButton* option = optionOfLabel(watched)) option->setChecked(true);
    }
    return FramedDialog::eventFilter(watched, event);
}

void ScreenShotsForm::done(int result) {
    if (open_) {
        open_ = false;
        options_.Unload(choices());
    }
    FramedDialog::done(result);
}

}  // namespace ovanta::capture_paste
