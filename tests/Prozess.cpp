#include "Prozess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

// A run that takes longer has hung; a normal one takes milliseconds.
constexpr auto kFrist = std::chrono::seconds(60);
// Longest pause between two pieces of piecewise input.
constexpr int kLaengstePauseMikro = 2000;

[[noreturn]] void scheitere(const char* was) {
  throw std::runtime_error(std::string(was) + ": " + std::strerror(errno));
}

void pruefe(int ergebnis, const char* was) {
  if (ergebnis < 0) scheitere(was);
}

// The test itself may run with standard streams closed (as under CI); then
// the next pipe would take descriptor 0, 1 or 2 and the child would get it in
// the wrong place. Filling the gaps with /dev/null keeps the numbers free.
void belegeStandardkanaele() {
  for (int kanal = 0; kanal <= 2; ++kanal) {
    if (::fcntl(kanal, F_GETFD) < 0) ::open("/dev/null", O_RDWR);
  }
  // Writing to a program that has already ended must not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
}

struct Rohr {
  int lesen = -1;
  int schreiben = -1;
  Rohr() {
    int enden[2];
    pruefe(::pipe2(enden, O_CLOEXEC), "pipe2");
    lesen = enden[0];
    schreiben = enden[1];
  }
};

void schliesse(int& deskriptor) {
  if (deskriptor >= 0) ::close(deskriptor);
  deskriptor = -1;
}

// Appends what is there; false once the other end is closed.
bool liesVerfuegbar(int deskriptor, std::string& ziel) {
  char puffer[65536];
  const ssize_t gelesen = ::read(deskriptor, puffer, sizeof puffer);
  if (gelesen > 0) {
    ziel.append(puffer, static_cast<std::size_t>(gelesen));
    return true;
  }
  return gelesen < 0 && (errno == EINTR || errno == EAGAIN);
}

// The program under test: the one built beside the tests, unless
// STATISTIK_PROGRAMM names another (such as the Windows build run by Wine).
const char* programm() {
  static const char* const pfad = [] {
    const char* anderes = std::getenv("STATISTIK_PROGRAMM");
    return anderes != nullptr && *anderes != '\0' ? anderes : STATISTIK_PROGRAMM;
  }();
  return pfad;
}

int millisekundenBis(Uhr::time_point zeitpunkt) {
  const auto rest = std::chrono::ceil<std::chrono::milliseconds>(zeitpunkt - Uhr::now()).count();
  return static_cast<int>(std::max<decltype(rest)>(rest, 0));
}

// The child starts with the signal handling of an ordinary shell command:
// default actions, nothing blocked, whatever the test process has set.
void setzeSignaleZurueck(posix_spawnattr_t& attribute) {
  sigset_t standard;
  sigemptyset(&standard);
  sigaddset(&standard, SIGPIPE);
  sigaddset(&standard, SIGINT);
  posix_spawnattr_setsigdefault(&attribute, &standard);
  sigset_t keine;
  sigemptyset(&keine);
  posix_spawnattr_setsigmask(&attribute, &keine);
  posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

// Set when the program runs under Wine. Standard error then carries Wine's
// own messages, and Wine now and then fails to start a program at all.
bool unterWine() {
  static const bool ja = [] {
    const char* wert = std::getenv("STATISTIK_UNTER_WINE");
    return wert != nullptr && *wert != '\0';
  }();
  return ja;
}

bool NormalBeendet(const Lauf& lauf) {
  return !lauf.abgebrochen && WIFEXITED(lauf.status) && WEXITSTATUS(lauf.status) == 0;
}

}  // namespace

bool SauberBeendet(const Lauf& lauf) { return NormalBeendet(lauf) && (lauf.fehler.empty() || unterWine()); }

namespace {

// The test's own ends of the pipes to the child; -1 where there is none.
struct Enden {
  int eingabe = -1;
  int ausgabe = -1;
  int fehler = -1;
};

// Arranges the child's standard streams as the call asks. Gives the test's
// ends; the child's ends go to nachDemStart, to be closed once it runs.
Enden richteKanaeleEin(const Aufruf& aufruf, posix_spawn_file_actions_t& aktionen, std::vector<int>& nachDemStart) {
  Enden enden;
  switch (aufruf.eingabeart) {
    case Eingabeart::Datei: {
      char name[] = "/tmp/statistik-eingabe-XXXXXX";
      const int datei = ::mkostemp(name, O_CLOEXEC);
      pruefe(datei, "mkostemp");
      ::unlink(name);
      if (::write(datei, aufruf.eingabe.data(), aufruf.eingabe.size()) != static_cast<ssize_t>(aufruf.eingabe.size())) {
        scheitere("write");
      }
      ::lseek(datei, 0, SEEK_SET);
      posix_spawn_file_actions_adddup2(&aktionen, datei, STDIN_FILENO);
      nachDemStart.push_back(datei);
      break;
    }
    case Eingabeart::Rohr:
    case Eingabeart::NichtBlockierend: {
      Rohr rohr;
      if (aufruf.eingabeart == Eingabeart::NichtBlockierend) ::fcntl(rohr.lesen, F_SETFL, O_NONBLOCK);
      ::fcntl(rohr.schreiben, F_SETFL, O_NONBLOCK);
      posix_spawn_file_actions_adddup2(&aktionen, rohr.lesen, STDIN_FILENO);
      nachDemStart.push_back(rohr.lesen);
      enden.eingabe = rohr.schreiben;
      break;
    }
    case Eingabeart::Geschlossen:
      posix_spawn_file_actions_addclose(&aktionen, STDIN_FILENO);
      break;
    case Eingabeart::Verzeichnis:
      posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY, 0);
      break;
  }

