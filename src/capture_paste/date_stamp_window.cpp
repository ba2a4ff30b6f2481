#include "capture_paste/date_stamp_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "capture_paste/dialog_parts.h"
#include "capture_paste/multi_clip_options.h"
#include "core/formats/clip_description.h"
#include "core/look/colour_chooser_widgets.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

namespace {

core::ChromeParts dateStampParts(bool onTop) {
    core::ChromeParts parts;
    parts.LargeWindow = true;  // the caption colours
    parts.StayOnTop = onTop;
    return parts;
}

QString colourStyle(core::ColorRef colour, bool selected) {
    const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return QStringLiteral("QPushButton { background: %1; border: %2; }")
        .arg(c.name(), selected ? QStringLiteral("3px solid #000000") : QStringLiteral("1px solid #808080"));
}

// The code labels' places: Day, Month and Year on the left, Hour, Minutes and Seconds on the right.
struct CodePlace {
    double left;
    double top;
};
CodePlace codePlace(int label) {
    constexpr double leftColumn = 5940;
    constexpr double rightColumn = 7860;
    constexpr double line = 255;
    if (label < 5) return {leftColumn, 780 + label * line};
    if (label < 9) return {leftColumn, 2400 + (label - 5) * line};
    if (label < 11) return {leftColumn, 3780 + (label - 9) * line};
    if (label < 19) return {rightColumn, 780 + (label - 11) * line};
    if (label < 21) return {rightColumn, 3150 + (label - 19) * line};
    return {rightColumn, 4020 + (label - 21) * line};
}

}  // namespace

