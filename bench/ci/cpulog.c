/* Runs a command and appends its processor time (its own and that of every
 * descendant it waited for) to the file named by CPULOG, one line a run:
 *   <user seconds> <system seconds> <kind> <working folder> <label>
 * The label is the object or binary the command writes (its -o argument),
 * else CPULOG_LABEL (taken from the environment, not passed on), else -. Used as compiler, linker and tool launcher by
 * bench/ci_time.sh:  cpulog KIND COMMAND [ARGS...]  */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: cpulog KIND COMMAND [ARGS...]\n");
    return 2;
  }
  char* given = getenv("CPULOG_LABEL");
  char named[4096] = "";
  if (given) {
    snprintf(named, sizeof named, "%s", given);
    unsetenv("CPULOG_LABEL");
  }
  pid_t child = fork();
  if (child < 0) {
    perror("cpulog: fork");
    return 127;
  }
  if (child == 0) {
    execvp(argv[2], argv + 2);
    perror("cpulog: exec");
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) < 0) {
    perror("cpulog: wait");
    return 127;
  }
  const char* label = NULL;
  for (int i = 3; i + 1 < argc; ++i)
    if (strcmp(argv[i], "-o") == 0) label = argv[i + 1];
  char cwd[4096];
  if (!label && named[0]) label = named;
  if (!getcwd(cwd, sizeof cwd)) snprintf(cwd, sizeof cwd, "?");
  if (!label) label = "-";
  const char* path = getenv("CPULOG");
  FILE* log = path ? fopen(path, "a") : NULL;
  if (log) {
    /* One write per line, so parallel runs never interleave inside a line. */
    char line[8192];
    int n = snprintf(line, sizeof line, "%ld.%06ld %ld.%06ld %s %s %s\n", (long)usage.ru_utime.tv_sec,
                     (long)usage.ru_utime.tv_usec, (long)usage.ru_stime.tv_sec,
                     (long)usage.ru_stime.tv_usec, argv[1], cwd, label);
    fwrite(line, 1, n > 0 && n < (int)sizeof line ? (size_t)n : 0, log);
    fclose(log);
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
