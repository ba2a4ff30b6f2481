// The graphics editor's drawn items as a user meets them under X with a window manager: a line
// drawing placed point by point with right clicks, closed and finished, a shape added, and Exit's
// "Save Changes" writing both with the drawing's points into the layers.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

#include <gtest/gtest.h>

#include "graphics_editor/drawing_model.h"
#include "graphics_editor/edit_pic.h"
#include "graphics_editor/mix_file.h"
#include "graphics_editor_x11_steps.h"
#include "support/desktop_programs.h"
#include "support/in_process_program.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

class EditorDrawingOnX11 : public ovanta::testing::GraphicsEditorX11Test {};

// Whether some pixel has about that colour: a large canvas is kept as a JPEG.
bool shows(const QImage& picture, QRgb colour) {
    // The tolerance is for each channel by itself: against 200, a value of 224 still matches and
    // 225 does not.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (near(qRed(p), qRed(colour)) && near(qGreen(p), qGreen(colour)) &&
                near(qBlue(p), qBlue(colour)))
                return true;
        }
    // A picture that could not be read has no rows, so it ends here too and the check fails.
    return false;
}

// The drawing is followed from the clicks to the layer file and the flattened picture. The model
// and the surface come from the editor, so neither is read once the editor has closed.
TEST_F(EditorDrawingOnX11, AClosedLineDrawingAndAShapeAreSavedWithTheirPoints) {
    const QImage picture = filled(90, 60, qRgb(20, 160, 90));
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    // Written before the program starts, so that the clip is already in the sheet. The cell's
    // number ends the names of all its files: Group.2, Thumb.2 and, after the save, Mixer.2.
    ASSERT_TRUE(writePictureClip(sheet + "Group.2", sheet + "Thumb.2", picture, u"Sketch"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);

    graphics_editor::EditPic* editor = openFromClipMenu({CellGrid::Sheet, 2});
    ASSERT_NE(editor, nullptr);
    graphics_editor::EditorModel& model = editor->model();
    ASSERT_TRUE(waitUntil([&] { return model.Items.Pictures[0].size() == QSize(90, 60); }, 3000));

    // "Line Draw", four points with the right button, "Closed Figure", "Finished".
    ASSERT_TRUE(clickOn(editor->PolygonBtn[0]));
    graphics_editor::DrawingSurface* surface = editor->Painter;
    ASSERT_TRUE(waitUntil([&] { return surface->isVisible(); }, 3000)) << "no drawing surface";
    // Positions in the surface's own pixels. The same list is compared with the saved record at
    // the end, so the clicks must land exactly.
    const std::vector<QPoint> added{{500, 300}, {500, 500}, {300, 500}, {200, 400}};
    // The pauses let the move arrive before the click and the click be handled before the next
    // move, so that each point is placed where it was meant.
    for (const QPoint& point : added) {
        movePointerTo(surface->mapToGlobal(point));
        waitUntil([] { return false; }, 200);
        ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        waitUntil([] { return false; }, 200);
    }
    // Six are the two points the drawing starts with and the four clicked.
    ASSERT_TRUE(waitUntil([&] { return surface->drawing().DrawPoints().size() == 6; }, 3000))
        << surface->drawing().DrawPoints().size() << " points";
    // A left click on the surface gives it the keys: Shift and Up make it two pixels lower about
    // its centre.
    const QRect before = surface->geometry();
    // A spot away from all the points, so that the click takes hold of none of them.
    movePointerTo(surface->mapToGlobal(QPoint(700, 100)));
    waitUntil([] { return false; }, 200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return surface->hasFocus(); }, 3000)) << "the surface has no focus";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("shift+Up")}));
    // Two pixels less about a fixed centre move the top down by one: a surface at 50 with a height
    // of 600 goes to 51 with 598.
    ASSERT_TRUE(waitUntil([&] { return surface->height() == before.height() - 2; }, 3000));
    EXPECT_EQ(surface->y(), before.y() + 1);
    ASSERT_TRUE(clickOn(editor->OpenClosedOpt[1]));
    ASSERT_TRUE(waitUntil([&] { return surface->look.closed; }, 3000));
    // Clicking the option could leave the keyboard with it; the surface has to get the focus back
    // for its keys to go on working.
    EXPECT_TRUE(waitUntil([&] { return surface->hasFocus(); }, 2000)) << "the option kept the keys";
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
        editor->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") +
                            "/graphics_editor_drawing_surface.png");
    ASSERT_TRUE(clickOn(editor->PolyFinishBtn));
    ASSERT_TRUE(waitUntil([&] { return !surface->isVisible(); }, 3000));
    // Read before the shape is added, while the current item is still the finished drawing.
    const int drawn = model.CurrentItem;
    EXPECT_EQ(model.Items.PicItems[std::size_t(drawn)].Kind, qint16(graphics_editor::ItemKind::LineDrawing));
    // "Finished" leaves the drawing under the crop lines; "Cancel" keeps it whole.
    EXPECT_EQ(model.Mode, graphics_editor::EditorMode::Cropping);
    // The check above does not stop the test, so the button is clicked only if the crop lines are
    // really there.
    if (model.Mode == graphics_editor::EditorMode::Cropping) ASSERT_TRUE(clickOn(editor->CropCancelBtn));

    // "Shape" adds the tool's shape.
    ASSERT_TRUE(clickOn(editor->ShapeAddBtn));
    // Three are the clip's picture, the drawing and the shape.
    ASSERT_TRUE(waitUntil([&] { return model.Items.count() == 3; }, 3000));
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS")) {
        waitUntil([] { return false; }, 300);
        editor->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + "/graphics_editor_shape_panel.png");
    }

    // Exit, then "Save Changes".
    bool answered = false;
    // The question comes up while the test is busy with the click on Exit or the wait after it, so
    // a timer has to answer it. It is started before that click.
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (answered) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QPushButton* button : top->findChildren<QPushButton*>())
                if (top->isVisible() && button->isVisible() &&
                    button->text() == QStringLiteral("Save Changes")) {
                    // Set ahead of the click, so that a tick arriving while the click is being
                    // made returns at once and does not click again.
                    answered = true;
                    clickOn(button);
                    return;
                }
    });
    watch.start();
    ASSERT_TRUE(clickOn(editor->CancelBtn));
    ASSERT_TRUE(waitUntil([&] { return shownWindow<graphics_editor::EditPic>() == nullptr; }, 8000))
        << "the editor stayed";
    // The editor could also close without asking; this tells that apart from a save that was
    // chosen.
    ASSERT_TRUE(answered) << "no question";

    QFile mix(sheet + "Mixer.2");
    ASSERT_TRUE(mix.open(QIODevice::ReadOnly)) << "no layer file";
    graphics_editor::MixPresentWindow present;
    present.Width = 28800;
    present.Height = 16200;
    const graphics_editor::MixLoadResult layers = graphics_editor::LoadFromMix(mix.readAll(), present);
    // The canvas is dereferenced below, so a load that failed must end the test here.
    ASSERT_EQ(layers.status, graphics_editor::MixLoadStatus::Loaded);
    const graphics_editor::CanvasItems& items = *layers.canvas;
    int drawings = 0;
    int shapes = 0;
    for (int i = 0; i < items.count(); ++i) {
        const graphics_editor::PicItem& item = items.PicItems[std::size_t(i)];
        if (item.Kind == qint16(graphics_editor::ItemKind::LineDrawing)) {
            ++drawings;
            // The drawing's record lies at the same index as its item, in a list that runs beside
            // the items.
            const auto record = graphics_editor::decodeDrawingData(items.DrawingData[std::size_t(i)], false);
            ASSERT_TRUE(record.has_value());
            // The two starting points come first, then the others in the order of the clicks; the
            // comparison covers number, order and place. The surface was made two pixels lower in
            // between, yet the points are expected as they were clicked.
            std::vector<QPoint> expected{{300, 300}, {400, 300}};
            expected.insert(expected.end(), added.begin(), added.end());
            EXPECT_EQ(record->DrawPoints, expected);
        } else if (item.Kind == qint16(graphics_editor::ItemKind::Shape)) {
            ++shapes;
            EXPECT_FALSE(items.Pictures[std::size_t(i)].isNull());
        }
    }
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(shapes, 1);

    QFile data(sheet + "Group.2");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    // The format is found from the bytes, so this reads the clip whether it was kept as a bitmap
    // or a JPEG.
    const QImage flattened = QImage::fromData(data.readAll()).convertToFormat(QImage::Format_RGB32);
    const core::ShapeDefaults& look = program->state().Settings.Record.ShapeDefaults;
    // The settings keep red in the lowest byte, the reverse of QRgb: 0x0000FF becomes full red and
    // 0xFF0000 full blue.
    const auto rgbOf = [](qint32 colour) {
        return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    };
    EXPECT_TRUE(shows(flattened, rgbOf(look.LineColor))) << "the line colour";
    EXPECT_TRUE(shows(flattened, rgbOf(look.FillColor))) << "the closed figure's fill";
}

}  // namespace
