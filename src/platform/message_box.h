#pragma once

#include <QString>

namespace ovanta::platform {

// The values are the Windows ones, which callers and scripts compare against. YesNoDefaultNo adds
// the second button as the default: a question that overwrites or destroys is not answered Yes by
// a stray Enter.
enum class MessageStyle { Ok = 48, YesNo = 52, YesNoDefaultNo = 52 + 256 };

inline bool isQuestion(MessageStyle style) {
    return style == MessageStyle::YesNo || style == MessageStyle::YesNoDefaultNo;
}
enum class MessageAnswer { None = 0, Ok = 1, Yes = 6, No = 7 };  // None: closed without a button

// A modal notice or yes/no question. The program's assembly puts its own box behind this face
// for every part; the desktop's standard box serves only the start, before the screens are read.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    // Lines of text are separated by CR LF. Timers and events run while it is shown.
    virtual MessageAnswer show(const QString& text, MessageStyle style) = 0;
};

}  // namespace ovanta::platform
