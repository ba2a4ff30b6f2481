#include "core/look/refusal_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "platform/shell.h"

namespace ovanta::core {

namespace {

// Design sizes in twips at scale 1.
constexpr double kWidth = 5400;
constexpr double kHeightPlain = 2640;
constexpr double kHeightWithLink = 3660;
constexpr double kTextFontSize = 9;

// Selects its whole text when it gets the focus, so the address is copied in one go.
class AddressBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
};

ChromeParts refusalChrome(bool watchesMonitor) {
    ChromeParts parts;
    parts.Watcher = watchesMonitor;
    return parts;
}

}  // namespace

RefusalWindow::RefusalWindow(const RefusalContent& content, LookEnvironment& env, platform::Shell& shell,
                             QWidget* parent)
    : FramedDialog(env, QStringLiteral("RefusalWindow"), kWidth,
                   content.hasHelpLink ? kHeightWithLink : kHeightPlain,
                   refusalChrome(content.watchesMonitor), parent) {
    chrome().setTitle(env.ProgramTitle);
    FormLayout& f = form();

    Heading = new QLabel(content.heading, this);
    Heading->setTextFormat(Qt::PlainText);
    ControlDesign& heading = f.add(Heading, QStringLiteral("Heading"), {240, 540, 4920, 300}, 9.75);
    heading.Bold = true;
    heading.Tag = QStringLiteral("B");
    Message = new QLabel(content.text, this);
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.add(Message, QStringLiteral("Message"), {240, 960, 4920, 1500}, kTextFontSize);

    if (content.hasHelpLink) {
        ClickHere = new QPushButton(QStringLiteral("Click Here"), this);
        ClickHere->setFlat(true);
        ClickHere->setAutoDefault(false);
        f.add(ClickHere, QStringLiteral("ClickHere"), {240, 2490, 1200, 300}, kTextFontSize);
        const QString address = content.helpAddress;
        connect(ClickHere, &QPushButton::clicked, this, [this, &shell, address] {
            shell.open(QUrl(address));
            reject();
        });
        auto* copyLabel = new QLabel(QStringLiteral("Or copy this URL into your browser..........."), this);
        f.add(copyLabel, QStringLiteral("CopyLabel"), {240, 2850, 4920, 255}, kTextFontSize);
        Address = new AddressBox(address, this);
        Address->setReadOnly(true);
        f.add(Address, QStringLiteral("Address"), {240, 3150, 4920, 315}, kTextFontSize);
    }

    // Centred on the first monitor and laid out for the monitor it then lies on.
    chrome().load(env.monitor(0));
    env.sound().playExclamation();
}

void RefusalWindow::keyPressEvent(QKeyEvent* event) {
    // Every key goes down unanswered; Esc acts when it comes up.
    event->accept();
}

}  // namespace ovanta::core
