#include "editor/dialogs/file_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>

#include "editor/skin/bitmap_painter.h"
#include "editor/skin/button.h"
#include "platform/os/user_folders.h"
#include "platform/ui/application.h"

namespace editor {
namespace {

constexpr QSize kSize(680, 440);
constexpr QSize kButtonSize(88, 28);
constexpr QSize kIconSize(16, 16);
constexpr int kCaptionHeight = 32;
constexpr int kCaptionInset = 16;
constexpr int kMargin = 12;
constexpr int kSideBarWidth = 140;
constexpr int kCloseButton = 50;
constexpr int kCloseButtonInset = 3;

// Qt's form is "Label (patterns)", of which it shows only the label here.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
    filters << parts[i] + " (" + patterns.split(';').join(' ') + ')';
  }
  return filters;
}

// Not every dot begins one: "trip 2024.12" has none.
bool HasExtension(const QString& name) {
  return name.contains(QRegularExpression(R"(\.[A-Za-z][A-Za-z0-9]{1,3}$)"));
}

// The name gets all the room that the size and the date leave, and the filter tells the type.
void FitColumns(QHeaderView& header) {
  enum Column { kName, kFileSize, kType, kDate };
  header.setStretchLastSection(false);
  header.setSectionResizeMode(QHeaderView::ResizeToContents);
  header.setSectionResizeMode(kName, QHeaderView::Stretch);
  header.hideSection(kType);
}

void PaintButton(QPushButton& button) {
  QPainter painter(&button);
  CImageBitmapPainter::Draw(
      painter, button.isDown() ? SkinBitmap::FileDialogButtonPressed : SkinBitmap::FileDialogButton,
      button.rect());
  painter.setPen(button.isEnabled() ? Qt::white : Qt::gray);
  painter.drawText(button.rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                   button.text());
}

}  // namespace

CCustomDrawFileDialog::CCustomDrawFileDialog(Mode mode, const std::string& default_extension,
                                             const std::string& initial_name,
                                             const std::string& filter, QWidget* parent)
    : QFileDialog(parent ? parent : ui::MainWindow(), Qt::Dialog | Qt::FramelessWindowHint) {
  const bool saving = mode == Mode::Save;
  setOptions(DontUseNativeDialog | HideNameFilterDetails);
  setAcceptMode(saving ? AcceptSave : AcceptOpen);
  setFileMode(saving ? AnyFile : ExistingFile);
  setWindowTitle(saving ? "名前を付けて保存" : "ファイルを開く");
  setDefaultSuffix(QString::fromStdString(default_extension));
  setNameFilters(NameFilters(filter));
  StartInVideosFolder();
  selectFile(QString::fromStdString(initial_name));
  Dress();
}

// Qt stores the columns at the end, for the file dialogs of all the user's programs.
CCustomDrawFileDialog::~CCustomDrawFileDialog() {
  findChild<QHeaderView*>()->restoreState(usual_columns_);
}

int CCustomDrawFileDialog::DoModal() { return exec() == Accepted ? ui::IDOK : ui::IDCANCEL; }

std::string CCustomDrawFileDialog::GetPathName() const {
  return selectedFiles().value(0).toStdString();
}

LRESULT CCustomDrawFileDialog::WindowProc(int message, WPARAM wparam, LPARAM) {
  if (message == WM_SKIN_BUTTON && wparam == kCloseButton) reject();
  return 0;
}

// Qt adds the extension to every name without a dot, even a folder's, and to no other. A project
// saved without it would be hidden by the filter when it is to be opened again.
void CCustomDrawFileDialog::accept() {
  const QString typed = name_edit_->text();
  if (const QFileInfo folder(directory(), typed); !typed.isEmpty() && folder.isDir()) {
    setDirectory(folder.absoluteFilePath());
    return name_edit_->clear();
  }
  const QFileInfo chosen(selectedFiles().value(0));
  if (!typed.isEmpty() && !defaultSuffix().isEmpty() && !chosen.exists() &&
      !HasExtension(chosen.fileName())) {
    name_edit_->setText(typed + '.' + defaultSuffix());
  }
  QFileDialog::accept();
}

void CCustomDrawFileDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect caption(0, 0, width(), kCaptionHeight);
  CImageBitmapPainter::DrawFrame9(painter, SkinBitmap::FileDialogBody,
                                  rect().adjusted(0, kCaptionHeight, 0, 0));
  CImageBitmapPainter::DrawFrame9(painter, SkinBitmap::FileDialogCaption, caption);
  painter.setPen(Qt::white);
  painter.drawText(caption.adjusted(kCaptionInset, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                   windowTitle());
}

void CCustomDrawFileDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && event->position().y() < kCaptionHeight) {
    drag_grip_ = event->globalPosition().toPoint() - pos();
  }
}

void CCustomDrawFileDialog::mouseMoveEvent(QMouseEvent* event) {
  if (drag_grip_) move(event->globalPosition().toPoint() - *drag_grip_);
}

bool CCustomDrawFileDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QPushButton*>(watched);
  if (!button || event->type() != QEvent::Paint) return QFileDialog::eventFilter(watched, event);
  PaintButton(*button);
  return true;
}

void CCustomDrawFileDialog::StartInVideosFolder() {
  const QString videos = QString::fromStdString(os::VideosFolder());
  if (!QDir().mkpath(videos)) return setDirectory(QDir::home());
  setDirectory(videos);
  // The side bar is shared with the user's other programs, so it is only added to.
  const QUrl place = QUrl::fromLocalFile(videos);
  if (!sidebarUrls().contains(place)) setSidebarUrls(sidebarUrls() << place);
}

void CCustomDrawFileDialog::Dress() {
  setSizeGripEnabled(false);
  setFixedSize(kSize);
  // Left to itself, Qt would allow for a frame that is not there.
  if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
  layout()->setContentsMargins(kMargin, kCaptionHeight + kMargin, kMargin, kMargin);
  findChild<QSplitter*>()->setSizes({kSideBarWidth, kSize.width() - kSideBarWidth});
  findChild<QListView*>("sidebar")->setIconSize(kIconSize);
  auto* header = findChild<QHeaderView*>();
  usual_columns_ = header->saveState();
  FitColumns(*header);

  // The list of completions would take the Enter or Esc that is meant for the dialog.
  name_edit_ = findChild<QLineEdit*>("fileNameEdit");
  name_edit_->setCompleter(nullptr);

  for (QAbstractButton* button : findChild<QDialogButtonBox*>()->buttons()) {
    button->setFixedSize(kButtonSize);
    button->installEventFilter(this);
  }

  const QSize size = CImageBitmapPainter::GetBitmapSize(SkinBitmap::FileDialogClose);
  const QPoint corner(width() - size.width() - kCloseButtonInset,
                      (kCaptionHeight - size.height()) / 2);
  ButtonBitmaps bitmaps;
  bitmaps.normal = SkinBitmap::FileDialogClose;
  bitmaps.pressed = SkinBitmap::FileDialogClosePressed;
  ui::CreateChild<CWndButton>(this, {corner, size}, kCloseButton, bitmaps)->setToolTip("閉じる");
}

}  // namespace editor
