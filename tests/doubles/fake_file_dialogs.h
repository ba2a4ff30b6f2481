#pragma once

#include <QList>
#include <QStringList>

#include "platform/file_dialogs.h"

namespace ovanta::testing {

// Answers the file dialogs with scripted choices in turn (then with a cancel) and records
// what each showed.
class FakeFileDialogs : public platform::FileDialogs {
public:
    // nullopt: the user cancels that save dialog.
    void scriptSaves(const QList<std::optional<QString>>& answers) { saves_.append(answers); }
    // "": the user cancels that folder picker.
    void scriptFolders(const QStringList& answers) { folders_.append(answers); }

    // nullopt: the user cancels that open dialog.
    void scriptOpens(const QList<std::optional<QString>>& answers) { opens_.append(answers); }
    const QList<platform::SaveFileRequest>& saveRequests() const { return saveRequests_; }
    const QList<platform::OpenFileRequest>& openRequests() const { return openRequests_; }
    const QStringList& folderTitles() const { return folderTitles_; }

    std::optional<QString> saveFile(const platform::SaveFileRequest& request) override {
        saveRequests_.append(request);
        return saves_.isEmpty() ? std::nullopt : saves_.takeFirst();
    }
    std::optional<QString> openFile(const platform::OpenFileRequest& request) override {
        openRequests_.append(request);
        return opens_.isEmpty() ? std::nullopt : opens_.takeFirst();
    }
    QString browseForFolder(QWidget*, const QString& title) override {
        folderTitles_.append(title);
        return folders_.isEmpty() ? QString() : folders_.takeFirst();
    }

private:
    QList<std::optional<QString>> saves_;
    QList<std::optional<QString>> opens_;
    QList<platform::OpenFileRequest> openRequests_;
    QStringList folders_;
    QList<platform::SaveFileRequest> saveRequests_;
    QStringList folderTitles_;
};

}  // namespace ovanta::testing