DateStampWindow::DateStampWindow(core::LookEnvironment& env, DateStampClipStore& store,
                                 const core::ClipFileSet& files, CellKind kind, int cell,
                                 DateStampServices services, const core::MonitorInfo& opener, QWidget* parent)
    : FramedDialog(env, QStringLiteral("DateStamp"), 9900, 7200, dateStampParts(true), parent),
      store_(store),
      files_(files),
      kind_(kind),
      cell_(cell),
      services_(std::move(services)) {
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Date / Time Clip"));
    help_ = new HelpTopics(this, [this](const QString& key) { QHelp(key); });

    ClipTextBox = new QPlainTextEdit(this);
    ClipTextBox->setObjectName(QStringLiteral("ClipTextBox"));
    ClipTextBox->setFont(services_.editorFont);
    ClipTextBox->setTabChangesFocus(false);
    f.add(ClipTextBox, QStringLiteral("ClipTextBox"), {240, 540, 5460, 2160}, 0,
          core::ControlKind::UnicodeText);
    help_->add(ClipTextBox, QStringLiteral("text"));
    PreviewLabel = addLabel(f, this, QStringLiteral("PreviewLabel"), QStringLiteral("Preview Pane"),
                            {240, 2760, 5460, 270});
    PreviewBox = new QPlainTextEdit(this);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->setReadOnly(true);
    f.add(PreviewBox, QStringLiteral("PreviewBox"), {240, 3060, 5460, 1500}, 9.75,
          core::ControlKind::UnicodeText);
    help_->add(PreviewBox, QStringLiteral("prev"));
    help_->add(PreviewLabel, QStringLiteral("prev"));

    addLabel(f, this, QStringLiteral("NameLabel"), QStringLiteral("Name"), {240, 4680, 900, 300});
    ClipName = new QLineEdit(this);
    ClipName->setObjectName(QStringLiteral("ClipName"));
    ClipName->setMaxLength(int(core::kNameChars));
    f.add(ClipName, QStringLiteral("ClipName"), {1200, 4650, 4500, 330}, 8.25,
          core::ControlKind::UnicodeText);
    help_->add(ClipName, QStringLiteral("name"));

    QLabel* colourLabel =
        addLabel(f, this, QStringLiteral("ColorLabel"), QStringLiteral("Color"), {240, 5160, 900, 300});
    help_->add(colourLabel, QStringLiteral("color"));
    if (services_.colours) colours_ = services_.colours->LoadChoiceColors(core::kDefaultChoiceColors);
    for (int i = 0; i < 15; ++i) {
        QPushButton* button = addButton(f, this, QStringLiteral("ColorOption(%1)").arg(i), QString(),
                                        {1200.0 + i * 300, 5160, 270, 270});
        ColorOption[std::size_t(i)] = button;
        help_->add(button, QStringLiteral("color"));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] {
            selectColour(i);
            TabPos = tab_pos::Text;
        });
    }
    SaveBtn = addButton(f, this, QStringLiteral("SaveBtn"), QStringLiteral("Save"), {1200, 5700, 1215, 375});
    ExitBtn = addButton(f, this, QStringLiteral("ExitBtn"), QStringLiteral("Exit"), {2640, 5700, 1215, 375});
    help_->add(SaveBtn, QStringLiteral("save"));
    help_->add(ExitBtn, QStringLiteral("cancel"));
    SaveBtn->installEventFilter(this);
    connect(SaveBtn, &QPushButton::clicked, this, [this] { Save(false); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { cancel(); });

    const char* const headings[] = {"Day", "Month", "Year", "Hour", "Minutes", "Seconds"};
    const CodePlace headingPlaces[] = {{5940, 510}, {5940, 2130}, {5940, 3510},
                                       {7860, 510}, {7860, 2880}, {7860, 3750}};
    for (int i = 0; i < 6; ++i) {
        QLabel* heading =
            addLabel(f, this, QStringLiteral("Heading(%1)").arg(i), QString::fromLatin1(headings[i]),
                     {headingPlaces[i].left, headingPlaces[i].top, 1800, 255});
        f.find(heading->objectName())->Bold = true;
    }
    TabBar = new QWidget(this);
    TabBar->setObjectName(QStringLiteral("TabBar"));
    TabBar->setStyleSheet(QStringLiteral("#TabBar { border: 2px solid #3070d0; border-radius: 3px; }"));
    TabBar->hide();
    f.add(TabBar, QStringLiteral("TabBar"), {0, 0, 1800, 240});
    for (int i = 0; i < kDateStampCodeCount; ++i) {
        const CodePlace place = codePlace(i);
        QLabel* label = addLabel(f, this, QStringLiteral("CodeLabel(%1)").arg(i), dateStampCodeCaption(i),
                                 {place.left, place.top, 1860, 255});
        label->setCursor(Qt::PointingHandCursor);
        CodeLabel[std::size_t(i)] = label;
        help_->add(label, QStringLiteral("vars"));
        label->installEventFilter(this);
    }
    ExampleButton =
        addLabel(f, this, QStringLiteral("ExampleButton"),
                 QStringLiteral("* Show me an example of how to use this."), {240, 6300, 3600, 270});
    BackToMyClip = addLabel(f, this, QStringLiteral("BackToMyClip"), QStringLiteral("Back to my clip."),
                            {3960, 6300, 1740, 270});
    for (QLabel* link : {ExampleButton, BackToMyClip}) {
        link->setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    help_->add(ExampleButton, QStringLiteral("examp"));
    BackToMyClip->hide();
    HelpLabel[0] =
        addLabel(f, this, QStringLiteral("HelpLabel(0)"), QString(), {5940, 4560, 3720, 300}, 9.75);
    f.find(QStringLiteral("HelpLabel(0)"))->Bold = true;
    QWidget* helpFrame = nullptr;
    HelpLabel[1] = addHelpArea(f, this, QStringLiteral("HelpLabel(1)"), {5940, 4860, 3720, 2100}, &helpFrame);
    help_->add(helpFrame, QStringLiteral("help"));
    help_->add(HelpLabel[1], QStringLiteral("help"));
    help_->add(HelpLabel[0], QStringLiteral("help"));

    Holdfocus_ = new QWidget(this);
    Holdfocus_->setObjectName(QStringLiteral("Holdfocus"));
    Holdfocus_->setFocusPolicy(Qt::StrongFocus);
    Holdfocus_->setGeometry(0, 0, 0, 0);
    // Tab is the window's own; every control gives up its tab stop.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
        if (w == ClipTextBox || w == ClipName || w == SaveBtn || w == ExitBtn || w == Holdfocus_ ||
            w == ColorOption[0] || w == PreviewBox)
            w->installEventFilter(this);
    }
    ClipTextBox->setFocusPolicy(Qt::ClickFocus);
    PreviewBox->setFocusPolicy(Qt::NoFocus);

    samples_ = dateStampSamples();
    previewTimer_ = new QTimer(this);
    previewTimer_->setInterval(300);
    connect(previewTimer_, &QTimer::timeout, this, &DateStampWindow::refreshPreview);

    chrome().load(opener);
    if (kind_ == CellKind::ClipboardSlot && services_.setClipboardTimer) services_.setClipboardTimer(false);
    const DateStampClip loaded = store_.Load(files_);
    newClip_ = !loaded.exists;
    note_ = loaded.note;
    ClipName->setText(loaded.name);
    ClipTextBox->setPlainText(forDisplay(loaded.text));
    loadedText_ = loaded.text;
    int colour = 0;
    if (loaded.exists && core::IsLightColor(loaded.colour)) {
        for (int i = 0; i < 15; ++i)
            if (colours_[std::size_t(i)] == loaded.colour) colour = i;
    }
    selectColour(colour);
    previewTimer_->start();
    refreshPreview();
    ShowTabbing();
}

