#include "menus_options/font_name_form.h"

#include <QApplication>
#include <QKeyEvent>

#include <vector>

#include <gtest/gtest.h>

#include "core/formats/unicode_marker.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_file_system.h"

namespace ovanta::menus_options {
namespace {

TEST(ProgramFontFamilies, SymbolFontsAndNamesTooLongToStoreAreLeftOutTheRestSorted) {
    const QString fiftySeven(57, u'x');
    const QString fiftyEight(58, u'y');
    const QStringList families = programFontFamilies(
        {"Webdings", "Wingdings 3", "Symbol", "DejaVu Sans", "Wingdings", "Marlett", "Wingdings 2", "arial", "Dings",
         "DejaVu Sans", fiftySeven, fiftyEight, QString()});
    EXPECT_EQ(families, (QStringList{"arial", "DejaVu Sans", "Dings", "Marlett", "Symbol", fiftySeven}));
}

TEST(MainFontNameField, IsTheMarkerAndThePaddedUtf16Name) {
    const auto field = mainFontNameField(QStringLiteral("Noto Sans \u00c9"));
    ASSERT_TRUE(field);
    QByteArray expected("$$Unicode$$");
    const QString name = QStringLiteral("Noto Sans \u00c9");
    for (int i = 0; i < 58; ++i) {
        const char16_t unit = i < name.size() ? name[i].unicode() : u' ';
        expected.append(char(unit & 0xff)).append(char(unit >> 8));
    }
    ASSERT_EQ(expected.size(), 127);
    EXPECT_EQ(QByteArray(field->data(), qsizetype(field->size())), expected);
    EXPECT_EQ(core::decodeFontName(QByteArrayView(field->data(), qsizetype(field->size()))), name);
    EXPECT_FALSE(mainFontNameField(QString()));
    EXPECT_FALSE(mainFontNameField(QString(58, u'y')));
}

// The main window's pointer, each change in turn.
struct PointerLog : FontNameFormHost {
    void SetBusyPointer(bool busy) override { busy_.push_back(busy); }
    std::vector<bool> busy_;
};

class FontNameDialog : public ::testing::Test, protected testing::LookFixture {
protected:
    FontNameDialog() {
        state.DataFolder = QStringLiteral("/data");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data");
        state.Settings.Record = record;
        files.addFolder(state.ClipDataFolder);
    }
    bool showAnd(const QString& current, std::function<void(FontNameForm&)> act) {
        QTimer::singleShot(0, [act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<FontNameForm*>(w); form && form->isVisible()) act(*form);
        });
        return ShowFontNameForm({env, state, files}, pointer, {"Wingdings", "Zapf", "DejaVu Sans", "Verdana"},
                                current, env.monitor(0));
    }
    QString storedName() const {
        const auto& f = state.Settings.Record.MainFontName;
        return core::decodeFontName(QByteArrayView(f.data(), qsizetype(f.size())));
    }

    core::AppState state;
    testing::FakeFileSystem files;
    PointerLog pointer;
};

TEST_F(FontNameDialog, OkStoresTheChosenFamilyAndResetDefaultStoresVerdana) {
    EXPECT_TRUE(showAnd(QStringLiteral("Verdana"), [](FontNameForm& form) {
        EXPECT_EQ(form.List1->count(), 3) << "no symbol font";
        EXPECT_EQ(form.chosen(), QStringLiteral("Verdana"));
        form.List1->setCurrentRow(2);  // Zapf
        form.OKBtn->click();
    }));
    EXPECT_EQ(storedName(), QStringLiteral("Zapf"));
    EXPECT_TRUE(files.contents(QStringLiteral("/data/ClipNimbal.def"))) << "the settings are saved";

    // Verdana again, although it may already be the font: saved and rebuilt all the same.
    EXPECT_TRUE(showAnd(QStringLiteral("Zapf"), [](FontNameForm& form) { form.DefaultBtn->click(); }));
    EXPECT_EQ(storedName(), QStringLiteral("Verdana"));
}

TEST_F(FontNameDialog, OkWithNothingChosenAndCancelKeepTheFont) {
    const auto before = state.Settings.Record.MainFontName;
    EXPECT_FALSE(showAnd(QStringLiteral("Not Installed"), [](FontNameForm& form) {
        EXPECT_EQ(form.List1->currentItem(), nullptr);
        form.OKBtn->click();
    }));
    EXPECT_FALSE(showAnd(QStringLiteral("Verdana"), [](FontNameForm& form) { form.CancelBtn->click(); }));
    EXPECT_EQ(state.Settings.Record.MainFontName, before);
}

TEST_F(FontNameDialog, TheExampleFollowsTheArrowKeysAfterItsRecheck) {
    FontNameForm form({env, state, files}, pointer, programFontFamilies({"Alpha", "Beta", "Gamma"}),
                      QStringLiteral("Alpha"), env.monitor(0));
    form.show();
    form.List1->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form.List1, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form.List1, &up);
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.chosen(), QStringLiteral("Beta"));
    EXPECT_EQ(form.Example->font().family(), QFont(QStringLiteral("Beta")).family());
}

TEST_F(FontNameDialog, TheMainWindowsPointerIsBusyUntilTheListIsFilled) {
    for (const char* current : {"Verdana", "Not Installed"}) {
        pointer.busy_.clear();
        std::vector<bool> whenShown;
        int listed = 0;
        showAnd(QString::fromLatin1(current), [&](FontNameForm& form) {
            whenShown = pointer.busy_;
            listed = form.List1->count();
            form.CancelBtn->click();
        });
        ASSERT_FALSE(whenShown.empty()) << current;
        EXPECT_TRUE(whenShown.front()) << current;
        EXPECT_FALSE(whenShown.back()) << current << ": the pointer is back once the dialog shows";
        EXPECT_EQ(listed, 3) << current;
    }
}

}  // namespace
}  // namespace ovanta::menus_options
