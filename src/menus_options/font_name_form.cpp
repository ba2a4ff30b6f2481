#include "menus_options/font_name_form.h"

#include <QKeyEvent>

#include <algorithm>

#include "capture_paste/dialog_parts.h"
#include "core/formats/unicode_marker.h"
#include "core/store/app_state.h"

namespace ovanta::menus_options {

namespace {

constexpr int kChoiceRecheckMs = 100;
// The stored name's blank-padded length in UTF-16 units.
constexpr qsizetype kPaddedFontName = (core::SettingsRecord::kMainFontNameSize - core::kUnicodeMarkerSize) / 2;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QStringList programFontFamilies(const QStringList& installed) {
    QStringList families;
    for (const QString& family : installed) {
        // The loader takes back no longer name: it would put another font in its place.
        if (family.contains(QLatin1String("dings")) || !core::isUsableFontName(family)) continue;
        if (!families.contains(family)) families << family;
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return families;
}

std::optional<core::FixedBytes<core::SettingsRecord::kMainFontNameSize>> mainFontNameField(const QString& family) {
    if (!core::isUsableFontName(family)) return std::nullopt;
    const QString padded = family.leftJustified(kPaddedFontName, QLatin1Char(' '));
    const QByteArray bytes = core::toMarkedUnicode(padded);
    core::FixedBytes<core::SettingsRecord::kMainFontNameSize> field{};
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), qsizetype(field.size())), field.begin());
    return field;
}

FontNameForm::FontNameForm(OptionsContext context, FontNameFormHost& host, const QStringList& families,
                           const QString& current, const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(context.look, core::DialogForm::FontNameForm, 5460, 4680, parent), context_(context) {
    host.SetBusyPointer(true);
    core::FormLayout& f = form();
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->addItems(families);
    f.add(List1, QStringLiteral("List1"), {240, 480, 2880, 3960});
    Example = core::addLabel(f, this, QStringLiteral("Example"), QStringLiteral("Example\nABCD 1234 abcd"),
                             {3300, 480, 1920, 1440}, 12, Qt::AlignCenter);
    Example->setWordWrap(true);
    OKBtn = capture_paste::addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {3300, 2520, 1920, 375});
    CancelBtn = capture_paste::addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"),
                                         {3300, 3000, 1920, 375});
    DefaultBtn = capture_paste::addButton(f, this, QStringLiteral("DefaultBtn"), QStringLiteral("Reset Default"),
                                          {3300, 4020, 1920, 375});
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(kChoiceRecheckMs);
    connect(Timer1, &QTimer::timeout, this, [this] { takeSelection(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { takeSelection(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { confirm(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    connect(DefaultBtn, &QPushButton::clicked, this, [this] {
        chosen_ = QString::fromLatin1(kDefaultProgramFont);
        answer_ = chosen_;
        accept();
    });

    const QList<QListWidgetItem*> found = List1->findItems(current, Qt::MatchExactly);
    if (!found.isEmpty()) List1->setCurrentItem(found.first());
    host.SetBusyPointer(false);
    chrome().load(opener);
}

void FontNameForm::takeSelection() {
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    chosen_ = item->text();
    QFont font(chosen_);
    font.setPointSizeF(Example->font().pointSizeF());
    font.setItalic(false);
    font.setBold(context_.state.Settings.Record.MainFontBold != 0);
    Example->setFont(font);
}

void FontNameForm::confirm() {
    context_.state.SwallowKeyPress = true;
    if (chosen_.isEmpty()) {
        reject();
        return;
    }
    answer_ = chosen_;
    accept();
}

void FontNameForm::cancel() {
    context_.state.SwallowKeyPress = true;
    reject();
}

bool FontNameForm::formKey(QKeyEvent& event) {
    // A key can reach the list before it moves its selection: the example looks again shortly.
    if (event.type() == QEvent::KeyRelease && !isEnter(event.key()) && event.key() != Qt::Key_Escape)
        Timer1->start();
    return ChromedDialog::formKey(event);
}

bool ShowFontNameForm(OptionsContext context, FontNameFormHost& host, const QStringList& installed,
                      const QString& current, const core::MonitorInfo& opener,
                      const core::DialogPlacer& place) {
    host.SetBusyPointer(true);
    const QStringList families = programFontFamilies(installed);
    const std::optional<QString> kept = core::ShowDialog<FontNameForm>(
        context.look, opener,
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<FontNameForm>(context, host, families, current, monitor);
        },
        [](FontNameForm& form) { return form.answer(); }, place);
    if (!kept) return false;
    const auto field = mainFontNameField(*kept);
    if (!field) return false;
    context.state.Settings.Record.MainFontName = *field;
    context.saveSettings();
    return true;
}

}  // namespace ovanta::menus_options
