#include "menus_options/file_type_form.h"

#include <QKeyEvent>

#include "capture_paste/dialog_parts.h"

namespace ovanta::menus_options {

namespace {

const char* const kTypeCaptions[] = {
    "Bitmap", "GIF", "Transparent GIF", "JPEG (High Quality)", "JPEG", "JPEG (High Compression)"};

}  // namespace

FileTypeForm::FileTypeForm(core::LookEnvironment& look, core::AppState& state,
                           const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(look, core::DialogForm::FileTypeForm, 3000, 2895, parent), state_(state) {
    core::FormLayout& f = form();
    Holdfocus = new QWidget(this);
    Holdfocus->setObjectName(QStringLiteral("Holdfocus"));
    Holdfocus->setFocusPolicy(Qt::StrongFocus);
    f.add(Holdfocus, QStringLiteral("Holdfocus"), {0, 0, 15, 15});
    for (int i = 0; i < 6; ++i) {
        QPushButton* button = capture_paste::addButton(f, this, QStringLiteral("TypBtn(%1)").arg(i),
                                                       QString::fromLatin1(kTypeCaptions[i]),
                                                       {300, 540 + i * 360.0, 2400, 330});
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, i] {
            answer_ = i;
            accept();
        });
        TypBtn[std::size_t(i)] = button;
    }
    if (state_.RequestCode == kFileTypeNoTransparentGif) {
        state_.RequestCode = 0;
        TypBtn[2]->setEnabled(false);
    }
    chrome().load(opener);
    Holdfocus->setFocus();
}

void FileTypeForm::cancel() {
    answer_ = kCancelled;
    ChromedDialog::cancel();
}

bool FileTypeForm::formKey(QKeyEvent& event) {
    // Esc's key press must not reach the window that gets the focus back.
    if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Escape) state_.SwallowKeyPress = true;
    return ChromedDialog::formKey(event);
}

std::optional<core::PictureFileType> pictureFileTypeOf(int answer) {
    if (answer < 0 || answer > 5) return std::nullopt;
    return core::PictureFileType(answer);
}

}  // namespace ovanta::menus_options
