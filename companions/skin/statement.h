#pragma once

#include <QRect>
#include <QStringList>
#include <vector>

namespace companions {

// One line of a .skin file, taken word by word. Every mistake throws std::runtime_error with the
// file and the line.
class Statement {
 public:
  Statement(QString place, QStringList words);

  bool HasMore() const { return !words_.isEmpty(); }
  QString Word();
  int Number();
  QRect Rect();

  [[noreturn]] void Fail(const QString& reason) const;

 private:
  QString place_;
  QStringList words_;
};

std::vector<Statement> ReadStatements(const QString& path);

}  // namespace companions
