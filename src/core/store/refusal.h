#pragma once

#include <QString>

#include <functional>

namespace ovanta::core {

struct AppState;

// The windows that end the program when its folders cannot be used.
enum class RefusalKind {
    BadPerms,    // no permission to read and write in the data folder
    BadTempDir,  // the temp folder cannot be made
    BadWebroot,  // the temp folder exists but cannot be written
};

// What a refusal window says, decided without a window.
struct RefusalContent {
    QString heading;
    QString text;
    bool hasHelpLink = false;  // "Click Here" and the page's address
    QString helpAddress;
    // Laid out again when moved onto a monitor of another scale.
    bool watchesMonitor = true;
};

// The permissions video page of the maker's web site.
QString permissionsHelpAddress();

RefusalContent refusalContent(RefusalKind kind, const AppState& state);

// Shows the refusal window modally; when it returns, the caller ends the program.
using ShowRefusal = std::function<void(RefusalKind)>;

}  // namespace ovanta::core
