#pragma once
// A back end of the test's own on 127.0.0.1, taking test accounts, started before each test. A fixture
// that needs more of it (an operators' key, a clock of its own) sets that in Configure.
#include <gtest/gtest.h>

#include "backend/BackendServer.h"
#include "engine/Log.h"

namespace online_test {

class BackendTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        backend::BackendServer::Options options;
        options.testAccounts = true;
        Configure(options);
        server.SetOptions(options);
        ASSERT_TRUE(server.Start()) << server.LastError();
    }
    virtual void Configure(backend::BackendServer::Options&) {}
    backend::BackendServer server;
};

}  // namespace online_test
