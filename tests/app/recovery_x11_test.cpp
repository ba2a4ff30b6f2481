// The real program started on a data folder that a killed run left behind: temp files of its
// atomic writes, a hole in the slot row and a data file without its description. The start
// sets it right before the store is loaded.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/utf16_codec.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;

QByteArray textData(const QString& text) {
    return core::formatListClipData(
        {{core::kFormatUnicodeText, QString(), core::toUtf16Le(text + QChar(0))}});
}

QByteArray textDescription(const QString& text) {
    return core::textClipDescription(text, u"Editor", text, core::kNotHighlighted);
}

bool writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OvantaRecovery : public ovanta::testing::ProgramTest {};

TEST_F(OvantaRecovery, AStartAfterAKillCleansTheDebrisAndClosesTheSlotRow) {
    const QString store = home.dataFolder() + QStringLiteral("Clip_Data");
    const QString slotsFolder = store + QStringLiteral("/Clips/");
    ASSERT_TRUE(writeFile(slotsFolder + "Clip0.img", textData("first")));
    ASSERT_TRUE(writeFile(slotsFolder + "Clip0.tmb", textDescription("first")));
    // Slot 1 is the hole a killed shift left; slot 3 lost its description.
    ASSERT_TRUE(writeFile(slotsFolder + "Clip2.img", textData("second")));
    ASSERT_TRUE(writeFile(slotsFolder + "Clip2.tmb", textDescription("second")));
    ASSERT_TRUE(writeFile(slotsFolder + "Clip3.img", textData("third clip")));
    const QStringList debris = {slotsFolder + ".Clip1.img.1a2b3c4d.tmp", store + "/Group99/.Group.50.7e.tmp",
                                home.dataFolder() + ".Views.dat.c0ffee.tmp"};
    for (const QString& path : debris) ASSERT_TRUE(writeFile(path, "half written"));
    const QString usersFile = slotsFolder + "notes.tmp";
    ASSERT_TRUE(writeFile(usersFile, "mine"));

    startProgram();
    ASSERT_TRUE(waitUntil(
        [&] { return QFile::exists(slotsFolder + "Clip2.tmb") && !QFile::exists(slotsFolder + "Clip3.img"); },
        10000))
        << QDir(slotsFolder).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
    // The temp files go once the window is up.
    const auto debrisGone = [&] {
        return std::none_of(debris.cbegin(), debris.cend(),
                            [](const QString& path) { return QFile::exists(path); });
    };
    EXPECT_TRUE(waitUntil(debrisGone, 10000));

    for (const QString& path : debris) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(usersFile));
    EXPECT_EQ(readFile(slotsFolder + "Clip0.img"), textData("first"));
    EXPECT_EQ(readFile(slotsFolder + "Clip1.img"), textData("second"));
    EXPECT_EQ(readFile(slotsFolder + "Clip1.tmb"), textDescription("second"));
    EXPECT_EQ(readFile(slotsFolder + "Clip2.img"), textData("third clip"));
    EXPECT_EQ(core::readClipTrailer(readFile(slotsFolder + "Clip2.tmb")).name, QStringLiteral("third clip"));
}

}  // namespace
