// SPDX-License-Identifier: MIT
// Standard streams of the test process itself, redirected to a pipe for the
// length of one test.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

// The smallest pipe buffer (where the size can be set), so a large write
// blocks almost at once.
inline constexpr int kKleinePipe = 4096;

// Puts one end of a new pipe in place of a standard stream for as long as it lives.
class Umleitung {
 public:
  explicit Umleitung(int kanal) : kanal(kanal), gesichert(::dup(kanal)) {
    int enden[2];
    EXPECT_EQ(::pipe(enden), 0);
    for (const int ende : enden) ::fcntl(ende, F_SETFD, FD_CLOEXEC);
#ifdef F_SETPIPE_SZ
    ::fcntl(enden[0], F_SETPIPE_SZ, kKleinePipe);
#endif
    const bool eingabe = kanal == STDIN_FILENO;
    ::dup2(eingabe ? enden[0] : enden[1], kanal);
    ::close(eingabe ? enden[0] : enden[1]);
    gegenstueck = eingabe ? enden[1] : enden[0];
  }
  ~Umleitung() {
    Beende();
    if (gegenstueck >= 0) ::close(gegenstueck);
  }
  // Writes the whole input into the pipe on standard input, then ends it.
  void Fuettere(std::string_view eingabe) {
    EXPECT_EQ(::write(gegenstueck, eingabe.data(), eingabe.size()), static_cast<ssize_t>(eingabe.size()));
    ::close(gegenstueck);
    gegenstueck = -1;
  }
  // Gives the standard stream back; for output, the pipe's reader then sees its end.
  void Beende() {
    if (gesichert < 0) return;
    ::dup2(gesichert, kanal);
    ::close(gesichert);
    gesichert = -1;
  }

  int gegenstueck;

 private:
  int kanal;
  int gesichert;
};

inline std::string LiesBisZumEnde(int deskriptor, std::chrono::microseconds pause = {}) {
  std::string alles;
  char puffer[kKleinePipe];
  for (;;) {
    std::this_thread::sleep_for(pause);
    const ssize_t n = ::read(deskriptor, puffer, sizeof puffer);
    if (n <= 0) return alles;
    alles.append(puffer, static_cast<std::size_t>(n));
  }
}

inline std::string Muster(std::size_t laenge) {
  std::string text(laenge, '\0');
  for (std::size_t i = 0; i < laenge; ++i) text[i] = static_cast<char>('a' + i % 23);
  return text;
}

// Everything the function writes to standard output. The reader thread first
// runs vorDemLesen, then reads with the given pause before each read.
template <class Schreiben, class VorDemLesen = void (*)()>
std::string FangeAusgabe(
    Schreiben schreiben, VorDemLesen vorDemLesen = [] {}, std::chrono::microseconds pause = {}) {
  std::string angekommen;
  Umleitung ausgabe(STDOUT_FILENO);
  std::thread leser([&] {
    vorDemLesen();
    angekommen = LiesBisZumEnde(ausgabe.gegenstueck, pause);
  });
  schreiben();
  ausgabe.Beende();
  leser.join();
  return angekommen;
}