  switch (aufruf.ausgabeart) {
    case Ausgabeart::Rohr: {
      Rohr rohr;
      posix_spawn_file_actions_adddup2(&aktionen, rohr.schreiben, STDOUT_FILENO);
      nachDemStart.push_back(rohr.schreiben);
      enden.ausgabe = rohr.lesen;
      break;
    }
    case Ausgabeart::Geschlossen:
      posix_spawn_file_actions_addclose(&aktionen, STDOUT_FILENO);
      break;
    case Ausgabeart::Voll:
      posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
  }

  Rohr fehler;
  posix_spawn_file_actions_adddup2(&aktionen, fehler.schreiben, STDERR_FILENO);
  nachDemStart.push_back(fehler.schreiben);
  enden.fehler = fehler.lesen;
  return enden;
}

pid_t starteKind(const Aufruf& aufruf, Enden& enden) {
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  std::vector<int> nachDemStart;
  enden = richteKanaeleEin(aufruf, aktionen, nachDemStart);
  posix_spawnattr_t attribute;
  posix_spawnattr_init(&attribute);
  setzeSignaleZurueck(attribute);
  char* argumente[] = {const_cast<char*>(programm()), nullptr};
  pid_t kind = -1;
  const int gestartet = ::posix_spawn(&kind, programm(), &aktionen, &attribute, argumente, environ);
  posix_spawn_file_actions_destroy(&aktionen);
  posix_spawnattr_destroy(&attribute);
  for (int deskriptor : nachDemStart) schliesse(deskriptor);
  if (gestartet != 0) {
    errno = gestartet;
    scheitere("posix_spawn");
  }
  return kind;
}

// Feeds the input and collects both outputs until the child has closed them
// all, or kills it when it takes too long.
void tauscheAus(pid_t kind, const Aufruf& aufruf, Enden& enden, Lauf& lauf) {
  std::mt19937 zufall(20261221);
  std::size_t geschrieben = 0;
  auto naechstesStueck = Uhr::now();
  const auto frist = Uhr::now() + kFrist;
  if (aufruf.eingabe.empty()) schliesse(enden.eingabe);

  while (enden.eingabe >= 0 || enden.ausgabe >= 0 || enden.fehler >= 0) {
    if (Uhr::now() >= frist) {
      ::kill(kind, SIGKILL);
      lauf.abgebrochen = true;
      return;
    }
    pollfd abfragen[3];
    nfds_t anzahl = 0;
    int warte = millisekundenBis(frist);
    const bool schreibbereit = enden.eingabe >= 0 && Uhr::now() >= naechstesStueck;
    if (schreibbereit) abfragen[anzahl++] = {enden.eingabe, POLLOUT, 0};
    if (enden.eingabe >= 0 && !schreibbereit) warte = std::min(warte, millisekundenBis(naechstesStueck));
    if (enden.ausgabe >= 0) abfragen[anzahl++] = {enden.ausgabe, POLLIN, 0};
    if (enden.fehler >= 0) abfragen[anzahl++] = {enden.fehler, POLLIN, 0};
    if (::poll(abfragen, anzahl, warte) < 0 && errno != EINTR) scheitere("poll");

    for (nfds_t i = 0; i < anzahl; ++i) {
      if (abfragen[i].revents == 0) continue;
      const int deskriptor = abfragen[i].fd;
      if (deskriptor == enden.eingabe) {
        std::size_t stueck = aufruf.eingabe.size() - geschrieben;
        if (aufruf.groesstesStueck > 0) {
          stueck = std::min(stueck, std::uniform_int_distribution<std::size_t>(1, aufruf.groesstesStueck)(zufall));
          naechstesStueck = Uhr::now() + std::chrono::microseconds(
                                             std::uniform_int_distribution<int>(0, kLaengstePauseMikro)(zufall));
        }
        const ssize_t n = ::write(enden.eingabe, aufruf.eingabe.data() + geschrieben, stueck);
        if (n > 0) geschrieben += static_cast<std::size_t>(n);
        if ((n < 0 && errno != EAGAIN && errno != EINTR) || geschrieben == aufruf.eingabe.size()) {
          schliesse(enden.eingabe);
        }
      } else if (deskriptor == enden.ausgabe) {
        if (!liesVerfuegbar(enden.ausgabe, lauf.ausgabe) ||
            (aufruf.leserGehtNach && lauf.ausgabe.size() >= *aufruf.leserGehtNach)) {
          schliesse(enden.ausgabe);
        }
      } else if (deskriptor == enden.fehler && !liesVerfuegbar(enden.fehler, lauf.fehler)) {
        schliesse(enden.fehler);
      }
    }
  }
}

