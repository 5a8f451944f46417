// SPDX-License-Identifier: MIT
#include "Prozess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Kind.h"

namespace {

// A run that takes longer has hung; a normal one takes milliseconds.
constexpr auto kFrist = std::chrono::seconds(60);
// Longest pause between two pieces of piecewise input.
constexpr int kLaengstePauseMikro = 2000;

[[noreturn]] void scheitere(const char* was) { throw std::runtime_error(std::string(was) + ": " + std::strerror(errno)); }

// The -1 makes a second call harmless, so fuettere, sammle, Starte and the destructor of Kanaele
// can each close the same field.
void schliesse(int& deskriptor) {
  if (deskriptor >= 0) ::close(deskriptor);
  deskriptor = -1;
}

int oeffne(const char* pfad, int art) {
  const int deskriptor = ::open(pfad, art | O_CLOEXEC);
  if (deskriptor < 0) scheitere(pfad);
  return deskriptor;
}

// The descriptors of one run: the child's, which go to its descriptors 0, 1
// and 2 (-1 leaves that one closed), and the test's ends of the pipes.
struct Kanaele {
  int kind[3] = {-1, -1, -1};
  int eingabe = -1;
  int ausgabe = -1;
  int fehler = -1;

  Kanaele() = default;
  // A copy would close the same descriptors a second time, when their numbers may already belong
  // to something else.
  Kanaele(const Kanaele&) = delete;
  Kanaele& operator=(const Kanaele&) = delete;
  ~Kanaele() {
    for (int& deskriptor : kind) schliesse(deskriptor);
    schliesse(eingabe);
    schliesse(ausgabe);
    schliesse(fehler);
  }
};

// The name is removed at once, so the file lives only as long as its descriptors. The offset goes
// back to 0 because the child's descriptor shares it and would otherwise start reading at the end
// of the input.
int dateiMit(const std::string& inhalt) {
  char name[] = "/tmp/einUndAusgabe-eingabe-XXXXXX";
  const int datei = ::mkstemp(name);
  if (datei < 0) scheitere("mkstemp");
  ::unlink(name);
  ::fcntl(datei, F_SETFD, FD_CLOEXEC);
  if (::write(datei, inhalt.data(), inhalt.size()) != static_cast<ssize_t>(inhalt.size())) scheitere("write");
  ::lseek(datei, 0, SEEK_SET);
  return datei;
}

// Each descriptor is stored in kanaele as soon as it is there, so if a later step throws, the
// destructor closes what was opened before.
void richteEin(const Aufruf& aufruf, Kanaele& kanaele) {
  int enden[2];
  switch (aufruf.eingabeart) {
    case Eingabeart::Datei:
      kanaele.kind[0] = dateiMit(aufruf.eingabe);
      break;
    case Eingabeart::Pipe:
    case Eingabeart::NichtBlockierend:
      OeffnePipe(enden);
      // The flag belongs to this end of the pipe alone; the test's end stays blocking, as fuettere
      // needs it.
      if (aufruf.eingabeart == Eingabeart::NichtBlockierend) ::fcntl(enden[0], F_SETFL, O_NONBLOCK);
      kanaele.kind[0] = enden[0];
      kanaele.eingabe = enden[1];
      break;
    case Eingabeart::Geschlossen:
      break;
    case Eingabeart::Verzeichnis:
      kanaele.kind[0] = oeffne("/", O_RDONLY | O_DIRECTORY);
      break;
  }
  switch (aufruf.ausgabeart) {
    case Ausgabeart::Pipe:
    case Ausgabeart::NichtBlockierend:
      OeffnePipe(enden);
      if (aufruf.ausgabeart == Ausgabeart::NichtBlockierend) ::fcntl(enden[1], F_SETFL, O_NONBLOCK);
      kanaele.kind[1] = enden[1];
      kanaele.ausgabe = enden[0];
      break;
    case Ausgabeart::Geschlossen:
      break;
    case Ausgabeart::Voll:
      kanaele.kind[1] = oeffne("/dev/full", O_WRONLY);
      break;
  }
  OeffnePipe(enden);
  kanaele.kind[2] = enden[1];
  kanaele.fehler = enden[0];
}

// BelegeStandardkanaele has filled 0 to 2 before, so the descriptors in kind lie above 2 and no
// dup2 overwrites one that a later round still needs. The copies made by dup2 lack close-on-exec
// and so survive execve, while the originals are closed by it.
pid_t starteKind(const Befehl& befehl, Kanaele& kanaele) {
  const pid_t kind = ::fork();
  if (kind < 0) scheitere("fork");
  if (kind == 0) {
    for (int ziel = 0; ziel < 3; ++ziel) {
      if (kanaele.kind[ziel] >= 0) {
        ::dup2(kanaele.kind[ziel], ziel);
      } else {
        ::close(ziel);
      }
    }
    WerdeZumProgramm(befehl);
  }
  // While the test held these copies, sammle would never see the end of the outputs, and fuettere
  // would never learn that the program has closed its input.
  for (int& deskriptor : kanaele.kind) schliesse(deskriptor);
  return kind;
}

// Writes the input with blocking writes, in pieces with pauses if asked,
// then closes the pipe. Stops early once the program has closed its end.
void fuettere(int& ende, const Aufruf& aufruf) {
  // The fixed seed gives the same sequence of random numbers in each run.
  std::mt19937 zufall(20261221);
  std::optional<Pause> pause = aufruf.eingabePause;
  const std::string& eingabe = aufruf.eingabe;
  std::size_t geschrieben = 0;
  for (;;) {
    // Checked before the end of the input, so a pause after exactly the last byte still delays the
    // closing of the pipe. A pause beyond the input's length never happens.
    if (pause && geschrieben >= pause->nachBytes) {
      std::this_thread::sleep_for(pause->dauer);
      pause.reset();
    }
    if (geschrieben == eingabe.size()) break;
    std::size_t stueck = eingabe.size() - geschrieben;
    if (aufruf.groesstesStueck > 0) {
      stueck = std::min(stueck, std::uniform_int_distribution<std::size_t>(1, aufruf.groesstesStueck)(zufall));
    }
    // Ends the piece at the pause: with nachBytes 10 and 7 bytes written, at most 3 more go out
    // first. The check above guarantees that the difference is at least 1.
    if (pause) stueck = std::min(stueck, pause->nachBytes - geschrieben);
    const ssize_t n = ::write(ende, eingabe.data() + geschrieben, stueck);
    if (n < 0 && errno == EINTR) continue;
    // SIGPIPE is ignored in the test process, so a closed reader shows up here as a failed write.
    if (n <= 0) break;
    geschrieben += static_cast<std::size_t>(n);
    if (aufruf.groesstesStueck > 0) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, kLaengstePauseMikro)(zufall)));
    }
  }
  schliesse(ende);
}

