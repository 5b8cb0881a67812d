#pragma once

#include "harness/RuntimeFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace server {
class StandInServer;
}

// A runtime plus the stand-in server, started in the same process and thread on a
// free port of 127.0.0.1 with fresh demo data. `rootUrl()` ends with "/".
// `stopServer()` and `startServer()` take it down and bring it back on the same port.
class ServerRuntimeFixture : public RuntimeFixture {
protected:
    // On a stage of that size (the design canvas unless told).
    explicit ServerRuntimeFixture(int stageWidth = 640, int stageHeight = 1136);
    ~ServerRuntimeFixture() override;
    void SetUp() override;
    void TearDown() override;

    const std::string& rootUrl() const { return rootUrl_; }
    void stopServer();
    void startServer();
    // While false the server leaves the app's connectivity test unanswered.
    void answerConnectionTest(bool answers);
    // The server carries out the next request of `action` but drops its reply.
    void loseNextReplyOf(const std::string& action);
    // Runs one statement of SQL on the server's data, its `?` bound to `values` in
    // turn: the demo data changed for a test ("UPDATE users SET language = ?").
    void changeData(const std::string& sql, const std::vector<std::string>& values = {});
    // The sibling edition's server (SHA-1 signatures, access code in the query).
    bool siblingEdition = false;
    // Leave the server down at the start (a test starts it later).
    bool startServerLate = false;

private:
    std::unique_ptr<server::StandInServer> server_;
    std::string rootUrl_;
    std::string dataDirectory_;
};
