#include "core/store/function_button_switch.h"

#include <gtest/gtest.h>

#include "core/ports/view_saver_port.h"
#include "core/store/view_store.h"
#include "doubles/fake_message_box.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakeMessageBox;

class CountingSaver : public ViewSaverPort {
public:
    void SaveView() override { ++saves; }
    int saves = 0;
};

class FunctionButtonSwitchTest : public ::testing::Test {
protected:
    ViewState views;
    CountingSaver saver;
    FakeMessageBox messages;
    FunctionButtonSwitch buttons{views, saver, messages};
};

TEST_F(FunctionButtonSwitchTest, AnyOfTheElevenCounts) {
    EXPECT_FALSE(buttons.AnyFunctionButtonShown());
    for (qint16 ViewRecord::*flag : {&ViewRecord::BFF, &ViewRecord::BDos, &ViewRecord::BBlue}) {
        ViewRecord view;
        view.*flag = -1;
        EXPECT_TRUE(AnyFunctionButtonShown(view));
    }
    ViewRecord view;
    view.LargeButtons = 1;  // the size is no button
    EXPECT_FALSE(AnyFunctionButtonShown(view));
}

TEST_F(FunctionButtonSwitchTest, OffAndOnAgainBringsBackExactlyTheRememberedButtons) {
    views.CurrentView.BFF = -1;
    views.CurrentView.BNet = -1;
    views.CurrentView.BRed = -1;
    views.CurrentViewToggles.BNet = -1;
    views.CurrentViewToggles.BBlue = -1;
    views.CurrentViewToggles.LargeButtons = 1;

    buttons.HideFunctionButtons();
    EXPECT_FALSE(buttons.AnyFunctionButtonShown());
    EXPECT_EQ(views.CurrentViewToggles.BBlue, -1) << "the memory is kept";
    EXPECT_EQ(saver.saves, 1);

    EXPECT_TRUE(buttons.RestoreFunctionButtons());
    EXPECT_EQ(views.CurrentView.BNet, -1);
    EXPECT_EQ(views.CurrentView.BBlue, -1);
    EXPECT_EQ(views.CurrentView.BFF, 0);
    EXPECT_EQ(views.CurrentView.BRed, 0);
    EXPECT_EQ(views.CurrentView.LargeButtons, 1);
    EXPECT_EQ(saver.saves, 2);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(FunctionButtonSwitchTest, ButtonsOnStayOnAndNothingRememberedSaysSo) {
    views.CurrentView.BDial = -1;
    EXPECT_TRUE(buttons.RestoreFunctionButtons()) << "a button already on stays on";
    EXPECT_EQ(views.CurrentView.BDial, -1);

    buttons.HideFunctionButtons();
    EXPECT_FALSE(buttons.RestoreFunctionButtons());
    EXPECT_FALSE(buttons.AnyFunctionButtonShown());
    EXPECT_EQ(messages.shownTexts(),
              QStringList{QStringLiteral("There are no function buttons selected for this view.")});
}

}  // namespace