void DateStampWindow::refreshPreview() {
    if (!services_.clock) return;
    const QString expanded = ExpandDateStamp(clipText(), *services_.clock, services_.locale);
    if (fromDisplay(PreviewBox->toPlainText()) != expanded) PreviewBox->setPlainText(forDisplay(expanded));
}

QString DateStampWindow::clipText() const {
    return fromDisplay(ClipTextBox->toPlainText());
}

void DateStampWindow::selectColour(int index) {
    if (index < 0 || index >= 15) return;
    colourIndex_ = index;
    for (int i = 0; i < 15; ++i)
        ColorOption[std::size_t(i)]->setStyleSheet(colourStyle(colours_[std::size_t(i)], i == index));
}

void DateStampWindow::recolourOption(int index) {
    if (!services_.colours) return;
    for (;;) {
        if (!services_.colours->PickAColor(colours_[std::size_t(index)], this)) return;
        const core::ColorRef chosen = services_.colours->ChosenColor();
        if (core::IsLightColor(chosen)) {
            colours_[std::size_t(index)] = chosen;
            selectColour(index);
            services_.colours->SaveChoiceColors(colours_);
            return;
        }
        env().messages().show(QString::fromLatin1(core::kTooDarkMessage), platform::MessageStyle::Ok);
    }
}

void DateStampWindow::QHelp(const QString& key) {
    if (key == helpKey_) return;
    helpKey_ = key;
    const QuickHelp help = dateStampHelp(key);
    HelpLabel[0]->setText(help.title);
    HelpLabel[1]->setText(forDisplay(help.text));
}

void DateStampWindow::ShowTabbing() {
    QLabel* framed = nullptr;
    if (TabPos == tab_pos::BackToMyClip) framed = BackToMyClip;
    if (TabPos == tab_pos::Example) framed = ExampleButton;
    if (TabPos >= tab_pos::FirstCode && TabPos <= tab_pos::LastCode)
        framed = CodeLabel[std::size_t(TabPos - 1)];
    if (framed) {
        const int lift = std::max(1, framed->height() / 8);
        TabBar->setGeometry(framed->x() - lift, framed->y() - lift, framed->width(), framed->height());
        TabBar->show();
        TabBar->lower();
        QHelp(TabPos == tab_pos::Example        ? QStringLiteral("examp")
              : TabPos == tab_pos::BackToMyClip ? helpKey_
                                                : QStringLiteral("vars"));
    } else {
        TabBar->hide();
    }
    switch (TabPos) {
        case tab_pos::Text:
            ClipTextBox->setFocus();
            QHelp(QStringLiteral("text"));
            break;
        case tab_pos::Save:
            SaveBtn->setFocus();
            QHelp(QStringLiteral("save"));
            break;
        case tab_pos::Exit:
            ExitBtn->setFocus();
            QHelp(QStringLiteral("cancel"));
            break;
        case tab_pos::Name:
            ClipName->setFocus();
            ClipName->selectAll();
            QHelp(QStringLiteral("name"));
            break;
        case tab_pos::Colours:
            ColorOption[0]->setFocus();
            break;
        default:
            Holdfocus_->setFocus();
            break;
    }
}

void DateStampWindow::insertCode(int label) {
    ClipTextBox->setFocus();
    ClipTextBox->insertPlainText(dateStampCode(label));
    TabPos = tab_pos::Text;
}

void DateStampWindow::showNextExample() {
    if (!BackToMyClip->isVisible()) usersText_ = clipText();
    ExampleButton->setText(QStringLiteral("Show me another example."));
    BackToMyClip->show();
    example_ = (example_ + 1) % int(samples_.size());
    ClipTextBox->setPlainText(forDisplay(samples_[example_]));
}

void DateStampWindow::restoreUsersText() {
    ClipTextBox->setPlainText(forDisplay(usersText_));
    BackToMyClip->hide();
    ExampleButton->setText(QStringLiteral("* Show me an example of how to use this."));
}

bool DateStampWindow::Save(bool thenClose) {
    const QString text = clipText();
    const core::ColorRef colour = colours_[std::size_t(colourIndex_)];
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::FileError error = store_.Save(files_, kind_, text, ClipName->text(), colour, note_);
    QApplication::restoreOverrideCursor();
    if (error != platform::FileError::None) return false;
    loadedText_ = text;
    newClip_ = false;
    ClipName->setText(DateStampClipStore::savedName(ClipName->text()));
    if (services_.reloadCells) services_.reloadCells(kind_);
    if (thenClose) {
        closeWithoutQuestion_ = true;
        accept();
        unload();
    }
    return true;
}

