// The back end under held connections: GET /health answered on a kept-alive connection while many other
// clients hold theirs open idle, or trickle their headers a byte at a time. Reports each request's
// latency at the median and the 99th percentile.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>

#include "backend/BackendServer.h"
#include "server/ScratchDatabase.h"

namespace {

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return fd;
}

// One request on a kept-alive connection, read to the end of its body ("ok"); false when it failed.
bool Health(int fd) {
    static const std::string request = "GET /health HTTP/1.1\r\nHost: bench\r\n\r\n";
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return false;
    std::string reply;
    char buffer[1024];
    while (reply.find("\r\n\r\nok") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    return reply.rfind("HTTP/1.1 200", 0) == 0;
}

// Arguments: idle connections held, trickling connections held.
void BM_HealthWhileConnectionsAreHeld(benchmark::State& state) {
    backend::BackendServer server;
    if (!server.Start()) {
        state.SkipWithError(server.LastError().c_str());
        return;
    }
    std::vector<int> held;
    for (int i = 0; i < state.range(0); ++i) held.push_back(Connect(server.Port()));
    std::vector<int> slow;
    for (int i = 0; i < state.range(1); ++i) slow.push_back(Connect(server.Port()));
    // Each slow client sends one more byte of its header every two seconds, as a slow-loris client does.
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        const std::string header = "GET /health HTTP/1.1\r\nHost: bench\r\nX-Slow: ";
        std::size_t at = 0;
        while (!done) {
            for (int fd : slow) {
                if (fd >= 0) ::send(fd, header.data() + (at % header.size()), 1, MSG_NOSIGNAL);
            }
            ++at;
            for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    const int client = Connect(server.Port());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Health(client)) {
            state.SkipWithError("a health request failed");
            break;
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    done = true;
    trickle.join();
    ::close(client);
    for (int fd : held) ::close(fd);
    for (int fd : slow) ::close(fd);
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
BENCHMARK(BM_HealthWhileConnectionsAreHeld)->Args({0, 0})->Args({1000, 0})->Args({986, 14})->UseRealTime();

// ---- Many players on one back end ------------------------------------------------------------------------

// How long the players play: RAVUDE_LOAD_SECONDS (30 for the README's figures), else a short run.
double LoadSeconds() {
    const char* text = std::getenv("RAVUDE_LOAD_SECONDS");
    return text != nullptr && *text != '\0' ? std::atof(text) : 0.5;
}

// A ravude-backend process of its own, stopped when this goes.
class BackendProcess {
public:
    explicit BackendProcess(const std::string& db) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string binary = RAVUDE_BACKEND_BINARY;
        std::string dbArg = "--db=" + db;
        char* argv[] = {binary.data(), dbArg.data(), nullptr};
        const int rc = posix_spawn(&_pid, binary.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (rc != 0) {
            _pid = -1;
            ::close(out[0]);
            return;
        }
        // "ravude-backend listening on http://127.0.0.1:PORT (database ...)"
        std::string line;
        char c = 0;
        while (line.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1) line += c;
        ::close(out[0]);
        const std::size_t at = line.find("http://");
        if (at != std::string::npos) _url = line.substr(at, line.find(' ', at) - at);
    }
    ~BackendProcess() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    const std::string& Url() const { return _url; }

private:
    pid_t _pid = -1;
    std::string _url;
};

std::string FormBody(const std::string& action, const std::string& user, const std::string& revision) {
    // A profile of the size a player who has played for a while sends: some 30 KiB of records.
    static const std::string bag = [] {
        std::string items = "{\"Items\":[";
        for (int i = 0; i < 200; ++i) {
            if (i > 0) items += ',';
            items += "{\"id\":";
            items += std::to_string(i);
            items += ",\"level\":3,\"idHero\":-1,\"stats\":\"atk:120;hp:900;crit:5\"}";
        }
        return items + "]}";
    }();
    std::string body =
        action + "=&userID=" + user + "&userName=Player&email=&platform=Linux&version=1.1.0" +
        "&standardData=" + httplib::detail::encode_query_param(R"({"totalCoin":1200,"totalGem":40})") +
        "&itemBags=" + httplib::detail::encode_query_param(bag) +
        "&heroInfo=" + httplib::detail::encode_query_param(R"({"Items":[{"id":0,"level":12}]})");
    if (!revision.empty()) body += "&revision=" + revision;
    return body;
}

// Arguments: where (0 the back end on SQLite, 1 on PostgreSQL, 2 two back-end processes on one
// PostgreSQL), players. Each player signs in, registers its profile, then fetches and uploads it in
// turn for the run's time; reports requests a second and the 99th percentile of a request.
void BM_PlayersFetchAndUpload(benchmark::State& state) {
    const int where = static_cast<int>(state.range(0));
    const int players = static_cast<int>(state.range(1));
    std::unique_ptr<backend::testing::ScratchDatabase> scratch =
        std::make_unique<backend::testing::ScratchDatabase>(where == 0 ? "sqlite" : "postgresql");
    if (!scratch->Available()) {
        state.SkipWithError(scratch->SkipReason().c_str());
        return;
    }
    backend::BackendServer embedded;
    std::vector<std::unique_ptr<BackendProcess>> processes;
    std::vector<std::string> urls;
    if (where < 2) {
        if (!embedded.Start("127.0.0.1", 0, scratch->Location())) {
            state.SkipWithError(embedded.LastError().c_str());
            return;
        }
        urls.push_back(embedded.Url());
    } else {
        for (int i = 0; i < 2; ++i) {
            processes.push_back(std::make_unique<BackendProcess>(scratch->Location()));
            if (processes.back()->Url().empty()) {
                state.SkipWithError("ravude-backend did not start");
                return;
            }
            urls.push_back(processes.back()->Url());
        }
    }

    for (auto _ : state) {
        std::atomic<long> requests{0}, failures{0};
        std::vector<std::vector<double>> latencies(static_cast<std::size_t>(players));
        // The clock starts once every player has signed in and registered.
        std::chrono::steady_clock::time_point start, until;
        std::barrier ready(players, [&]() noexcept {
            start = std::chrono::steady_clock::now();
            until = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(LoadSeconds()));
        });
        std::vector<std::thread> threads;
        for (int p = 0; p < players; ++p) {
            threads.emplace_back([&, p] {
                httplib::Client client(urls[static_cast<std::size_t>(p) % urls.size()]);
                client.set_keep_alive(true);
                const std::string user = "player-" + std::to_string(p) + "-" + std::to_string(::getpid());
                auto signIn = client.Post(
                    "/Account.php", "SignIn=&kind=device&account=" + user + "&secret=" + std::string(40, 'q'),
                    "application/x-www-form-urlencoded");
                if (!signIn || signIn->status != 200) {
                    ++failures;
                    ready.arrive_and_drop();
                    return;
                }
                const std::string body = signIn->body;
                const std::size_t at = body.find("\"token\":\"") + 9;
                const httplib::Headers auth = {{"Authorization", "Bearer " + body.substr(at, 64)}};
                auto made = client.Post("/SaveDataUser.php", auth, FormBody("RegisterNewUser", user, ""),
                                        "application/x-www-form-urlencoded");
                std::string revision = made ? made->get_header_value("X-Revision") : "";
                std::vector<double>& mine = latencies[static_cast<std::size_t>(p)];
                ready.arrive_and_wait();
                while (std::chrono::steady_clock::now() < until) {
                    const auto t0 = std::chrono::steady_clock::now();
                    auto fetched = client.Get("/SaveDataUser.php?GetUserData&userID=" + user, auth);
                    const auto t1 = std::chrono::steady_clock::now();
                    auto uploaded =
                        client.Post("/SaveDataUser.php", auth, FormBody("SetUserData", user, revision),
                                    "application/x-www-form-urlencoded");
                    const auto t2 = std::chrono::steady_clock::now();
                    mine.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                    mine.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
                    requests += 2;
                    if (!fetched || fetched->status != 200 || !uploaded || uploaded->status != 200) {
                        ++failures;
                        break;
                    }
                    revision = uploaded->get_header_value("X-Revision");
                }
            });
        }
        for (std::thread& t : threads) t.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::vector<double> all;
        for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        if (failures > 0 || all.empty()) {
            state.SkipWithError(("requests failed: " + std::to_string(failures.load())).c_str());
            break;
        }
        std::sort(all.begin(), all.end());
        state.counters["requests_per_s"] = static_cast<double>(requests.load()) / seconds;
        state.counters["p99_ms"] = all[std::min(all.size() - 1, all.size() * 99 / 100)];
        state.SetIterationTime(seconds);
    }
}
}  // namespace

// The PostgreSQL rows run only where a server is named for the run (scripts/test starts one); without
// one they are left out with a line saying so, and the SQLite rows still run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* server = std::getenv("RAVUDE_TEST_POSTGRES");
    const bool postgres = server != nullptr && *server != '\0';
    auto* players = benchmark::RegisterBenchmark("BM_PlayersFetchAndUpload", BM_PlayersFetchAndUpload)
                        ->ArgNames({"where", "players"})
                        ->Args({0, 200});
    if (postgres)
        players->Args({1, 200})->Args({2, 200});
    else
        std::fprintf(stderr,
                     "backend_bench: no PostgreSQL server for this run (RAVUDE_TEST_POSTGRES is unset): "
                     "its PostgreSQL rows are left out\n");
    players->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
