/*
 * Runs one modeless window that the job itself drives by reporting progress, setting the text and
 * pumping events. Cancelling only raises a flag, which ProgressDlgPump hands to the job; the
 * window stays until Destroy. Meanwhile an application-wide event filter holds back input that
 * would get in the job's way.
 */
#include "editor/dialogs/progress_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "editor/skin/bitmap_painter.h"
#include "platform/ui/font.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr QRect kBar = ui::Edges(41, 64, 191, 77);
// As wide as the light panel behind it allows, so that the longest status text keeps its percentage
// on its own line: "VideoCDファイルを作成中(100%)" takes 174 dots.
constexpr QRect kTextBox = ui::Edges(26, 87, 206, 135);
constexpr QColor kTextBackground(200, 200, 200);
constexpr int kFontHeight = -12;
constexpr int64_t kSteps = 1000;

std::unique_ptr<CProgressDlg> dialog;
std::string status_text;

}  // namespace

bool ProgressDlgControl(ProgressOperation operation, int done, int total) {
  // Create keeps a dialog that is still there, with its bar and its cancelled state, so a new job
  // needs Destroy first.
  if (operation == ProgressOperation::Create && !dialog) {
    dialog = std::make_unique<CProgressDlg>();
    dialog->CreateModeless();
  }
  if (operation == ProgressOperation::Update && dialog) dialog->SetProgress(done, total);
  if (operation == ProgressOperation::Destroy) dialog.reset();
  return dialog != nullptr;
}

bool ProgressDlgPump() {
  if (dialog && !dialog->cancelled()) QCoreApplication::processEvents();
  // Asked again because the events just handled may have cancelled or destroyed the dialog.
  return dialog && !dialog->cancelled();
}

void ProgressDlgSetText(const std::string& text) {
  status_text = text;
  // repaint draws at once, whereas update would wait for an event loop that the busy thread may
  // not reach for long.
  if (dialog) dialog->repaint(kTextBox);
}

CProgressDlg::CProgressDlg() {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle("ムービーの作成");
}

void CProgressDlg::SetProgress(int done, int total) {
  if (total <= 0) return;
  // kSteps is 64-bit, which keeps the product from overflowing an int. One of 3 gives 333
  // thousandths, in a bar 150 dots wide 49 dots; done equal to total gives the full width.
  const auto width =
      static_cast<int>(std::clamp(done, 0, total) * kSteps / total * kBar.width() / kSteps);
  if (width <= bar_width_) return;
  bar_width_ = width;
  repaint(kBar);
}

void CProgressDlg::OnInitDialog() {
  InitPopup(SkinBitmap::ProgressDialog, SkinLayout::ProgressDialog);
  qApp->installEventFilter(this);
}

void CProgressDlg::OnSkinButton(int id) {
  if (id == ui::IDCANCEL) OnCancel();
}

void CProgressDlg::OnPaint(QPainter& painter) {
  CImageBitmapPainter::DrawViaMemoryDC(painter, SkinBitmap::ProgressDialog);
  if (const QRect filled(0, 0, bar_width_, kBar.height()); !filled.isEmpty()) {
    CImageBitmapPainter::DrawViaMemoryDC(painter, SkinBitmap::ProgressBar,
                                         filled.translated(kBar.topLeft()), filled);
  }
  const QString text = QString::fromStdString(status_text);
  painter.setFont(ui::GothicFont(kFontHeight));
  painter.setPen(Qt::black);
  painter.fillRect(painter.boundingRect(kTextBox, Qt::TextWordWrap, text) & kTextBox,
                   kTextBackground);
  painter.drawText(kTextBox, Qt::TextWordWrap, text);
}

bool CProgressDlg::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Escape && key != Qt::Key_Cancel) return false;
      OnCancel();
      return true;
    }
    case QEvent::Close:
      // A close event starts out accepted, so swallowing it without ignore() would let the window
      // close.
      event->ignore();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // A QWindow gets the click before the widget in it and has to pass, or the dialog's own
      // clicks would be lost too.
      return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() != this;
    default:
      return false;
  }
}

}  // namespace editor
