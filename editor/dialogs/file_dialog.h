#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

#include "platform/ui/dialog.h"

class QLineEdit;

namespace editor {

// Qt's file dialog in the editor's skin. It starts in the user's videos folder. A name without an
// extension gets the default one, and saving asks before it gives the name of an existing file.
class CCustomDrawFileDialog : public QFileDialog, public ui::MessageTarget {
 public:
  enum class Mode { Open, Save };

  // The extension is written ".mpg", and the filter "Label|*.mpg|Label|*.*||". Without a parent the
  // dialog belongs to the application's main window.
  CCustomDrawFileDialog(Mode mode, const std::string& default_extension,
                        const std::string& initial_name, const std::string& filter,
                        QWidget* parent = nullptr);
  ~CCustomDrawFileDialog() override;

  // ui::IDOK or ui::IDCANCEL.
  int DoModal();

  // The chosen file's full path, after ui::IDOK.
  std::string GetPathName() const;

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void accept() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { drag_grip_.reset(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartInVideosFolder();
  void Dress();

  QLineEdit* name_edit_ = nullptr;
  QByteArray usual_columns_;
  std::optional<QPoint> drag_grip_;
};

}  // namespace editor
