// SPDX-License-Identifier: MIT
// Raw reads and writes of the standard streams, the real calls in this very
// process, with signals arriving while they block, a failing read and
// non-blocking descriptors. The program itself installs no signal handler,
// so there the kernel restarts such calls; a caller that does install one
// gets EINTR. (The retry loops against a played kernel:
// KanalschleifenTest.cpp.)

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <ctime>
#include <string>
#include <thread>
#include <unistd.h>

#include "Umleitung.h"
#include "Standardkanaele.h"

using namespace einUndAusgabe::quellen;

namespace {

using namespace std::chrono_literals;

// The CPU time this thread has used so far.
std::chrono::duration<double> rechenzeit() {
  timespec zeit{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit);
  return std::chrono::seconds(zeit.tv_sec) + std::chrono::nanoseconds(zeit.tv_nsec);
}

constexpr std::chrono::milliseconds kPause = 1000ms;

constexpr int kSignale = 5;

std::atomic<int> empfangeneSignale{0};

// Installs a handler without SA_RESTART, so blocking calls fail with EINTR.
class Unterbrecher {
 public:
  Unterbrecher() {
    struct sigaction aktion {};
    aktion.sa_handler = [](int) { ++empfangeneSignale; };
    sigemptyset(&aktion.sa_mask);
    sigaction(SIGUSR1, &aktion, &vorher);
    empfangeneSignale = 0;
  }
  ~Unterbrecher() { sigaction(SIGUSR1, &vorher, nullptr); }

  // Signals the blocked thread a few times, with pauses for it to block again.
  void unterbrichMehrmals() const {
    for (int i = 0; i < kSignale; ++i) {
      std::this_thread::sleep_for(20ms);
      pthread_kill(haupt, SIGUSR1);
    }
  }

 private:
  struct sigaction vorher {};
  pthread_t haupt = pthread_self();
};

TEST(Standardkanaele, UnterbrochenesLesenWirdWiederholt) {
  const Unterbrecher unterbrecher;
  Umleitung eingabe(STDIN_FILENO);
  std::thread helfer([&] {
    unterbrecher.unterbrichMehrmals();
    EXPECT_EQ(::write(eingabe.gegenstueck, "5\n", 2), 2);
  });
  char puffer[16];
  const std::ptrdiff_t gelesen = LiesStandardeingabe(puffer);
  helfer.join();
  eingabe.Beende();
  EXPECT_GT(empfangeneSignale.load(), 0);
  ASSERT_EQ(gelesen, 2);
  EXPECT_EQ(std::string(puffer, 2), "5\n");
}

// A signal that comes while the pipe is full cuts the write short (or makes
// it fail with EINTR when nothing went through); the rest must still follow.
TEST(Standardkanaele, UnterbrochenesUndTeilweisesSchreibenGibtAllesWeiter) {
  const Unterbrecher unterbrecher;
  const std::string text = Muster(1 << 20);
  const std::string angekommen =
      FangeAusgabe([&] { GibAus(text); }, [&] { unterbrecher.unterbrichMehrmals(); });
  EXPECT_GT(empfangeneSignale.load(), 0);
  EXPECT_TRUE(angekommen == text) << angekommen.size() << " of " << text.size() << " bytes arrived";
}

// While the reader pauses, the writer waits in the kernel instead of trying
// again and again: it uses far less CPU time than the pause lasts.
TEST(Standardkanaele, NichtBlockierendeAusgabeWirdAbgewartet) {
  const std::string text = Muster(256 << 10);
  std::chrono::duration<double> verbraucht{};
  const std::string angekommen = FangeAusgabe(
      [&] {
        ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
        const auto vorher = rechenzeit();
        GibAus(text);
        verbraucht = rechenzeit() - vorher;
      },
      [] { std::this_thread::sleep_for(kPause); }, 200us);
  EXPECT_TRUE(angekommen == text) << angekommen.size() << " of " << text.size() << " bytes arrived";
  EXPECT_LT(verbraucht, kPause / 4) << "the writer spun while the pipe was full";
}

TEST(Standardkanaele, NichtBlockierendeEingabeWirdAbgewartet) {
  Umleitung eingabe(STDIN_FILENO);
  ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
  std::thread schreiber([&] {
    std::this_thread::sleep_for(kPause);
    EXPECT_EQ(::write(eingabe.gegenstueck, "5\n", 2), 2);
  });
  char puffer[16];
  const auto vorher = rechenzeit();
  const std::ptrdiff_t gelesen = LiesStandardeingabe(puffer);
  const auto verbraucht = rechenzeit() - vorher;
  schreiber.join();
  eingabe.Beende();
  EXPECT_EQ(gelesen, 2);
  EXPECT_LT(verbraucht, kPause / 4) << "the reader spun while no data came";
}

// A read that fails (here: standard input is a directory) is reported as a
// failure, which the callers cannot mistake for an end of input.
TEST(Standardkanaele, FehlgeschlagenesLesenIstKeinEnde) {
  const int gesichert = ::dup(STDIN_FILENO);
  const int verzeichnis = ::open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(verzeichnis, 0);
  ::dup2(verzeichnis, STDIN_FILENO);
  ::close(verzeichnis);
  char puffer[16];
  const std::ptrdiff_t gelesen = LiesStandardeingabe(puffer);
  ::dup2(gesichert, STDIN_FILENO);
  ::close(gesichert);
  EXPECT_LT(gelesen, 0);
}

}  // namespace
