// SPDX-License-Identifier: MIT
// Raw reads and writes of the standard streams: their retry loops against a
// kernel played by the test (one byte per write, interruptions, a full
// non-blocking pipe), and the real calls in this very process, with signals
// arriving while they block, a failing read and non-blocking descriptors. The
// program itself installs no signal handler, so there the kernel restarts
// such calls; a caller that does install one gets EINTR.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <ctime>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include "Umleitung.h"
#include "einUndAusgabe/Konsole.h"
#include "einUndAusgabe/KonsolePosix.h"

namespace {

using namespace std::chrono_literals;

// A kernel for the retry loops: each call gives the next answer of its list
// (a byte count, or -1 with that errno), then the last one again; a write
// that succeeds takes at most that many bytes. It counts calls and how often
// a call came straight after "would block" without a wait in between.
struct Spielkernel {
  struct Antwort {
    ssize_t anzahl;
    int fehler = 0;
  };
  explicit Spielkernel(std::vector<Antwort> antworten) : antworten(std::move(antworten)) {}

  std::vector<Antwort> antworten;
  std::string angekommen;
  std::size_t aufrufe = 0;
  std::size_t ohneWarten = 0;
  bool blockiert = false;

  Antwort naechste() {
    if (blockiert) ++ohneWarten;
    const Antwort antwort = antworten[std::min(aufrufe++, antworten.size() - 1)];
    blockiert = antwort.anzahl < 0 && konsole::mussWarten(antwort.fehler);
    errno = antwort.fehler;
    return antwort;
  }
  ssize_t schreibe(int, const char* text, std::size_t laenge) {
    const Antwort antwort = naechste();
    if (antwort.anzahl <= 0) return antwort.anzahl;
    const auto genommen = std::min(static_cast<std::size_t>(antwort.anzahl), laenge);
    angekommen.append(text, genommen);
    return static_cast<ssize_t>(genommen);
  }
  ssize_t lies(int, char* ziel, std::size_t laenge) {
    const Antwort antwort = naechste();
    if (antwort.anzahl > 0) std::fill_n(ziel, std::min(static_cast<std::size_t>(antwort.anzahl), laenge), 'x');
    return antwort.anzahl;
  }
  void warte(int, short) { blockiert = false; }
};

TEST(KonsoleSchleifen, SchreibenGibtAllesWeiterAuchByteFuerByte) {
  const std::string text = Muster(1000);
  const std::vector<std::vector<Spielkernel::Antwort>> kernels = {
      {{1}},
      {{1}, {-1, EINTR}, {1}, {-1, EAGAIN}, {-1, EWOULDBLOCK}, {3}, {-1, EINTR}, {1}},
      {{999}, {1}},
      {{-1, EAGAIN}, {-1, EAGAIN}, {-1, EAGAIN}, {7}},
  };
  for (const auto& antworten : kernels) {
    Spielkernel kernel(antworten);
    konsole::Schreibe(kernel, 1, text);
    EXPECT_TRUE(kernel.angekommen == text) << kernel.angekommen.size() << " of " << text.size() << " bytes arrived";
    EXPECT_EQ(kernel.ohneWarten, 0u) << "tried again at once after \"would block\" instead of waiting";
  }
}

TEST(KonsoleSchleifen, SchreibenGibtBeiEinemFehlerAuf) {
  for (const auto& antworten : std::vector<std::vector<Spielkernel::Antwort>>{
           {{-1, EPIPE}}, {{-1, ENOSPC}}, {{-1, EBADF}}, {{0}}, {{5}, {-1, EIO}}}) {
    Spielkernel kernel(antworten);
    konsole::Schreibe(kernel, 1, Muster(100));
    EXPECT_EQ(kernel.aufrufe, antworten.size()) << "no write after the failure";
  }
}

TEST(KonsoleSchleifen, LesenWiederholtUndWartetUndMeldetFehler) {
  const struct {
    std::vector<Spielkernel::Antwort> antworten;
    std::ptrdiff_t ergebnis;
  } faelle[] = {
      {{{5}}, 5},
      {{{0}}, 0},
      {{{-1, EINTR}, {-1, EINTR}, {3}}, 3},
      {{{-1, EAGAIN}, {-1, EINTR}, {-1, EWOULDBLOCK}, {2}}, 2},
      // A failed read is a failure, not the end of input.
      {{{-1, EIO}}, -1},
      {{{-1, EISDIR}}, -1},
      {{{-1, EINTR}, {-1, EBADF}}, -1},
  };
  for (const auto& fall : faelle) {
    Spielkernel kernel(fall.antworten);
    char puffer[16];
    EXPECT_EQ(konsole::Lies(kernel, 0, puffer, sizeof puffer), fall.ergebnis);
    EXPECT_EQ(kernel.aufrufe, fall.antworten.size());
    EXPECT_EQ(kernel.ohneWarten, 0u) << "tried again at once after \"would block\" instead of waiting";
  }
}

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
  eingabe.Beende();
  EXPECT_GT(empfangeneSignale.load(), 0);
  ASSERT_EQ(gelesen, 2);
  EXPECT_EQ(std::string(puffer, 2), "5\n");
}

