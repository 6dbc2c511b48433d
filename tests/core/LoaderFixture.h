#pragma once
#include "core/Loader.h"
#include "records/Header.h"
#include "records/Readers.h"
#include "recordbuilder/RecordBuilder.h"
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// A message sink that keeps what it was given.
class RecordingSink : public tk::MessageSink {
public:
    QStringList messages;
    void Message(const QString& text) override { messages.append(text); }
};

// Loads drawings written into a temporary directory with the standard readers.
class LoaderTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return mDir.filePath(name); }

    QString Write(const QString& name, const support::Bytes& bytes)
    {
        const QString path = PathOf(name);
        support::WriteFile(path, bytes);
        return path;
    }

    core::LoadResult Load(const QString& path, bool exportMode = false)
    {
        core::LoadOptions options;
        options.exportMode = exportMode;
        return core::LoadDrawingFile(path, mReaders, mSink, mObjects, options);
    }

    // The five split files of `exportDir` by name; a missing file maps to nothing.
    static std::map<std::string, support::Bytes> SplitContents(const QString& exportDir)
    {
        std::map<std::string, support::Bytes> contents;
        for (core::SplitFile file : core::kSplitFileOrder) {
            const QString path = core::SplitFilePath(exportDir, file);
            if (QFileInfo::exists(path))
                contents[core::SplitFileName(file).toStdString()] = support::ReadFile(path);
        }
        return contents;
    }

    QTemporaryDir mDir;
    RecordingSink mSink;
    records::PageState mPage; // outlives the headers in mObjects
    core::ObjectList mObjects;
    core::ReaderTable mReaders = records::StandardReaders(mPage);
};
