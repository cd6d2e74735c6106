#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "local-backend/server.h"

namespace {

// The port of the default "backend.url".
constexpr int kDefaultPort = 47620;

void ServeUntilSignalled(const plinkora::local_backend::ServerOptions& options) {
  // Blocked before the server's threads start, so that only the wait below receives them.
  sigset_t stops;
  sigemptyset(&stops);
  for (const int each : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, each);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const plinkora::local_backend::Server server(options);
  std::cout << server.port() << std::endl;
  int received = 0;
  sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  int port = kDefaultPort;
  std::filesystem::path dataDir = "local-backend-data";
  CLI::App app("Stands in for Plinkora's backend on 127.0.0.1. Prints its port once it listens.");
  app.add_option("--port", port, "The port; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--data-dir", dataDir, "Where the accounts are kept")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  ServeUntilSignalled({.dataDir = dataDir, .port = port});
  return 0;
} catch (const std::exception& error) {
  std::cerr << "local-backend: " << error.what() << '\n';
  return 1;
}