// Appends what is there; false once the other end is closed.
bool liesVerfuegbar(int deskriptor, std::string& ziel) {
  char puffer[65536];
  const ssize_t gelesen = ::read(deskriptor, puffer, sizeof puffer);
  if (gelesen > 0) {
    ziel.append(puffer, static_cast<std::size_t>(gelesen));
    return true;
  }
  // An interrupted read counts as still open, and the caller polls again; end of file and other
  // errors count as closed.
  return gelesen < 0 && errno == EINTR;
}

// Collects both outputs until the child has closed them, or kills it when it
// takes too long.
void sammle(pid_t kind, const Aufruf& aufruf, Kanaele& kanaele, Lauf& lauf) {
  const auto frist = Uhr::now() + kFrist;
  std::optional<Pause> pause = aufruf.ausgabePause;
  while (kanaele.ausgabe >= 0 || kanaele.fehler >= 0) {
    if (Uhr::now() >= frist) {
      ::kill(kind, SIGKILL);
      lauf.abgebrochen = true;
      return;
    }
    // Neither output is read during the pause, so a program that writes more than the pipe holds
    // blocks meanwhile. The deadline is checked again only after the sleep.
    if (pause && lauf.ausgabe.size() >= pause->nachBytes) {
      std::this_thread::sleep_for(pause->dauer);
      pause.reset();
    }
    pollfd abfragen[2];
    nfds_t anzahl = 0;
    // A closed output is left out, so the entries move up: with only standard error open, it
    // stands at index 0. That is why the loop below compares descriptors and not positions.
    if (kanaele.ausgabe >= 0) abfragen[anzahl++] = {kanaele.ausgabe, POLLIN, 0};
    if (kanaele.fehler >= 0) abfragen[anzahl++] = {kanaele.fehler, POLLIN, 0};
    // After a timeout or an interruption revents is still 0 everywhere, so the loop below does
    // nothing and the deadline is checked next.
    if (::poll(abfragen, anzahl, MillisekundenBis(frist)) < 0 && errno != EINTR) scheitere("poll");
    for (nfds_t i = 0; i < anzahl; ++i) {
      // A hangup is reported here too, although only POLLIN was asked for; the read then gives 0
      // and the output is closed.
      if (abfragen[i].revents == 0) continue;
      if (abfragen[i].fd == kanaele.ausgabe) {
        // The limit is checked after a whole read of up to 65536 bytes, so lauf.ausgabe can end up
        // longer than leserGehtNach.
        if (!liesVerfuegbar(kanaele.ausgabe, lauf.ausgabe) ||
            (aufruf.leserGehtNach && lauf.ausgabe.size() >= *aufruf.leserGehtNach)) {
          schliesse(kanaele.ausgabe);
        }
      } else if (!liesVerfuegbar(kanaele.fehler, lauf.fehler)) {
        schliesse(kanaele.fehler);
      }
    }
  }
}

