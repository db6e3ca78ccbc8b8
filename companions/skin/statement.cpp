/*
 * Splits .skin files into statements, one for each line that has words, and takes those apart.
 * Each read removes the first word, so the order of calls is the order on the line.
 */
#include "companions/skin/statement.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>
#include <utility>

#include "platform/ui/graphics.h"

namespace companions {

Statement::Statement(QString place, QStringList words)
    : place_(std::move(place)), words_(std::move(words)) {}

QString Statement::Word() {
  if (!HasMore()) Fail("the line ends too early");
  return words_.takeFirst();
}

int Statement::Number() {
  bool valid = false;
  const int number = Word().toInt(&valid);
  if (!valid) Fail("a number is expected");
  return number;
}

// Separate statements keep the order of reading; as arguments of one call the numbers could be
// read in any order.
QRect Statement::Rect() {
  const int left = Number();
  const int top = Number();
  const int right = Number();
  return ui::Edges(left, top, right, Number());
}

void Statement::Fail(const QString& reason) const {
  throw std::runtime_error((place_ + ": " + reason).toStdString());
}

std::vector<Statement> ReadStatements(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Statement(path, {}).Fail("cannot be read");

  // A word is a quoted text or a run of non-blanks. A comment matches but captures nothing, so the
  // line: text 1 "a b" # x gives the words text, 1 and a b.
  const QRegularExpression word(R"re("([^"]*)"|#.*|(\S+))re");
  std::vector<Statement> statements;
  for (int line = 1; !file.atEnd(); ++line) {
    QStringList words;
    for (const auto& match : word.globalMatch(QString::fromUtf8(file.readLine()))) {
      if (match.lastCapturedIndex() > 0) words.append(match.captured(match.lastCapturedIndex()));
    }
    if (!words.isEmpty()) statements.emplace_back(path + ":" + QString::number(line), words);
  }
  return statements;
}

}  // namespace companions
