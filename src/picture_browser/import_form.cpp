/*
 * Puts a window on PictureImport, which does the counting and the import itself. Calls run both
 * ways: the buttons call into import_, and import_ reports back through the ImportHost overrides,
 * which show the count, the preview and messages. letEventsThrough runs the event loop, so clicks
 * and keys can arrive while a job is still on the stack. setBusy and the running() checks in
 * cancel and done keep such input from starting a second job or closing the window. A folder has
 * to be counted before it can be imported, because importEnabled() decides whether "Import" works.
 */
#include "picture_browser/import_form.h"

#include <QApplication>
#include <QFrame>

#include "core/look/form_look_widgets.h"

namespace ovanta::picture_browser {

ImportForm::ImportForm(core::LookEnvironment& env, platform::FileSystem& files, ImportFormHost& host,
                       core::MainWindowFramePort& mainWindow, Sheet sheet, const core::MonitorInfo& monitor,
                       QWidget* parent)
    : FramedDialog(env, QStringLiteral("ImportForm"), 8160, 5760, core::ChromeParts{}, parent), host_(host) {
    chrome().setTitle(QStringLiteral("Graphics Import"));
    core::FormLayout& f = form();
    SelectFolderBtn = new QPushButton(QStringLiteral("Select Folder"), this);
    // Rectangles are left, top, width and height in the units of the 8160 by 5760 form: this
    // button ends at 180 + 1800 = 1980, and the label beside it starts at 2160.
    f.add(SelectFolderBtn, QStringLiteral("SelectFolderBtn"), {180, 480, 1800, 375});
    core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Folder to import from"),
                   {2160, 420, 3000, 255});
    FolderLabel = core::addLabel(f, this, QStringLiteral("FolderLabel"), QString(), {2160, 690, 5800, 285});
    // Without this, QLabel would guess the format, and a folder name that looks like markup would
    // be shown as rich text.
    FolderLabel->setTextFormat(Qt::PlainText);
    SlotsLabel = core::addLabel(f, this, QStringLiteral("SlotsLabel"), QString(), {180, 1080, 5000, 285});
    FileCountLabel =
        core::addLabel(f, this, QStringLiteral("FileCountLabel"), QString(), {180, 1380, 5000, 285});
    FullLabel = core::addLabel(f, this, QStringLiteral("FullLabel"), QString::fromLatin1(kTooManyNote),
                               {180, 1680, 5000, 480});
    FullLabel->setWordWrap(true);
    FullLabel->hide();
    core::addLabel(f, this, QStringLiteral("Label2"), QStringLiteral("Name Root"), {180, 2280, 1500, 255});
    NameRoot = new QLineEdit(this);
    f.add(NameRoot, QStringLiteral("NameRoot"), {180, 2550, 3000, 330});
    QLabel* hint = core::addLabel(
        f, this, QStringLiteral("Label3"),
        QStringLiteral("Enter a name for the imported images or leave blank to use original file names."),
        {180, 2940, 5000, 480});
    hint->setWordWrap(true);
    PasterFrame = new QFrame(this);
    PasterFrame->setFrameShape(QFrame::Box);
    f.add(PasterFrame, QStringLiteral("PasterFrame"), {5400, 1080, 2580, 2340});
    // A child of the frame that is not added to the form layout, so showPreview has to size it.
    Paster = new QLabel(PasterFrame);
    Paster->setObjectName(QStringLiteral("Paster"));
    Paster->setAlignment(Qt::AlignCenter);
    ImportBtn = new QPushButton(QStringLiteral("Import"), this);
    f.add(ImportBtn, QStringLiteral("ImportBtn"), {180, 3600, 1500, 375});
    CancelBtn = new QPushButton(QStringLiteral("Stop"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {1860, 3600, 1500, 375});
    ExitBtn = new QPushButton(QStringLiteral("Exit"), this);
    f.add(ExitBtn, QStringLiteral("ExitBtn"), {3540, 3600, 1500, 375});
    core::addLabel(f, this, QStringLiteral("NotesTitle"), QStringLiteral("Notes"), {180, 4140, 1500, 255});
    QLabel* notes = core::addLabel(
        f, this, QStringLiteral("Notes"),
        QStringLiteral(
            "The file formats which can be imported are JPEG, BMP, GIF Icon and Cursor\n"
            "Imports are made to the free slots after the last clip on the sheet. Free slots before "
            "the last clip are not filled. If you have a clip in the last slot, you will not be able "
            "to import no matter how many free slots there are before the last clip.\n"
            "Imports are made from the selected folder only. If the selected folder contains sub "
            "folders with graphics, they are not imported."),
        {180, 4410, 7800, 1260});
    notes->setWordWrap(true);
    ImportBtn->setEnabled(false);
    CancelBtn->setEnabled(false);
    // Created before showSlots and load below, since showSlots dereferences import_ at once.
    // ImportHost is a private base, so the cast to it works only inside this class.
    import_ = std::make_unique<PictureImport>(files, static_cast<ImportHost&>(*this), mainWindow,
                                              sheet.folder, sheet.cells, sheet.thumbnailBox);
    connect(SelectFolderBtn, &QPushButton::clicked, this, &ImportForm::selectFolder);
    connect(ImportBtn, &QPushButton::clicked, this, &ImportForm::importPressed);
    // The click arrives in an event loop run by the job it stops. The other buttons stay off until
    // that job returns and its caller runs setBusy(false).
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        import_->stop();
        CancelBtn->setEnabled(false);
    });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { done(Rejected); });
    // Laid out again in place on a monitor of another scale: the preview fits its new frame.
    connect(&chrome(), &core::WindowChrome::laidOut, this, [this] { showPreview(preview_); });
    showSlots();
    chrome().load(monitor);
}

