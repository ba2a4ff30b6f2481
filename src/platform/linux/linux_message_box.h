#pragma once

#include "platform/message_box.h"

namespace ovanta::platform {

// The toolkit's standard message box, captioned with the program's display name.
class LinuxMessageBox : public MessageBox {
public:
    MessageAnswer show(const QString& text, MessageStyle style) override;
};

}  // namespace ovanta::platform
