// Times the album list and the preview panel.
//   time_panels SKIN_MODULE list ALBUM_ROOT   prints the entries of album 0 and the seconds to show
//   it time_panels SKIN_MODULE pause|play CLIP   prints the percentage of one core that the preview
//   uses

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "editor/lists/album_list.h"
#include "editor/preview/preview_panel.h"
#include "editor/skin/resource_module.h"
#include "platform/ui/application.h"

namespace {

constexpr int kSettleMs = 500;
constexpr int kMeasureMs = 3000;

// Blocks the caller while timers, painting and other queued events go on running, which a plain
// sleep would hold up.
void RunEventsFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

void TimeList(ui::CWnd& window, const std::string& root) {
  auto* list = ui::CreateChild<editor::CMpegAlbumWnd>(&window, {0, 0, 190, 447}, 0);
  // Lets the events left over from creating the list run out before the watch starts.
  RunEventsFor(kSettleMs);
  QElapsedTimer watch;
  watch.start();
  list->FillFromAlbum(root, 0);
  // Paints at once, so the time includes drawing; update() would only queue it for after the
  // reading.
  list->repaint();
  std::printf("%d %.3f\n", list->GetCount(), static_cast<double>(watch.elapsed()) / 1000);
}

// Returns whether the clip behaved as asked: the position must have moved past 0 when playing and
// must still be 0 when paused.
bool TimePreview(ui::CWnd& window, const std::string& clip, bool play) {
  using Panel = editor::CPreviewPanelDlg;
  auto* panel = ui::CreateChild<Panel>(&window, {0, 0, 388, 378}, 0);
  panel->OpenClip(clip, "clip", true, false);
  if (play) ui::SendMessage(panel, editor::WM_SKIN_BUTTON, Panel::kPlayButton);
  RunEventsFor(kSettleMs);
  // Processor time of the whole process, so work on other threads counts too and the result can
  // exceed 100.
  const std::clock_t start = std::clock();
  RunEventsFor(kMeasureMs);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  // 0.45 seconds of processor time in the 3000 ms window prints 15.00.
  std::printf("%.2f\n", 100 * seconds * 1000 / kMeasureMs);
  media::Time position = 0;
  return panel->GetPosition(position) && (position > 0) == play;
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  ui::SetUpApplication();
  editor::CResourceModule skin;
  if (argc != 4 || !skin.LoadModule(argv[1])) {
    std::fputs("usage: time_panels SKIN_MODULE list|pause|play PATH\n", stderr);
    return 2;
  }
  ui::CWnd window;
  window.Create({0, 0, 800, 600});
  const std::string mode = argv[2];
  // A mode other than "list" or "play" measures the paused preview.
  if (mode != "list") return TimePreview(window, argv[3], mode == "play") ? 0 : 1;
  TimeList(window, argv[3]);
  return 0;
}