// This can only switch "Import" off, when no cell is free; switching it on is left to countFolder.
void ImportForm::showSlots() {
    import_->ShowSlots();
    const int freeCells = int(import_->cells().free.size());
    SlotsLabel->setText(slotsText(freeCells));
    if (freeCells == 0) ImportBtn->setEnabled(false);
}

// Going idle does not bring "Import" back, because that depends on the result of the count and not
// on being idle.
void ImportForm::setBusy(bool busy) {
    CancelBtn->setEnabled(busy);
    ExitBtn->setEnabled(!busy);
    SelectFolderBtn->setEnabled(!busy);
    if (busy) ImportBtn->setEnabled(false);
}

// "Import" goes off before the picker opens, and only a successful count turns it on again, so it
// stays off when the picker is cancelled.
void ImportForm::selectFolder() {
    NameRoot->setFocus();
    ImportBtn->setEnabled(false);
    const QString folder = host_.BrowseForFolder(this);
    if (folder.isEmpty()) return;
    countFolder(folder);
}

void ImportForm::countFolder(const QString& folder) {
    FolderLabel->setText(folder);
    FullLabel->hide();
    setBusy(true);
    const bool counted = import_->countFolder(folder);
    setBusy(false);
    if (!counted) {
        FileCountLabel->clear();
        FolderLabel->clear();
        return;
    }
    // Must follow the busy phase, which has switched the button off.
    ImportBtn->setEnabled(import_->importEnabled());
    FullLabel->setVisible(import_->tooMany());
}

// Returns only when the import has ended, with events running meanwhile if import_ lets them
// through. done(Accepted) has to come last, as done does nothing while import_ is still running.
void ImportForm::importPressed() {
    if (!import_->importEnabled()) return;
    setBusy(true);
    import_->importFiles(NameRoot->text());
    ImportBtn->setEnabled(false);
    FolderLabel->clear();
    showSlots();
    setBusy(false);
    done(Accepted);
}

void ImportForm::cancel() {
    // Esc and the close box wait for a running counting or import: "Stop" ends it first.
    if (import_->running()) return;
    FramedDialog::cancel();
}

void ImportForm::done(int result) {
    if (import_->running()) return;
    FramedDialog::done(result);
}

// User input has to be included here: it is what lets "Stop" be clicked during a job.
void ImportForm::letEventsThrough() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

// The unscaled picture is kept in preview_, so a new layout fits the original again and not an
// already reduced copy. The box leaves 2 pixels free on each side: a frame of 172 by 156 gives 168
// by 152, and a picture of 1680 by 760 is shown as 168 by 76. Smaller pictures keep their size.
void ImportForm::showPreview(const QImage& picture) {
    preview_ = picture;
    if (picture.isNull()) {
        Paster->clear();
        return;
    }
    const QSize box = Paster->parentWidget()->size() - QSize(4, 4);
    Paster->setGeometry(2, 2, box.width(), box.height());
    const QImage fitted = picture.width() > box.width() || picture.height() > box.height()
                              ? picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : picture;
    Paster->setPixmap(QPixmap::fromImage(fitted));
    Paster->repaint();
}

// repaint() draws the new count at once, without waiting for the event loop to get its turn.
void ImportForm::showCount(const QString& text) {
    FileCountLabel->setText(text);
    FileCountLabel->repaint();
}

void ImportForm::showMessage(const QString& text) {
    host_.showMessage(text);
}

void ImportForm::LoadSheet() {
    host_.LoadSheet();
}

}  // namespace ovanta::picture_browser
