#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>

namespace ovanta::core {
class ClipCipher;
}
namespace ovanta::platform {
class Clock;
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

// The text of a clip as its own files hold it, for the operations that take clips apart or
// put them together (split, join). Nothing is activated and the clipboard is not touched: a
// script, link, keystroke or split clip gives its text as it stands.
class ClipTextReader {
public:
    // cipher: the log-on's cipher (core::LogOnClipCipher reads both forms), or nullptr while logged off.
    ClipTextReader(platform::FileSystem& files, platform::Clock& clock, QLocale locale = QLocale::system(),
                   const core::ClipCipher* cipher = nullptr)
        : files_(files), clock_(clock), locale_(std::move(locale)), cipher_(cipher) {}

    void setCipher(const core::ClipCipher* cipher) { cipher_ = cipher; }

    // The clip's whole text: a text clip's text (a date stamp expanded, an enciphered text
    // deciphered), or a captured clip's Unicode text block (else its ANSI one), cut at its
    // first NUL. Nothing for a missing or unreadable file, a picture, a clip without text, and
    // an enciphered clip while logged off.
    std::optional<QString> ReadClipText(const QString& dataFile, const QString& descriptionFile) const;
    // The same from the data file's bytes, already read.
    std::optional<QString> TextOfClipData(const QByteArray& data, const QString& descriptionFile) const;

    // Data files larger than this are not read.
    static constexpr qint64 kMaxReadBytes = qint64(256) * 1024 * 1024;

private:
    platform::FileSystem& files_;
    platform::Clock& clock_;
    QLocale locale_;
    const core::ClipCipher* cipher_;
};

}  // namespace ovanta::capture_paste