std::chrono::duration<double> sekunden(const timeval& zeit) {
  return std::chrono::seconds(zeit.tv_sec) + std::chrono::microseconds(zeit.tv_usec);
}

}  // namespace

// The order matters: the pipes are made before the fork, the outputs are collected until both are
// closed or the time is up, and only then is the child waited for. Waiting first could hang on a
// program blocked by a full pipe.
Lauf Starte(const Aufruf& aufruf) {
  BelegeStandardkanaele();
  Kanaele kanaele;
  richteEin(aufruf, kanaele);
  const auto beginn = Uhr::now();
  const pid_t kind = starteKind(aufruf.programm, kanaele);
  std::thread schreiber;
  // Input is fed from a thread of its own, because a program may fill its output pipe before it
  // has read everything; writing first and reading later would then block both sides.
  if (kanaele.eingabe >= 0) schreiber = std::thread(fuettere, std::ref(kanaele.eingabe), std::cref(aufruf));
  Lauf lauf;
  sammle(kind, aufruf, kanaele, lauf);
  // Still open only if sammle gave up at the deadline.
  schliesse(kanaele.ausgabe);
  schliesse(kanaele.fehler);
  rusage verbrauch{};
  // wait4 gives the processor time of this one child, where getrusage would add up all children
  // waited for so far.
  while (::wait4(kind, &lauf.status, 0, &verbrauch) < 0 && errno == EINTR) {
  }
  lauf.wandzeit = Uhr::now() - beginn;
  lauf.rechenzeit = sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
  // The program's end of the input pipe is closed now, so the writer ends.
  if (schreiber.joinable()) schreiber.join();
  return lauf;
}

bool SauberBeendet(const Lauf& lauf) {
  // A program ended by a signal fails WIFEXITED, so its status is not read as an exit code.
  return !lauf.abgebrochen && WIFEXITED(lauf.status) && WEXITSTATUS(lauf.status) == 0 && lauf.fehler.empty();
}