bool DateStampWindow::mayClose() {
    if ((services_.emergencyExit && *services_.emergencyExit) || closeWithoutQuestion_) return true;
    if (clipText() == loadedText_) return true;
    if (services_.askSaveChanges && services_.askSaveChanges()) return Save(false);
    return true;
}

void DateStampWindow::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    previewTimer_->stop();
    if (services_.emergencyExit && *services_.emergencyExit) return;
    if (kind_ != CellKind::FloatingColumnCell && services_.setClipboardTimer)
        services_.setClipboardTimer(true);
    if (services_.selectCell) services_.selectCell(kind_, cell_);
}

void DateStampWindow::cancel() {
    if (!mayClose()) return;
    reject();
    unload();
}

void DateStampWindow::closeEvent(QCloseEvent* event) {
    if (!unloaded_ && !mayClose()) {
        event->ignore();
        return;
    }
    FramedDialog::closeEvent(event);
    unload();
}

bool DateStampWindow::handleKey(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && key == Qt::Key_S) {
        Save(false);
        return true;
    }
    std::optional<DateStampKey> move;
    switch (key) {
        case Qt::Key_Tab:
            move = (mods & Qt::ShiftModifier) ? DateStampKey::ShiftTab : DateStampKey::Tab;
            break;
        case Qt::Key_Backtab:
            move = DateStampKey::ShiftTab;
            break;
        case Qt::Key_Home:
            move = DateStampKey::Home;
            break;
        case Qt::Key_End:
            move = DateStampKey::End;
            break;
        case Qt::Key_PageDown:
            move = DateStampKey::PageDown;
            break;
        case Qt::Key_PageUp:
            move = DateStampKey::PageUp;
            break;
        case Qt::Key_Down:
            move = DateStampKey::Down;
            break;
        case Qt::Key_Up:
            move = DateStampKey::Up;
            break;
        case Qt::Key_Right:
            move = DateStampKey::Right;
            break;
        case Qt::Key_Left:
            move = DateStampKey::Left;
            break;
        case Qt::Key_F1:
            move = DateStampKey::F1;
            break;
        case Qt::Key_F2:
            move = DateStampKey::F2;
            break;
        case Qt::Key_F3:
            move = DateStampKey::F3;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (TabPos == tab_pos::BackToMyClip) {
                restoreUsersText();
                TabPos = tab_pos::Text;
                ShowTabbing();
                return true;
            }
            if (TabPos >= tab_pos::FirstCode && TabPos <= tab_pos::LastCode) {
                insertCode(TabPos - 1);
                return true;
            }
            if (TabPos == tab_pos::Name) {
                Save(false);
                return true;
            }
            if (TabPos == tab_pos::Example) {
                showNextExample();
                return true;
            }
            if (TabPos == tab_pos::Save) {
                Save(false);
                return true;
            }
            if (TabPos == tab_pos::Exit) {
                cancel();
                return true;
            }
            return false;
        default:
            return false;
    }
    const std::optional<int> next = moveTabPos(TabPos, *move, BackToMyClip->isVisible());
    const bool caretKey = *move != DateStampKey::Tab && *move != DateStampKey::ShiftTab &&
                          *move != DateStampKey::F1 && *move != DateStampKey::F2 && *move != DateStampKey::F3;
    if (!next) return !caretKey || (TabPos != tab_pos::Text && TabPos != tab_pos::Name);
    TabPos = *next;
    ShowTabbing();
    return true;
}

void DateStampWindow::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event)) return;
    FramedDialog::keyPressEvent(event);
}

bool DateStampWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape && handleKey(key)) return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == ClipTextBox) TabPos = tab_pos::Text;
    if (event->type() == QEvent::MouseButtonPress && watched == ClipName) TabPos = tab_pos::Name;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < kDateStampCodeCount; ++i) {
            if (watched == CodeLabel[std::size_t(i)]) {
                insertCode(i);
                return true;
            }
        }
        if (watched == ExampleButton) {
            showNextExample();
            TabPos = tab_pos::Text;
            return true;
        }
        if (watched == BackToMyClip) {
            restoreUsersText();
            TabPos = tab_pos::Text;
            return true;
        }
        if (watched == SaveBtn && mouse->button() == Qt::RightButton) {
            Save(true);
            return true;
        }
        for (int i = 0; i < 15; ++i) {
            if (watched == ColorOption[std::size_t(i)] && mouse->button() == Qt::RightButton) {
                recolourOption(i);
                return true;
            }
        }
    }
    return FramedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::capture_paste
