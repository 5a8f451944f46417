/* Runs a command and prints its peak resident memory in KiB, from wait4.
 *   statistikSpitze COMMAND [ARG...]
 * Linux counts the memory the process had before exec into that figure, and
 * a process forked from GNU time already holds about a MiB of it. This
 * helper is linked statically and touches next to nothing, so the figure it
 * prints is the command's own. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fputs("usage: statistikSpitze COMMAND [ARG...]\n", stderr);
    return 2;
  }
  const pid_t kind = fork();
  if (kind < 0) return 1;
  if (kind == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage verbrauch;
  if (wait4(kind, &status, 0, &verbrauch) < 0) return 1;
  printf("%ld\n", verbrauch.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