Lauf starteEinmal(const Aufruf& aufruf) {
  belegeStandardkanaele();
  Enden enden;
  const pid_t kind = starteKind(aufruf, enden);
  Lauf lauf;
  tauscheAus(kind, aufruf, enden, lauf);
  schliesse(enden.eingabe);
  schliesse(enden.ausgabe);
  schliesse(enden.fehler);
  while (::waitpid(kind, &lauf.status, 0) < 0 && errno == EINTR) {
  }
  return lauf;
}

}  // namespace

// A run under Wine that wrote nothing and did not end normally is taken for
// Wine failing to start the program, and tried once more; any run that wrote
// something stands as it is, so a wrong byte is never retried away.
Lauf Starte(const Aufruf& aufruf) {
  Lauf lauf = starteEinmal(aufruf);
  if (unterWine() && lauf.ausgabe.empty() && !NormalBeendet(lauf)) {
    std::fprintf(stderr, "Wine did not start the program (status %d); trying once more\n", lauf.status);
    lauf = starteEinmal(aufruf);
  }
  return lauf;
}

Terminal::Terminal() {
  belegeStandardkanaele();
  winsize groesse{24, 80, 0, 0};
  const char* pfad = programm();
  prozess = ::forkpty(&steuerung, nullptr, nullptr, &groesse);
  pruefe(prozess, "forkpty");
  if (prozess == 0) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t keine;
    sigemptyset(&keine);
    sigprocmask(SIG_SETMASK, &keine, nullptr);
    char* argumente[] = {const_cast<char*>(pfad), nullptr};
    ::execve(pfad, argumente, environ);
    ::_exit(127);
  }
  ::fcntl(steuerung, F_SETFD, FD_CLOEXEC);
}

Terminal::~Terminal() {
  if (!status) {
    ::kill(prozess, SIGKILL);
    ::waitpid(prozess, nullptr, 0);
  }
  ::close(steuerung);
}

void Terminal::Tippe(std::string_view tasten) {
  while (!tasten.empty()) {
    const ssize_t n = ::write(steuerung, tasten.data(), tasten.size());
    if (n < 0 && errno == EINTR) continue;
    pruefe(static_cast<int>(n), "write to terminal");
    tasten.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool Terminal::liesEinmal(std::chrono::milliseconds warte) {
  pollfd abfrage{steuerung, POLLIN, 0};
  if (::poll(&abfrage, 1, static_cast<int>(warte.count())) <= 0) return false;
  char puffer[4096];
  const ssize_t n = ::read(steuerung, puffer, sizeof puffer);
  // Once the program has ended and the terminal's other side is closed, reads fail with EIO.
  if (n <= 0) return false;
  neu.append(puffer, static_cast<std::size_t>(n));
  return true;
}

std::string Terminal::Lies(std::size_t laenge, std::chrono::milliseconds frist) {
  const auto ende = Uhr::now() + frist;
  while (neu.size() < laenge && Uhr::now() < ende) {
    if (!liesEinmal(std::chrono::milliseconds(millisekundenBis(ende))) && !LaeuftNoch()) break;
  }
  std::string teil = neu.substr(0, laenge);
  neu.erase(0, teil.size());
  return teil;
}

std::string Terminal::Sammle(std::chrono::milliseconds dauer) {
  const auto ende = Uhr::now() + dauer;
  while (Uhr::now() < ende) liesEinmal(std::chrono::milliseconds(millisekundenBis(ende)));
  return std::exchange(neu, {});
}

bool Terminal::LaeuftNoch() {
  if (status) return false;
  int ergebnis = 0;
  if (::waitpid(prozess, &ergebnis, WNOHANG) == prozess) status = ergebnis;
  return !status;
}

std::optional<int> Terminal::Ende(std::chrono::milliseconds frist) {
  const auto ende = Uhr::now() + frist;
  while (LaeuftNoch() && Uhr::now() < ende) {
    // Keep reading so that the program never blocks on a full terminal.
    if (!liesEinmal(std::chrono::milliseconds(10))) ::usleep(1000);
  }
  return status;
}
