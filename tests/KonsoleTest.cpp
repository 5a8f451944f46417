// Raw reads and writes of the standard streams, in this very process, with
// signals arriving while they block and with a non-blocking descriptor. The
// program itself installs no signal handler, so there the kernel restarts
// such calls; a caller that does install one gets EINTR.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "Umleitung.h"
#include "einUndAusgabe/Konsole.h"

namespace {

using namespace std::chrono_literals;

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

TEST(Konsole, UnterbrochenesLesenWirdWiederholt) {
  const Unterbrecher unterbrecher;
  Umleitung eingabe(STDIN_FILENO);
  std::thread helfer([&] {
    unterbrecher.unterbrichMehrmals();
    EXPECT_EQ(::write(eingabe.gegenstueck, "5\n", 2), 2);
  });
  char puffer[16];
  const std::ptrdiff_t gelesen = LeseStandardeingabe(puffer);
  helfer.join();
  eingabe.beende();
  EXPECT_GT(empfangeneSignale.load(), 0);
  ASSERT_EQ(gelesen, 2);
  EXPECT_EQ(std::string(puffer, 2), "5\n");
}

// A signal that comes while the pipe is full cuts the write short (or makes
// it fail with EINTR when nothing went through); the rest must still follow.
TEST(Konsole, UnterbrochenesUndTeilweisesSchreibenGibtAllesWeiter) {
  const Unterbrecher unterbrecher;
  const std::string text = muster(1 << 20);
  const std::string angekommen =
      fangeAusgabe([&] { SchreibeStandardausgabe(text); }, [&] { unterbrecher.unterbrichMehrmals(); });
  EXPECT_GT(empfangeneSignale.load(), 0);
  EXPECT_TRUE(angekommen == text) << angekommen.size() << " of " << text.size() << " bytes arrived";
}

TEST(Konsole, NichtBlockierendeAusgabeWirdAbgewartet) {
  const std::string text = muster(256 << 10);
  const std::string angekommen = fangeAusgabe(
      [&] {
        ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
        SchreibeStandardausgabe(text);
      },
      [] {}, 200us);
  EXPECT_TRUE(angekommen == text) << angekommen.size() << " of " << text.size() << " bytes arrived";
}

}  // namespace
