#include "core/store/refusal.h"

#include "core/store/app_state.h"

namespace ovanta::core {

namespace {

// The maker's web site; its pages are named in the texts below.
// The address is not known yet; the reserved ".example" name keeps the link harmless until it is.
constexpr auto kMakerSite = "https://www.nimbal-software.example";

// The folder a temp folder lies in, where the Windows text names a drive.
QString containingFolder(const QString& folder) {
    QString path = folder;
    if (path.endsWith(QLatin1Char('/'))) path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash + 1);
}

}  // namespace

QString permissionsHelpAddress() {
    return QString::fromLatin1(kMakerSite) + QStringLiteral("/forumvids/permissions.html");
}

RefusalContent refusalContent(RefusalKind kind, const AppState& state) {
    RefusalContent content;
    content.heading = state.ProgramTitle + QStringLiteral(" cannot continue");
    switch (kind) {
        case RefusalKind::BadPerms:
            content.text = QStringLiteral(
                "To use this program, you must have user permission to read and write in its data folder. "
                "Currently, you do not. There is a video on the web, showing how to correct this problem. "
                "If you would like to see it....");
            content.hasHelpLink = true;
            content.helpAddress = permissionsHelpAddress();
            break;
        case RefusalKind::BadTempDir: {
            const QString drive = containingFolder(state.TempFolder);
            content.text =
                state.ProgramTitle + QStringLiteral(" needs to open a temporary folder on the ") + drive +
                QStringLiteral(" drive. Please alter the security permissions for the ") + drive +
                QStringLiteral(
                    " drive, such that the current user has permission to create a temporary folder "
                    "there.");
            break;
        }
        case RefusalKind::BadWebroot:
            content.text = state.ProgramTitle +
                           QStringLiteral(" is being prevented from writing to its temporary folder ") +
                           state.TempFolder +
                           QStringLiteral(" This is most likely caused by your anti virus system.") +
                           QStringLiteral(" Please adjust its settings to allow Tolvane to write there.");
            content.watchesMonitor = false;
            break;
    }
    return content;
}

}  // namespace ovanta::core
