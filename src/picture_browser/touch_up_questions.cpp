/*
 * Builds the two questions asked before a touch-up changes a file or clip, and shows them over the
 * browser window. Each constructor sets its texts and buttons, loads the frame for the opener's
 * monitor and takes the focus. The ask functions hand core::ShowDialog three callbacks, to create
 * the dialog, read its answer and place it in twips, then turn the number into an enum value.
 */
#include "picture_browser/touch_up_questions.h"

#include <QPushButton>

#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"

namespace ovanta::picture_browser {

// The buttons stand in the order of GifWarnAnswer's values, Continue 0 and Cancel 1.
GifWarnForm::GifWarnForm(core::LookEnvironment& env, const core::MonitorInfo& opener, QWidget* parent)
    : QuestionDialog(env, core::DialogForm::GifWarnForm, 5400, 2900,
                     {QStringLiteral("Continue"), QStringLiteral("Cancel")}, {0, 1}, parent) {
    addLine(QStringLiteral("Label2(0)"),
            QStringLiteral("In the picture browser, cropped or rotated pictures are re-saved in JPEG format. "
                           "If this image has any transparent property, it will be lost."),
            {120, 480, 5160, 840});
    addLine(
        QStringLiteral("Label2(2)"),
        QStringLiteral("To rotate or crop transparent images, click the Clip button. This will create a new "
                       "clip which you can edit and re-save as a transparent GIF."),
        {120, 1380, 5160, 840});
    chrome().load(opener);
    focusFirst();
}

// The kind picks the form, its height and its lines together: the sheet browser's form is 300
// twips taller because it holds a second line, down to 800 + 285 = 1085.
SaveCropForm::SaveCropForm(core::LookEnvironment& env, BrowserKind kind, const core::MonitorInfo& opener,
                           QWidget* parent)
    : QuestionDialog(env,
                     kind == BrowserKind::Folder ? core::DialogForm::SaveCrop : core::DialogForm::SaveCrop2,
                     4800, kind == BrowserKind::Folder ? 1700 : 2000,
                     {QStringLiteral("Abandon Crop"), QStringLiteral("Save Crop")}, {1, 0}, parent) {
    chrome().setTitle(env.ProgramTitle);
    if (kind == BrowserKind::Folder) {
        addLine(QStringLiteral("Label1"), QStringLiteral("Save crop as a new file?"), {120, 540, 4560, 285});
    } else {
        addLine(QStringLiteral("Label1(0)"), QStringLiteral("Save crop?"), {120, 480, 4560, 285});
        // TouchUpTools::CropDoItBtn keeps this promise by handing over the uncropped picture once
        // the clip is saved.
        addLine(QStringLiteral("Label1(1)"),
                QStringLiteral("A copy of the original will be placed on the clipboard"),
                {120, 800, 4560, 285});
    }
    chrome().load(opener);
    focusFirst();
}

namespace {

core::MonitorInfo openerOf(core::LookEnvironment& env, QWidget* browser) {
    return core::dialogOpenerMonitor(env, browser->frameGeometry());
}

}  // namespace

// With a strip anchor the dialog goes by the marked cell; without one it is centred. At 15 twips a
// pixel, a centre at x = 600 is 9000 twips, less half of a 5400 wide dialog: 6300.
GifWarnAnswer askGifWarn(core::LookEnvironment& env, QWidget* browser, std::optional<StripWarnAnchor> strip) {
    const QRect over = browser->frameGeometry();
    const int answer = core::ShowDialog<GifWarnForm>(
        env, openerOf(env, browser),
        [&](const core::MonitorInfo& opener) { return std::make_unique<GifWarnForm>(env, opener); },
        [](GifWarnForm& dialog) { return dialog.answer(); },
        [over, strip](const core::TwipsBox& dialog) {
            if (strip) return gifWarnStripPlace({dialog.Width, dialog.Height}, *strip);
            return core::TwipsPoint{core::pixelToTwips(over.center().x()) - dialog.Width / 2,
                                    core::pixelToTwips(over.center().y()) - dialog.Height / 2};
        });
    // Any number but Continue's counts as Cancel, so an unexpected answer leaves the file alone.
    return answer == int(GifWarnAnswer::Continue) ? GifWarnAnswer::Continue : GifWarnAnswer::Cancel;
}

SaveCropAnswer askSaveCrop(core::LookEnvironment& env, QWidget* browser, BrowserKind kind) {
    // Inside the frame, below its title bar, as the browser's own top-left.
    const QPoint corner = browser->mapToGlobal(QPoint(0, 0));
    const int answer = core::ShowDialog<SaveCropForm>(
        env, openerOf(env, browser),
        [&](const core::MonitorInfo& opener) { return std::make_unique<SaveCropForm>(env, kind, opener); },
        [](SaveCropForm& dialog) { return dialog.answer(); },
        [corner](const core::TwipsBox&) {
            // The dialog's size plays no part here, as its top left is what gets placed, 60 twips
            // below the browser's client top.
            return core::TwipsPoint{core::pixelToTwips(corner.x()), core::pixelToTwips(corner.y()) + 60};
        });
    return answer == int(SaveCropAnswer::Save) ? SaveCropAnswer::Save : SaveCropAnswer::Abandon;
}

}  // namespace ovanta::picture_browser
