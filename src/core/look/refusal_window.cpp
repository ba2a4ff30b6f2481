#include "core/look/refusal_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/platform.h"

namespace ovanta::core {

namespace {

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

}  // namespace

RefusalWindow::RefusalWindow(const RefusalContent& content, platform::Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QGuiApplication::applicationDisplayName());

    auto* strip = new QWidget(this);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(6, 2, 2, 2);
    auto* title = new QLabel(QGuiApplication::applicationDisplayName(), strip);
    auto* closeBox = new QPushButton(QStringLiteral("X"), strip);
    closeBox->setFlat(true);
    closeBox->setFocusPolicy(Qt::NoFocus);
    stripLayout->addWidget(title, 1);
    stripLayout->addWidget(closeBox);
    connect(closeBox, &QPushButton::clicked, this, &QDialog::reject);

    auto* heading = new QLabel(content.heading, this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto* text = new QLabel(content.text, this);
    text->setWordWrap(true);
    text->setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip);
    layout->addWidget(heading);
    layout->addWidget(text);
    if (content.hasHelpLink) {
        auto* link = new QPushButton(QStringLiteral("Click Here"), this);
        link->setFlat(true);
        const QString address = content.helpAddress;
        connect(link, &QPushButton::clicked, this, [this, address] {
            platform_.shell.open(QUrl(address));
            reject();
        });
        layout->addWidget(link, 0, Qt::AlignLeft);
        layout->addWidget(new QLabel(QStringLiteral("Or copy this URL into your browser..........."), this));
        auto* addressBox = new AddressBox(address, this);
        addressBox->setReadOnly(true);
        layout->addWidget(addressBox);
    }
}

void RefusalWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    if (!sounded_) {
        sounded_ = true;
        platform_.sound.playExclamation();
    }
}

void RefusalWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void RefusalWindow::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (event->key() == Qt::Key_Escape) reject();
}

}  // namespace ovanta::core
