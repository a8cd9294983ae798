#pragma once
// A device store in a fresh temporary folder, removed at the end of the test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "services/PreferencesStore.h"

namespace online_test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ravude-online-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class TestStore {
public:
    TestStore() { Reopen(); }
    services::PreferencesStore& store() { return *store_; }
    // Drops unsaved changes and reads the file again.
    void Reopen() {
        store_.reset();
        auto opened = services::PreferencesStore::Open(folder_.path());
        EXPECT_TRUE(opened.Ok()) << opened.Message();
        if (opened.Ok()) store_ = opened.TakeValue();
    }
    void Close() { store_.reset(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::unique_ptr<services::PreferencesStore> store_;
};

}  // namespace online_test
