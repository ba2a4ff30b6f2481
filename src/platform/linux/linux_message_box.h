#pragma once

#include "platform/message_box.h"

namespace ovanta::platform {

// The toolkit's standard message box, captioned with the program's display name. It serves only
// the messages of the early start, before the screens are read: the program's own box has no
// monitor to be laid out on then. Every later message is the program's own frameless box.
class LinuxMessageBox : public MessageBox {
public:
    MessageAnswer show(const QString& text, MessageStyle style) override;
};

}  // namespace ovanta::platform
