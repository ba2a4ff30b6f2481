// The form-filling options, the cell-number options and the file type chooser on real
// widgets, offscreen.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/look/look_fixture.h"
#include "core/session/start_up.h"
#include "core/store/clip_saver.h"
#include "core/store/settings_store.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"
#include "menus_options/ff_options_form.h"
#include "menus_options/file_type_form.h"
#include "menus_options/menus_options.h"
#include "menus_options/slot_nos_color_form.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace ovanta::menus_options {
namespace {

using testing::LookFixture;

void press(QWidget* target, int key, const QString& text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// Where a typed key goes: the dialog's focus widget.
QWidget* keyTarget(QWidget& dialog) {
    return dialog.focusWidget() ? dialog.focusWidget() : &dialog;
}

void typeText(QWidget* target, const QString& text) {
    for (const QChar c : text) press(target, QKeySequence(QString(c))[0].key(), QString(c));
}

void click(QWidget* target) {
    const QPointF at(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

const QString kSettingsFile = QStringLiteral("/data/ClipNimbal.def");

// The dialogs' context over doubles: the settings are saved to "/data".
class OptionsDialogs : public ::testing::Test, protected LookFixture {
protected:
    OptionsDialogs() {
        state.DataFolder = QStringLiteral("/data");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data");
        state.Settings.Record = record;
        files.addFolder(state.ClipDataFolder);
    }
    // The settings record as saved, or nothing.
    std::optional<core::SettingsRecord> savedRecord() {
        const std::optional<QByteArray> bytes = files.contents(kSettingsFile);
        if (!bytes) return std::nullopt;
        return core::loadSettingsBytes(*bytes).state.Record;
    }

    core::AppState state;
    testing::FakeFileSystem files;
    OptionsContext context{env, state, files};
};

TEST_F(OptionsDialogs, FFOptionsEnterSavesTheThreeChoicesTogether) {
    FFOptionsForm form(context, env.monitor(0), false);
    form.show();
    EXPECT_EQ(form.chrome().MoverLabel->text(), "FF Button Options");
    EXPECT_EQ(form.HelpLabel[0]->text(), "Help and Close");
    click(form.FFNoClearLabel[1]);
    click(form.FFOptionLabel[kFollowUpClip]);
    form.CelRef->setFocus();
    typeText(form.CelRef, QStringLiteral("a 0012"));
    EXPECT_EQ(form.CelRef->text(), "A0012");

    // Enter in the box presses nothing; on the focused OK it closes.
    press(form.CelRef, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    form.OKBtn->setFocus();
    press(form.OKBtn, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const std::optional<core::SettingsRecord> saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->FFKeepText, 1);
    EXPECT_EQ(saved->FFFollowUp, kFollowUpClip);
    EXPECT_EQ(QByteArray(saved->FFFollowUpClip.data(), 4), "A12 ");
}

TEST_F(OptionsDialogs, FFOptionsEscWithARefusedIdentifierStaysOpenAndChangesNothing) {
    const core::SettingsRecord before = state.Settings.Record;
    FFOptionsForm form(context, env.monitor(0), false);
    form.show();
    click(form.FFOptionLabel[kFollowUpClip]);
    form.CelRef->setText(QStringLiteral("A1X2"));
    press(keyTarget(form), Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.shownTexts().last(), "Bad clip identifier (A1X2)");
    const qsizetype shown = messages.shownTexts().size();
    EXPECT_TRUE(state.Settings.Record == before);
    EXPECT_FALSE(files.contents(kSettingsFile));

    // A move to a monitor of another scale lays it out again without a check.
    form.chrome().layOutFor(1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.CelRef->text(), "A1X2");
    EXPECT_EQ(messages.shownTexts().size(), shown);

    form.CelRef->setText(QString());
    press(keyTarget(form), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    ASSERT_TRUE(savedRecord());
    EXPECT_EQ(savedRecord()->FFFollowUp, kFollowUpNothing);
}

TEST_F(OptionsDialogs, FFOptionsFocusOnAnotherClipGoesOnToTheBox) {
    FFOptionsForm form(context, env.monitor(0), false);
    // The help follows the pointer too: keep it off the form, wherever earlier tests left it.
    QCursor::setPos(form.frameGeometry().bottomRight() + QPoint(100, 100));
    form.show();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(form.FFOption[kFollowUpClip], &in);
    // The focus moves on from the event loop; a loaded machine may need more than one pass.
    QElapsedTimer waited;
    waited.start();
    do QApplication::processEvents(QEventLoop::AllEvents, 10);
    while (form.focusWidget() != form.CelRef && waited.elapsed() < 2000);
    EXPECT_EQ(form.HelpLabel[0]->text(), "Follow with another clip");
    EXPECT_EQ(form.focusWidget(), form.CelRef);
}

TEST_F(OptionsDialogs, FFOptionsAreOnTopFromTheFloatingColumnOrAViewKeptOnTop) {
    const struct {
        qint32 code;
        qint16 viewOnTop;
        bool onTop;
    } cases[] = {
        {kFFOptionsFromMainWindow, 0, false}, {kFFOptionsFromFloatingColumn, 0, true}, {0, -1, true}};
    for (const auto& c : cases) {
        state.DialogResult = c.code;
        state.Views.CurrentView.OnTop = c.viewOnTop;
        bool onTop = !c.onTop;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<FFOptionsForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            onTop = form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            form->OKBtn->click();
        });
        ShowFFOptionsForm(context, env.monitor(0));
        EXPECT_EQ(onTop, c.onTop) << c.code;
        EXPECT_EQ(state.DialogResult, 0) << c.code;
    }
    EXPECT_TRUE(savedRecord());
}

// The cell numbers as the main window gets them.
class NumberLabels : public testing::RecordingMainWindowPort {
public:
    void CreateSlotNumberLabels(const QStringList& captions, core::ColorRef color, bool bold) override {
        count = int(captions.size());
        this->color = color;
        this->bold = bold;
        ++calls;
    }
    int count = 0;
    core::ColorRef color = -1;
    bool bold = false;
    int calls = 0;
};

TEST_F(OptionsDialogs, NumberFontSample2AfterSample3TakesTheBoldOffEveryNumber) {
    NumberLabels cells;
    {
        SlotNosColorForm form(context, cells, env.monitor(0));
        form.show();
        click(form.Label1[3]);
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_TRUE(cells.bold);
    EXPECT_EQ(cells.count, core::SlotNumberCaptions().size());
    {
        SlotNosColorForm form(context, cells, env.monitor(0));
        EXPECT_EQ(form.keyboardPosition(), 3);
        form.show();
        press(keyTarget(form), Qt::Key_Left);
        EXPECT_EQ(form.keyboardPosition(), 2);
        EXPECT_TRUE(form.Line1[2]->isVisible());
        EXPECT_FALSE(form.Line1[3]->isVisible());
        press(keyTarget(form), Qt::Key_Return);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(cells.bold);
    EXPECT_EQ(cells.color, 0);
    EXPECT_EQ(cells.calls, 2);
    ASSERT_TRUE(savedRecord());
    EXPECT_EQ(savedRecord()->SlotNumberColor, 2);
}

TEST_F(OptionsDialogs, NumberFontKeysWrapAndEscChangesNothing) {
    NumberLabels cells;
    SlotNosColorForm form(context, cells, env.monitor(0));
    form.show();
    EXPECT_EQ(form.chrome().MoverLabel->text(), "Number Font");
    EXPECT_TRUE(form.Label1[3]->font().bold());
    EXPECT_FALSE(form.Label1[2]->font().bold());
    EXPECT_FALSE(form.chrome().TimerMonitor && form.chrome().TimerMonitor->isActive());
    press(keyTarget(form), Qt::Key_Left);
    EXPECT_EQ(form.keyboardPosition(), 3);
    press(keyTarget(form), Qt::Key_Tab);
    EXPECT_EQ(form.keyboardPosition(), 0);
    press(keyTarget(form), Qt::Key_Right);
    press(keyTarget(form), Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(form.keyboardPosition(), 0);
    press(keyTarget(form), Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_EQ(cells.calls, 0);
    EXPECT_FALSE(files.contents(kSettingsFile));
}

// The preview steps aside while an options dialog is up: each counts itself open while shown and
// gives the count back when hidden or destroyed shown. The file type chooser is no options dialog.
TEST_F(OptionsDialogs, OptionsDialogsCountThemselvesOpenWhileShown) {
    env.bindOptionsDialogsOpen(state.OptionsDialogsOpen);
    NumberLabels cells;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        int openWhileShown;
    };
    const Case cases[] = {
        {"FF options", [&] { return std::make_unique<FFOptionsForm>(context, env.monitor(0), false); }, 1},
        {"number font", [&] { return std::make_unique<SlotNosColorForm>(context, cells, env.monitor(0)); }, 1},
        {"file type", [&] { return std::make_unique<FileTypeForm>(env, state, env.monitor(0)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make();
        EXPECT_EQ(state.OptionsDialogsOpen, 0);
        dialog->show();
        EXPECT_EQ(state.OptionsDialogsOpen, c.openWhileShown);
        dialog->hide();
        EXPECT_EQ(state.OptionsDialogsOpen, 0);
        dialog->show();
        dialog.reset();
        EXPECT_EQ(state.OptionsDialogsOpen, 0);
    }
}

TEST(NumberFontPlace, IsRaisedToEndAtTheMainWindowsBottom) {
    const core::TwipsBox window{1000, 1000, 6000, 4000};
    EXPECT_EQ(numberFontPlace({2000, 2000, 390, 240}, window, 1200), (core::TwipsPoint{2000, 2000}));
    EXPECT_EQ(numberFontPlace({2000, 4500, 390, 240}, window, 1200), (core::TwipsPoint{2000, 3800}));
}

TEST_F(OptionsDialogs, FileTypeAnswersItsButtonOrMinusOne) {
    {
        state.RequestCode = kFileTypeNoTransparentGif;
        FileTypeForm form(env, state, env.monitor(0));
        form.show();
        EXPECT_EQ(form.chrome().MoverLabel->text(), "File Type");
        EXPECT_EQ(state.RequestCode, 0);
        EXPECT_FALSE(form.TypBtn[2]->isEnabled());
        EXPECT_TRUE(form.TypBtn[1]->isEnabled());
        form.TypBtn[4]->setFocus();
        press(form.TypBtn[4], Qt::Key_Return);
        EXPECT_EQ(form.answer(), 4);
        EXPECT_EQ(pictureFileTypeOf(form.answer()), core::PictureFileType::Jpeg);
    }
    {
        FileTypeForm form(env, state, env.monitor(0));
        form.show();
        EXPECT_TRUE(form.TypBtn[2]->isEnabled());
        press(keyTarget(form), Qt::Key_Escape);
        EXPECT_EQ(form.answer(), FileTypeForm::kCancelled);
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_TRUE(state.SwallowKeyPress);
        EXPECT_EQ(pictureFileTypeOf(form.answer()), std::nullopt);
    }
}

// The stand-in's share of the port, unused here.
class NothingElse : public LoadedMenuWindows, public ViewSettingsHost {
public:
    void UnloadMenuWindow(core::MenuWindow) override {}
    void CloseFloatingColumn() override {}
    void UnhookKeyboard() override {}
    void RefreshKeyboardHook() override {}
    void MovePasteLetters(int) override {}
    void HidePasteLetters() override {}
    void ShowPasteLetters(int) override {}
    void ShowSlotNumberLabels() override {}
    void HideSlotNumberLabels() override {}
    void LayoutClipboard(bool) override {}
    void SetBusyPointer(bool) override {}
    void MovePreview() override {}
    void ReverseClipboardSlots() override {}
    void SaveSettings() override {}
    void SetViewCaptionFlashing(bool) override {}
    QString CustomButtonCaption(int) override { return {}; }
    QString ViewName(int) override { return {}; }
    void ShowTxtSettings() override {}
};

// A 32-bit device-independent bitmap, as capture stores format 8.
QByteArray dibOf(const QImage& image) {
    QByteArray dib;
    auto put32 = [&](qint32 v) { dib.append(reinterpret_cast<const char*>(&v), 4); };
    put32(40);
    put32(image.width());
    put32(image.height());
    dib.append("\x01\x00\x20\x00", 4);
    for (int i = 0; i < 6; ++i) put32(0);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const char pixel[4] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p)), 0};
            dib.append(pixel, 4);
        }
    return dib;
}

TEST_F(OptionsDialogs, ClipSaveAsOfAPictureTakesItsTypeFromFileTypeForm) {
    QTemporaryDir dir;
    platform::LinuxFileSystem disk;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    const QString data = dir.path() + QStringLiteral("/Group.1");
    const QString thumb = dir.path() + QStringLiteral("/Thumb.1");
    ASSERT_EQ(disk.writeFileAtomic(data, core::formatListClipData({core::ClipFormatBlock{
                                             core::kFormatDib, QString(), dibOf(picture)}})),
              platform::FileError::None);
    ASSERT_EQ(
        disk.writeFileAtomic(thumb, core::longTrailer(u"Some program", u"A clip", core::kNotHighlighted)),
        platform::FileError::None);

    NothingElse notBuilt;
    ViewSettings viewSettings(state, disk, notBuilt);
    MenusOptions menus({env, state, disk}, notBuilt, viewSettings, notBuilt);
    testing::FakeFileDialogs dialogs;
    core::ClipSaver saver(disk, dialogs, messages, menus);
    const QString target = dir.path() + QStringLiteral("/saved.jpg");
    dialogs.scriptSaves({target});

    bool greyed = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<FileTypeForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        greyed = !form->TypBtn[2]->isEnabled();
        form->TypBtn[3]->click();
    });
    const core::SaveOutcome outcome = saver.SaveClipAsFile(
        {data, thumb, QStringLiteral("1")}, true,
        [](const QString& extension) { return QStringLiteral("Untitled.") + extension; }, nullptr);
    EXPECT_TRUE(greyed);
    EXPECT_EQ(outcome.status, core::SaveStatus::Saved);
    EXPECT_EQ(outcome.path, target);
    EXPECT_EQ(dialogs.saveRequests().last().defaultExtension, "jpg");
    EXPECT_EQ(QImage(target).size(), QSize(20, 10));
    EXPECT_EQ(state.RequestCode, 0);
}

}  // namespace
}  // namespace ovanta::menus_options
