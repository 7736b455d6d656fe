#pragma once
// A test suite whose tests share one program folder holding the generated
// rock models and textures, written once for the suite.
#include "tools/pebbleart/lib/PebbleArt.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class GeneratedPebbles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        WritePebbleArt(folder->path());
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }
    // A content name ("3ds\fm_rock_01.3ds") in the folder.
    static QString path(const QString &contentName)
    {
        return folder->filePath(QString(contentName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }

    static inline QTemporaryDir *folder = nullptr;
};
