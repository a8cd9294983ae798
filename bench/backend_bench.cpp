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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendServer.h"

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

}  // namespace

BENCHMARK_MAIN();
