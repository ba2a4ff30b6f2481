// The correspondents dialog under X with a window manager: Esc typed by the user while a text
// box holds the focus saves the table and closes the dialog, as the close box does.
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/clip_seal.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_system.h"
#include "protection/mail_encryption_windows.h"
#include "support/desktop_programs.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

const QString kData = QStringLiteral("/data");

protection::Correspondents* shownCorrespondents() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<protection::Correspondents*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// A left click in the middle of the widget, as the user's pointer makes it.
bool clickOn(QWidget* widget) {
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())}) &&
           xdotool({"click", "1"});
}

class QuietOptionsWindow : public protection::EncryptOptionsWindow {
public:
    void ShowEncryptOptions() override {}
};

class CorrespondentsOnX11 : public ::testing::Test, protected ovanta::testing::LookFixture {
protected:
    CorrespondentsOnX11() {
        files.addFolder(kData);
        state.ClipDataFolder = kData;
        EXPECT_TRUE(core::CryptoReady());
        state.Keys.setSealKey(core::MakeRandomSealKey());
        EXPECT_TRUE(state.Keys.MakeClipKey(u"master words"));
    }

    ovanta::testing::FakeFileSystem files;
    core::AppState state;
    QuietOptionsWindow others;
    protection::MailEncryptionWindows windows{{env, state, files}, others};
};

// Run on the dialog inside its modal loop: the box clicked, the text typed, then Esc, all by
// the user's own pointer and keys. False when the text did not reach the box.
bool typeThenEsc(protection::Correspondents& dialog, QLineEdit* box, const QString& text) {
    return xdotool({"windowactivate", "--sync", QString::number(dialog.winId())}) &&
           waitUntil([&] { return dialog.isActiveWindow(); }, 5000) && clickOn(box) &&
           waitUntil([&] { return box->hasFocus(); }, 5000) && xdotool({"type", "--delay", "20", text}) &&
           waitUntil([&] { return box->text() == text; }, 5000) && xdotool({"key", "Escape"});
}

TEST_F(CorrespondentsOnX11, EscInATextBoxSavesAndCloses) {
    const struct {
        bool address;  // the address box of the row, else its pass phrase
        QString typed;
    } cases[] = {{true, QStringLiteral("al@example.com")}, {false, QStringLiteral("quiet river")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        bool typedIn = false;
        bool closedByEsc = false;
        QTimer::singleShot(0, [&] {
            protection::Correspondents* dialog = shownCorrespondents();
            if (!dialog) return;
            typedIn = typeThenEsc(*dialog, c.address ? dialog->NameFld[3] : dialog->Password[3], c.typed);
            closedByEsc = typedIn && waitUntil([] { return shownCorrespondents() == nullptr; }, 5000);
            if (protection::Correspondents* open = shownCorrespondents()) open->reject();
        });
        windows.ShowCorrespondents(QRect(200, 150, 800, 600), false);
        ASSERT_TRUE(typedIn) << "the text did not reach the box";
        EXPECT_TRUE(closedByEsc) << "Esc left the dialog open";
        const auto saved = files.contents(kData + QStringLiteral("/Correspondents.dat"));
        ASSERT_TRUE(saved) << "Esc saved nothing";
        const core::OpenedCorrespondents opened = core::OpenCorrespondents(*saved, state.Keys.sealKey());
        ASSERT_EQ(opened.status, core::SealStatus::Opened);
        const core::CorrespondentRow& row = opened.table.rows[3];
        EXPECT_EQ(c.address ? row.address : row.passPhrase, c.typed);
        files.removeFile(kData + QStringLiteral("/Correspondents.dat"));
    }
}

}  // namespace
