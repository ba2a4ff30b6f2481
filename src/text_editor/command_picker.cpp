#include "text_editor/command_picker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/look/form_look_widgets.h"

namespace ovanta::text_editor {

namespace {

constexpr double kWidth = 11145;
constexpr double kHeight = 8970;
constexpr double kItemHeight = 240;
constexpr double kStep = 240;

// Runs of items: the first index, the count, the column's left edge and the first top.
struct Run {
    int first;
    int count;
    double left;
    double top;
};
constexpr Run kRuns[] = {
    {0, 4, 90, 720},     {4, 1, 90, 1920},    {5, 1, 90, 2370},    {6, 1, 90, 2850},    {7, 1, 90, 3360},
    {8, 4, 1260, 720},   {12, 8, 1260, 1920}, {20, 4, 2730, 720},  {24, 3, 2730, 1920}, {27, 4, 4320, 720},
    {31, 1, 4320, 1920}, {32, 1, 4320, 2340}, {33, 1, 4320, 2580}, {34, 1, 4320, 2970}, {35, 1, 4320, 3360},
    {36, 3, 5550, 720},  {39, 8, 5550, 1680}, {47, 6, 7020, 720},  {53, 1, 7020, 2400}, {54, 1, 7020, 2880},
    {55, 1, 7020, 3360}, {56, 8, 8580, 720},  {64, 3, 8580, 2880}, {67, 5, 9780, 720},  {72, 1, 90, 4320},
    {73, 1, 90, 4620},
};

const char* const kCaptions[kPickerItemCount] = {
    "Message1",    "Message2",     "Message3",       "Message4",      "Wait",
    "Type",        "ExitScript",   "GoTo",           "Menu1",         "Menu2",
    "Menu3",       "Menu4",        "CaptureOnOff",   "ClearClips",    "ClearHistory",
    "LatestFirst", "LatestLast",   "SoundOff",       "GraphicOption", "GetClip",
    "Paste",       "PasteClip",    "PasteClipsFrom", "MakeClip",      "Mouse",
    "Click",       "RightClick",   "Loop",           "EndLoop",       "ExitLoop",
    "SkipLoop",    "StartMenu",    "Open",           "Open2",         "",
    "Debug",       "If",           "Else",           "EndIf",         "NameWindow",
    "Minimize",    "Maximize",     "Restore",        "Activate",      "Close",
    "PutOnTop",    "PutOffTop",    "LastCopy",       "ThisPaste",     "NextPaste",
    "UserInput",   "CountOfClips", "CountOfHistory", "Button",        "Quote",
    "LineBreak",   "Left$(",       "Right$(",        "Mid$(",         "LTrim$(",
    "RTrim$(",     "UCase$(",      "LCase$(",        "PCase$(",       "GetText$(",
    "Encode$(",    "Decode$(",     "In$(",           "Len$(",         "Chr$(",
    "Asc$(",       "Cr$()",        "NumVar",         "TextVar"};

// The columns the arrow keys move between: first index and count.
struct Column {
    int first;
    int count;
};
constexpr Column kColumns[] = {{0, 8}, {8, 12}, {20, 7}, {27, 9}, {36, 11}, {47, 9}, {56, 11}, {67, 5}};
constexpr int kColumnCount = 8;

int columnOf(int index) {
    for (int c = 0; c < kColumnCount; ++c) {
        if (index >= kColumns[c].first && index < kColumns[c].first + kColumns[c].count) return c;
    }
    return -1;  // the VARIABLES items
}

struct Heading {
    const char* text;
    double left;
    double top;
    double width;
};
constexpr Heading kHeadings[] = {{"COMMANDS", 90, 480, 5400},
                                 {"VALUES", 7020, 480, 1400},
                                 {"FUNCTIONS", 8580, 480, 2400},
                                 {"VARIABLES", 90, 4020, 2000}};

}  // namespace

const std::array<PickerItem, kPickerItemCount>& pickerItems() {
    static const std::array<PickerItem, kPickerItemCount> items = [] {
        std::array<PickerItem, kPickerItemCount> all{};
        for (const Run& run : kRuns) {
            for (int i = 0; i < run.count; ++i) {
                all[std::size_t(run.first + i)] = {kCaptions[run.first + i], run.left, run.top + i * kStep};
            }
        }
        return all;
    }();
    return items;
}

int pickerKeyMove(int selection, PickerKey key) {
    const int last = kPickerItemCount - 1;
    switch (key) {
        case PickerKey::Tab:
        case PickerKey::Down:
            return selection >= last ? 0 : selection + 1;
        case PickerKey::ShiftTab:
        case PickerKey::Up:
            return selection <= 0 ? last : selection - 1;
        case PickerKey::Home:
            return 0;
        case PickerKey::End:
            return last;
        case PickerKey::Left:
        case PickerKey::Right:
            break;
    }
    const int column = columnOf(selection);
    if (column < 0) return selection;
    const int row = selection - kColumns[column].first;
    if (key == PickerKey::Left) {
        if (column == 0) return selection;
        const Column to = kColumns[column - 1];
        return to.first + std::min(row, to.count - 1);
    }
    if (column == kColumnCount - 1) return selection == 71 ? 73 : selection;
    const Column to = kColumns[column + 1];
    // Right into the last column stops at Asc$( (70): Cr$() is reached only from its own column.
    const int rows = column + 1 == kColumnCount - 1 ? to.count - 1 : to.count;
    return to.first + std::min(row, rows - 1);
}

bool PickerHelp::OQHelp(QStringView key) {
    if (any_ && key == key_) return false;
    any_ = true;
    key_ = key.toString();
    ++builds_;
    shown_.right.clear();
    shown_.picture = PickerPicture::None;
    if (key.isEmpty()) {
        shown_.title.clear();
        shown_.text.clear();
        return true;
    }
    if (const PickerTopic* topic = pickerTopic(key)) {
        shown_.title = QString::fromUtf8(topic->title);
        shown_.text = topicHalf(*topic, topic->text);
        shown_.right = topicHalf(*topic, topic->right);
        shown_.picture = topic->picture;
    }
    return true;
}

Helperform::Helperform(core::LookEnvironment& env, QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("Helperform"), kWidth, kHeight, core::ChromeParts{}, parent) {
    setModal(false);
    chrome().setTitle(QStringLiteral("Click on an item to paste it into your script"));
    setWindowIcon(env.ProgramIcon);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setMouseTracking(true);
    core::FormLayout& f = form();
    for (const Heading& heading : kHeadings) {
        QLabel* label =
            core::addLabel(f, this, QString::fromLatin1(heading.text), QString::fromLatin1(heading.text),
                           {heading.left, heading.top, heading.width, 240}, 8.25);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    f.add(line, QStringLiteral("Line1"), {0, 3930, kWidth, 15});
    const auto& items = pickerItems();
    for (int i = 0; i < kPickerItemCount; ++i) {
        const PickerItem& item = items[std::size_t(i)];
        QLabel* label =
            core::addLabel(f, this, QStringLiteral("Item(%1)").arg(i), QString::fromLatin1(item.caption),
                           {item.left, item.top, 1400, kItemHeight});
        label->setAutoFillBackground(true);
        label->setMouseTracking(true);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        Item[std::size_t(i)] = label;
    }
    HelpFrame = new QFrame(this);
    HelpFrame->setFrameShape(QFrame::Box);
    f.add(HelpFrame, QStringLiteral("HelpFrame"), {60, 4950, 11010, 3960});
    QPalette yellow = HelpFrame->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    HelpFrame->setPalette(yellow);
    HelpFrame->setAutoFillBackground(true);
    HelpFrame->setMouseTracking(true);
    HelpFrame->installEventFilter(this);
    const core::TwipsBox helpPlaces[3] = {
        {120, 60, 10770, 300}, {120, 420, 5000, 3450}, {5400, 420, 5490, 3450}};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = core::addLabel(f, HelpFrame, QStringLiteral("HelpLabel(%1)").arg(i), QString(),
                                       helpPlaces[i], i == 0 ? 9.75 : 8.25, Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(i > 0);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        HelpLabel[std::size_t(i)] = label;
    }
    QFont bold = HelpLabel[0]->font();
    bold.setBold(true);
    HelpLabel[0]->setFont(bold);
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(HelpFrame);
        f.add(picture, QStringLiteral("Image1(%1)").arg(i), {5400, 420, 5490, 3450});
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->hide();
        picture->installEventFilter(this);
        Image1[std::size_t(i)] = picture;
    }
    // Tab and the arrows reach the window's own keys.
    for (QWidget* child : findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    showSelection();
}

void Helperform::setPictures(const QPixmap& clipIdentifier, const QPixmap& mousePosition) {
    const QPixmap pictures[2] = {clipIdentifier, mousePosition};
    for (int i = 0; i < 2; ++i) {
        QLabel* image = Image1[std::size_t(i)];
        const QPixmap& picture = pictures[i];
        image->setPixmap(picture.isNull()
                             ? picture
                             : picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void Helperform::OQHelp(const QString& key) {
    if (!help_.OQHelp(key)) return;
    const PickerHelp::Shown& shown = help_.shown();
    HelpLabel[0]->setText(shown.title);
    HelpLabel[1]->setText(shown.text);
    HelpLabel[2]->setText(shown.right);
    Image1[0]->setVisible(shown.picture == PickerPicture::ClipIdentifier);
    Image1[1]->setVisible(shown.picture == PickerPicture::MousePosition);
}

void Helperform::Item_MouseMove(int index, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
    if (index < 0 || index >= kPickerItemCount) return;
    selection_ = index;
    OQHelp(Item[std::size_t(index)]->text());
    const QPalette normal = QApplication::palette();
    for (int i = 0; i < kPickerItemCount; ++i) {
        QPalette p = Item[std::size_t(i)]->palette();
        const bool on = i == index;
        p.setColor(QPalette::Window, on ? normal.color(QPalette::Highlight) : QColor(Qt::white));
        p.setColor(QPalette::WindowText, on ? normal.color(QPalette::HighlightedText) : QColor(Qt::black));
        Item[std::size_t(i)]->setPalette(p);
    }
}

void Helperform::Item_Click(int index) {
    if (index < 0 || index >= kPickerItemCount) return;
    emit pasteText(Item[std::size_t(index)]->text() + QLatin1Char(' '));
}

void Helperform::showSelection() {
    Item_MouseMove(selection_, Qt::NoModifier);
}

void Helperform::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) showSelection();
    core::FramedDialog::changeEvent(event);
}

void Helperform::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        OQHelp(QString());
    core::FramedDialog::mouseMoveEvent(event);
}

void Helperform::keyPressEvent(QKeyEvent* event) {
    std::optional<PickerKey> move;
    switch (event->key()) {
        case Qt::Key_Tab:
            move = PickerKey::Tab;
            break;
        case Qt::Key_Backtab:
            move = PickerKey::ShiftTab;
            break;
        case Qt::Key_Down:
            move = PickerKey::Down;
            break;
        case Qt::Key_Up:
            move = PickerKey::Up;
            break;
        case Qt::Key_Home:
            move = PickerKey::Home;
            break;
        case Qt::Key_End:
            move = PickerKey::End;
            break;
        case Qt::Key_Left:
            move = PickerKey::Left;
            break;
        case Qt::Key_Right:
            move = PickerKey::Right;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter pastes when it comes up.
            event->accept();
            return;
        case Qt::Key_Escape:
            if (event->modifiers() == Qt::NoModifier) {
                event->accept();
                emit escaped();
                close();
                return;
            }
            break;
        default:
            break;
    }
    if (move) {
        selection_ = pickerKeyMove(selection_, *move);
        showSelection();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Helperform::keyReleaseEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        Item_Click(selection_);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

bool Helperform::focusNextPrevChild(bool) {
    return false;
}

bool Helperform::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool inHelp = watched == HelpFrame ||
                        std::find(HelpLabel.begin(), HelpLabel.end(), watched) != HelpLabel.end() ||
                        std::find(Image1.begin(), Image1.end(), watched) != Image1.end();
    if (inHelp) {
        if (type == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!(move->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
                OQHelp(QStringLiteral("helpframe"));
            // Not on to the window's background, which shows the empty topic.
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            close();
            return true;
        }
    }
    const auto item = std::find(Item.begin(), Item.end(), watched);
    if (item != Item.end()) {
        const int index = int(item - Item.begin());
        if (type == QEvent::MouseMove) {
            Item_MouseMove(index, static_cast<QMouseEvent*>(event)->modifiers());
            return true;
        }
        if (type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Item_Click(index);
            return true;
        }
    }
    return core::FramedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::text_editor