// A signal that comes while the pipe is full cuts the write short (or makes
// it fail with EINTR when nothing went through); the rest must still follow.
TEST(Konsole, UnterbrochenesUndTeilweisesSchreibenGibtAllesWeiter) {
  const Unterbrecher unterbrecher;
  const std::string text = Muster(1 << 20);
  const std::string angekommen =
      FangeAusgabe([&] { SchreibeStandardausgabe(text); }, [&] { unterbrecher.unterbrichMehrmals(); });
  EXPECT_GT(empfangeneSignale.load(), 0);
  EXPECT_TRUE(angekommen == text) << angekommen.size() << " of " << text.size() << " bytes arrived";
}

// While the reader pauses, the writer waits in the kernel instead of trying
// again and again: it uses far less CPU time than the pause lasts.
TEST(Konsole, NichtBlockierendeAusgabeWirdAbgewartet) {
  const std::string text = Muster(256 << 10);
  std::chrono::duration<double> verbraucht{};
  const std::string angekommen = FangeAusgabe(
      [&] {
        ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
        const auto vorher = rechenzeit();
        SchreibeStandardausgabe(text);
        verbraucht = rechenzeit() - vorher;
      },
      [] { std::this_thread::sleep_for(kPause); }, 200us);
  EXPECT_TRUE(angekommen == text) << angekommen.size() << " of " << text.size() << " bytes arrived";
  EXPECT_LT(verbraucht, kPause / 4) << "the writer spun while the pipe was full";
}

TEST(Konsole, NichtBlockierendeEingabeWirdAbgewartet) {
  Umleitung eingabe(STDIN_FILENO);
  ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
  std::thread schreiber([&] {
    std::this_thread::sleep_for(kPause);
    EXPECT_EQ(::write(eingabe.gegenstueck, "5\n", 2), 2);
  });
  char puffer[16];
  const auto vorher = rechenzeit();
  const std::ptrdiff_t gelesen = LeseStandardeingabe(puffer);
  const auto verbraucht = rechenzeit() - vorher;
  schreiber.join();
  eingabe.Beende();
  EXPECT_EQ(gelesen, 2);
  EXPECT_LT(verbraucht, kPause / 4) << "the reader spun while no data came";
}

// A read that fails (here: standard input is a directory) is reported as a
// failure, which the callers cannot mistake for an end of input.
TEST(Konsole, FehlgeschlagenesLesenIstKeinEnde) {
  const int gesichert = ::dup(STDIN_FILENO);
  const int verzeichnis = ::open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(verzeichnis, 0);
  ::dup2(verzeichnis, STDIN_FILENO);
  ::close(verzeichnis);
  char puffer[16];
  const std::ptrdiff_t gelesen = LeseStandardeingabe(puffer);
  ::dup2(gesichert, STDIN_FILENO);
  ::close(gesichert);
  EXPECT_LT(gelesen, 0);
}

}  // namespace
