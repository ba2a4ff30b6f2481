#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store_generator.h"

// A throwaway home for a program made inside the bench process: HOME and the XDG folders point
// into it, and its store holds one generated sheet and no history.
struct InProcessHome {
    QTemporaryDir home;
    bool ok = false;

    InProcessHome() {
        const QString root = home.path();
        QDir(root).mkpath(QStringLiteral("run"));
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/run")).toUtf8());
        ovanta::tools::StoreLayout layout;
        layout.sheets = 1;
        layout.historyInserts = 0;
        ok = ovanta::tools::writeClipStore(clipData(), layout);
    }

    QString clipData() const {
        return home.path() + QStringLiteral("/data/Nimbal Software/Tolvane_Data/Clip_Data");
    }
};
