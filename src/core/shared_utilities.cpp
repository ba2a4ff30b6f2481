#include "core/shared_utilities.h"

#include <QUrl>

#include "core/ports/menus_options_port.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/process_control.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace ovanta::core {

namespace {

QString withFinalSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

Sounds::Sounds(platform::Sound& sound, QString programFolder)
    : sound_(sound), programFolder_(withFinalSlash(std::move(programFolder))) {}

void Sounds::PlayPop() {
    sound_.play(programFolder_ + QLatin1String(kPopSound));
}

void Sounds::PlayPing() {
    sound_.play(programFolder_ + QLatin1String(kPingSound));
}

void Sounds::PlayExclamation() {
    sound_.playExclamation();
}

HelpPages::HelpPages(platform::Shell& shell, QString programFolder)
    : shell_(shell), programFolder_(withFinalSlash(std::move(programFolder))) {}

QString HelpPages::helpFilePath(const QString& name) const {
    return programFolder_ + QStringLiteral("Help/") + name;
}

bool HelpPages::ShowHelpPage(int page) {
    return ShowHelpFile(QString::number(page) + QStringLiteral(".htm"));
}

bool HelpPages::ShowHelpFile(const QString& name) {
    return shell_.open(QUrl::fromLocalFile(helpFilePath(name)));
}

void MakeFolderNormal(platform::FileSystem& files, const QString& path) {
    QString folder = path;
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    files.makeFolder(folder, platform::FolderAccess::Default);
    files.setReadOnly(folder, false);
}

QString BrowseForFolder(platform::FileDialogs& dialogs, QWidget* owner) {
    return dialogs.browseForFolder(owner, QLatin1String(kBrowseForFolderTitle));
}

bool CloudClientRunning(platform::ProcessControl& processes, const QStringList& clientNames) {
    for (const QString& name : clientNames) {
        if (!processes.findProcesses(name).isEmpty()) return true;
    }
    return false;
}

void UnloadMenuForms(MenusOptionsPort& menus) {
    for (const MenuWindow window :
         {MenuWindow::DummyMenu, MenuWindow::NewMenuCopy, MenuWindow::NewMenuEdit, MenuWindow::NewMenuFont,
          MenuWindow::NewMenuTools, MenuWindow::NewMenuOptions, MenuWindow::NewMenuPaste,
          MenuWindow::NewMenuHelpReg, MenuWindow::NewMenuHelpSW}) {
        menus.UnloadMenuWindow(window);
    }
}

TargetCaption ReadTargetCaption(platform::WindowSystem& windows, platform::WindowId target,
                                int pasteDelaySetting) {
    TargetCaption caption;
    caption.title = windows.windowTitle(target).left(1023).toUpper();
    caption.pasteDelayMs = pasteDelaySetting;
    if (caption.title.contains(QLatin1String("MICROSOFT EDGE"))) caption.pasteDelayMs += 800;
    return caption;
}

}  // namespace ovanta::core
