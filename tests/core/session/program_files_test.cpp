#include "core/session/program_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ovanta::core::programFilesFolder;

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ProgramFiles, TheFilesBesideTheProgramComeFirstThenTheInstallsShareFolder) {
    QTemporaryDir root;
    const QString build = root.path() + "/build/src/app";
    const QString bin = root.path() + "/prefix/bin";
    const QString bare = root.path() + "/bare";
    touch(build + "/Green.jpg");
    touch(build + "/../../share/ovanta/Green.jpg");  // a share folder that a build folder ignores
    touch(bin + "/ovanta");
    touch(root.path() + "/prefix/share/ovanta/Green.jpg");
    QDir().mkpath(bare);
    EXPECT_EQ(programFilesFolder(build), build + "/");
    EXPECT_EQ(programFilesFolder(build + "/"), build + "/");
    EXPECT_EQ(programFilesFolder(bin), root.path() + "/prefix/share/ovanta/");
    EXPECT_EQ(programFilesFolder(bare), bare + "/") << "nowhere: the program folder, where they are missed";
}

}  // namespace
