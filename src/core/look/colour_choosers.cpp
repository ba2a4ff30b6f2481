#include "core/look/colour_choosers.h"

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/look/look_types.h"

namespace ovanta::core {

const ChoiceColorSet kDefaultChoiceColors{0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFC0, 0xFF8080,
                                          0xC0C0C0, 0x8080FF, 0x80FFFF, 0x80FF80, 0xFF0000,
                                          0x808080, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFFC0};

namespace {

// Rank of each dialog position: the dialog's two rows read column by column.
constexpr std::array<int, 16> kSlotOfRank{0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};

template <std::size_t N>
QByteArray longsBytes(const std::array<ColorRef, N>& colors) {
    RecordWriter writer;
    for (ColorRef color : colors) writer.writeLong(qint32(color));
    return writer.data();
}

template <std::size_t N>
std::array<ColorRef, N> longsFromBytes(const QByteArray& bytes) {
    std::array<ColorRef, N> colors;
    colors.fill(kWhite);
    RecordReader reader(bytes);
    for (std::size_t i = 0; i < N && reader.remaining() >= 4; ++i) colors[i] = reader.readLong();
    return colors;
}

}  // namespace

int qtCustomColorIndex(int slot) {
    return (slot % 8) * 2 + slot / 8;
}

CustomColorSet ReorderCustomColors(const CustomColorSet& before, const CustomColorSet& after) {
    CustomColorSet reordered{};
    int nextRank = 15;
    for (int slot = 0; slot < 16; ++slot) {
        if (after[slot] != before[slot]) reordered[kSlotOfRank[nextRank--]] = after[slot];
    }
    for (int rank = 15; rank >= 0; --rank) {
        const int slot = kSlotOfRank[rank];
        if (after[slot] == before[slot]) reordered[kSlotOfRank[nextRank--]] = after[slot];
    }
    return reordered;
}

QByteArray customColorsBytes(const CustomColorSet& colors) {
    return longsBytes(colors);
}

CustomColorSet customColorsFromBytes(const QByteArray& bytes) {
    return longsFromBytes<16>(bytes);
}

QByteArray choiceColorsBytes(const ChoiceColorSet& colors) {
    return longsBytes(colors);
}

ChoiceColorSet choiceColorsFromBytes(const QByteArray& bytes) {
    ChoiceColorSet colors = longsFromBytes<15>(bytes);
    for (ColorRef& color : colors) {
        if (!IsLightColor(color)) color = kWhite;
    }
    return colors;
}

QString colorCodeText(ColorRef color, int format) {
    const auto hex2 = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    switch (format) {
        case int(ColorCodeFormat::HexAmpersand):
            return QStringLiteral("&H") +
                   QStringLiteral("%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
        case int(ColorCodeFormat::HexHash):
            return hex2(Red(color)) + hex2(Green(color)) + hex2(Blue(color));
        case int(ColorCodeFormat::Decimal):
            return QStringLiteral(" ") + QString::number(color);
        default:
            return QStringLiteral("%1, %2, %3").arg(Red(color)).arg(Green(color)).arg(Blue(color));
    }
}

QString colorPickerHelpText(const QString& topic) {
    if (topic == QLatin1String("use")) {
        return QStringLiteral(
            "Point to the color you want anywhere on the screen and hit Esc.\r\n\r\n"
            "The color will be copied to the clipboard in your choice of format.");
    }
    if (topic == QLatin1String("0")) {
        return QStringLiteral(
            "This is the format used to set colors in Visual Basic and VBA.\r\n\r\n"
            "Shows the Hex No. of the decimal value preceded by &H. ");
    }
    if (topic == QLatin1String("1")) {
        return QStringLiteral(
            "Shows six characters consiting of the Hex Nos. of the red, Green and blue values.");
    }
    if (topic == QLatin1String("2")) return QStringLiteral("Shows the decimal value of the color.");
    if (topic == QLatin1String("3")) return QStringLiteral("Shows the red, green and blue values.");
    return {};
}

ColorChoosers::ColorChoosers(platform::FileSystem& files, QString clipDataFolder, ColorDialogRunner& dialog)
    : files_(files), folder_(std::move(clipDataFolder)), dialog_(dialog) {
    customColors_.fill(kWhite);
}

QString ColorChoosers::pathOf(const char* name) const {
    return folder_ + (folder_.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
           QLatin1String(name);
}

platform::FileError ColorChoosers::write(const char* name, const QByteArray& bytes) {
    const platform::FileError error = files_.writeFileAtomic(pathOf(name), bytes);
    if (error != platform::FileError::None) lastWriteError_ = error;
    return error;
}

platform::FileError ColorChoosers::LoadCustomColors() {
    // A Long per colour; a longer file is read no further than that.
    const auto read = files_.readAt(pathOf(kCustomColorsFileName), 0, qint64(std::tuple_size_v<CustomColorSet>) * 4);
    if (read.ok() && !read.value.isEmpty()) {
        customColors_ = customColorsFromBytes(read.value);
        return platform::FileError::None;
    }
    if (!read.ok() && read.error != platform::FileError::NotFound) return read.error;
    customColors_.fill(kWhite);
    return write(kCustomColorsFileName, customColorsBytes(customColors_));
}

bool ColorChoosers::PickAColor(ColorRef initial, QWidget* owner) {
    const CustomColorSet before = customColors_;
    CustomColorSet after = customColors_;
    ColorRef chosen = initial;
    const bool confirmed = dialog_.run(initial, after, chosen, owner);
    customColors_ = ReorderCustomColors(before, after);
    if (after != before) write(kCustomColorsFileName, customColorsBytes(customColors_));
    if (confirmed) chosenColor_ = chosen;
    return confirmed;
}

ChoiceColorSet ColorChoosers::LoadChoiceColors(const ChoiceColorSet& current) {
    const auto read = files_.readAt(pathOf(kChoiceColorsFileName), 0, qint64(std::tuple_size_v<ChoiceColorSet>) * 4);
    if (read.ok() && !read.value.isEmpty()) return choiceColorsFromBytes(read.value);
    if (!read.ok() && read.error != platform::FileError::NotFound) return current;
    write(kChoiceColorsFileName, choiceColorsBytes(current));
    return current;
}

platform::FileError ColorChoosers::SaveChoiceColors(const ChoiceColorSet& colors) {
    return write(kChoiceColorsFileName, choiceColorsBytes(colors));
}

}  // namespace ovanta::core
