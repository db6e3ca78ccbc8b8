/* encodra_log_host SOURCE FOLDER CLEAN: a program that uses the codec libraries itself, at the
 * warning level, and converts SOURCE into FOLDER with Encodra: twice, once cancelled, once from a
 * source that is not there, and twice at once on two threads. After each it prints the result and
 * whether it finds its level kept on one line, logs a warning of its own and sets its level back,
 * as a host that finds it changed would. Then, at the information level, it converts CLEAN once
 * with a callback that sets the error level and once with none, and prints the level it has after
 * each. */

#include <encodra.h>
#include <libavutil/log.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>

static const char* source;
static const char* clean;
static char folder[4096];

static int Cancel(int done, int total) {
  (void)done;
  (void)total;
  return 0;
}

/* A host that changes its own level while a conversion runs. */
static int reported;

static int SetErrorLevel(int done, int total) {
  (void)done;
  (void)total;
  reported = 1;
  av_log_set_level(AV_LOG_ERROR);
  return 1;
}

/* The two threads: the first ends while the second converts. */
static pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
static int second_converting, first_done;

static void WaitFor(const int* flag) {
  pthread_mutex_lock(&mutex);
  while (!*flag) pthread_cond_wait(&changed, &mutex);
  pthread_mutex_unlock(&mutex);
}

static void Raise(int* flag) {
  pthread_mutex_lock(&mutex);
  *flag = 1;
  pthread_cond_broadcast(&changed);
  pthread_mutex_unlock(&mutex);
}

static int FirstReport(int done, int total) {
  (void)done;
  (void)total;
  WaitFor(&second_converting);
  return 0;
}

static int SecondReport(int done, int total) {
  (void)done;
  (void)total;
  Raise(&second_converting);
  WaitFor(&first_done);
  return 0;
}

/* Made on the main thread only. */
static const char* Destination(const char* name) {
  static char paths[8][4200];
  static int next;
  char* path = paths[next++ % 8];
  snprintf(path, sizeof paths[0], "%s/%s", folder, name);
  return path;
}

static const char* first_path;
static const char* second_path;

static void* First(void* result) {
  *(int*)result = DirectShowToMpeg(source, first_path, FirstReport);
  Raise(&first_done);
  return NULL;
}

static void* Second(void* result) {
  *(int*)result = DirectShowToMpeg2(source, second_path, SecondReport);
  Raise(&second_converting); /* Should it end before its first report. */
  return NULL;
}

static void Found(int result) {
  const int level = av_log_get_level();
  if (level == AV_LOG_WARNING) {
    printf("%d kept\n", result);
  } else {
    printf("%d level %d\n", result, level);
  }
  av_log(NULL, AV_LOG_WARNING, "the host's own warning\n");
  av_log_set_level(AV_LOG_WARNING);
}

int main(int argc, char** argv) {
  if (argc != 4 || strlen(argv[2]) >= sizeof folder) return 64;
  source = argv[1];
  clean = argv[3];
  strcpy(folder, argv[2]);
  av_log_set_level(AV_LOG_WARNING);

  Found(DirectShowToMpeg(source, Destination("plain.mpg"), NULL));
  Found(DirectShowToMpeg2(source, Destination("plain2.mpg"), NULL));
  Found(DirectShowToMailMpeg(source, Destination("cancelled.mpg"), Cancel));
  Found(DirectShowToVideoCD(Destination("missing.avi"), Destination("none.mpg"), NULL));

  int first = -1, second = -1;
  first_path = Destination("first.mpg");
  second_path = Destination("second.mpg");
  pthread_t threads[2];
  if (pthread_create(&threads[0], NULL, First, &first) ||
      pthread_create(&threads[1], NULL, Second, &second)) {
    return 65;
  }
  pthread_join(threads[0], NULL);
  pthread_join(threads[1], NULL);
  printf("%d ", first);
  Found(second);

  av_log_set_level(AV_LOG_INFO);
  const int changed_result = DirectShowToMpeg(clean, Destination("changed.mpg"), SetErrorLevel);
  printf("%d %s level %d\n", changed_result, reported ? "reported" : "unreported",
         av_log_get_level());
  av_log_set_level(AV_LOG_INFO);
  const int unchanged_result = DirectShowToMpeg(clean, Destination("unchanged.mpg"), NULL);
  printf("%d level %d\n", unchanged_result, av_log_get_level());
  return 0;
}
