// The paste choice and the paste warning on real widgets, offscreen.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "capture_paste/paste_choice.h"
#include "core/look/look_fixture.h"

namespace {

using namespace ovanta::capture_paste;
using ovanta::testing::LookFixture;

void sendKey(QWidget& target, QEvent::Type type, int key, const QString& text = {}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &event);
}

void doubleClick(QWidget& target) {
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), target.mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

TEST(PasteChoice, KeysCaptionsAndTheWarningText) {
    EXPECT_EQ(mixedClipChoiceOfKey(u'a'), 0);
    EXPECT_EQ(mixedClipChoiceOfKey(u'G'), 1);
    EXPECT_EQ(mixedClipChoiceOfKey(u't'), 2);
    EXPECT_EQ(mixedClipChoiceOfKey(u'U'), 3);
    EXPECT_EQ(mixedClipChoiceOfKey(u'x'), -1);
    EXPECT_EQ(mixedClipButtonCaption(0), QStringLiteral("?"));
    EXPECT_EQ(mixedClipButtonCaption(3), QStringLiteral("U"));
    EXPECT_EQ(mixedClipButtonCaption(9), QStringLiteral("?"));
    EXPECT_EQ(pasteWarnText(120),
              QStringLiteral("Please paste to a position where there are 120 consecutive clear slots"));
    EXPECT_EQ(pasteWarnText(1),
              QStringLiteral("Please paste to a position where there are 1 consecutive clear slots"));
}

class PasteChoiceWindows : public ::testing::Test, protected LookFixture {};

TEST_F(PasteChoiceWindows, ULetterThenEscKeepsUnformattedText) {
    QList<int> saved;
    PreviewTextOptions options(env, 1, env.monitor(0), false, [&saved](int choice) { saved << choice; });
    EXPECT_EQ(options.chrome().MoverLabel->text(), QStringLiteral("Clip Options"));
    EXPECT_TRUE(options.ChoiceOption[1]->isChecked());
    EXPECT_EQ(options.ChoiceLabel[3]->text(), QStringLiteral("Unformatted text only"));
    options.show();
    sendKey(options, QEvent::KeyRelease, Qt::Key_U, QStringLiteral("u"));
    EXPECT_TRUE(options.ChoiceOption[3]->isChecked());
    sendKey(options, QEvent::KeyPress, Qt::Key_Escape);
    sendKey(options, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(saved, QList<int>{3});
    EXPECT_FALSE(options.isOpen());
}

TEST_F(PasteChoiceWindows, ADoubleClickedLabelChoosesAndCloses) {
    QList<int> saved;
    PreviewTextOptions options(env, 0, env.monitor(1), true, [&saved](int choice) { saved << choice; });
    EXPECT_TRUE(options.windowFlags() & Qt::WindowStaysOnTopHint);
    options.show();
    doubleClick(*options.ChoiceLabel[2]);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(saved, QList<int>{2});
}

TEST_F(PasteChoiceWindows, WarningSoundsAndClosesOnEnter) {
    // The caller hands over the count in DialogResult too; the warning clears it.
    constexpr int kClipsToPlace = 12;
    env.DialogResult() = kClipsToPlace;
    PasteWarn warn(env, kClipsToPlace, env.monitor(0));
    EXPECT_EQ(env.DialogResult(), 0);
    EXPECT_EQ(sound.played(), QStringList{"exclamation"});
    EXPECT_EQ(warn.Message->text(), pasteWarnText(kClipsToPlace));
    EXPECT_EQ(warn.Heading->text(), QStringLiteral("Too few clear slots!"));
    EXPECT_TRUE(warn.windowFlags() & Qt::WindowStaysOnTopHint);
    warn.show();
    sendKey(warn, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(warn.isVisible()) << "closes when Enter comes up";
    sendKey(warn, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_FALSE(warn.isVisible());
}

}  // namespace
