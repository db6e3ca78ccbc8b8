/*
 * Runs the statements of the .skin files and collects the bitmaps and button layouts that they
 * yield. DrawSkin feeds the statements to one Interpreter, whose Read either stores them in an
 * open block or runs them at once through a table of commands. The commands share a current
 * picture, the names defined so far and an origin that repeats and blocks shift, so a name must be
 * defined before its use and a picture begun before anything is drawn. Finish stores the last
 * picture and hands the result over, so it comes last.
 */
#include "companions/skin/skin_script.h"

#include <QDir>
#include <optional>
#include <stdexcept>

#include "companions/skin/button_face.h"
#include "companions/skin/statement.h"

namespace companions {
namespace {

// Only layouts name their buttons' bitmaps, so these are numbered as they come.
constexpr int kFirstLayoutBitmap = 20000;

// Takes the next word as the key. Fail does not return, so the entry is valid after the check, and
// the reference lives as long as the table.
template <class Value>
const Value& LookUp(const std::map<QString, Value>& table, Statement& statement) {
  const QString name = statement.Word();
  const auto entry = table.find(name);
  if (entry == table.end()) statement.Fail(name + " is not known");
  return entry->second;
}

class Interpreter {
 public:
  explicit Interpreter(QString folder) : folder_(std::move(folder)) {}

  // Statements between block and end are stored without being run, so their mistakes show only
  // when the block is used. The first word is read from a copy because Word removes it.
  void Read(const Statement& statement) {
    if (!open_block_) return Run(statement);
    if (Statement(statement).Word() == "end") {
      open_block_ = nullptr;
    } else {
      open_block_->push_back(statement);
    }
  }

  SkinResources Finish() {
    EndPicture();
    return std::move(resources_);
  }

 private:
  // Takes its statement by value, since running uses up the words and repeats and blocks run the
  // same one again. A logic_error from the canvas or a command gets its file and line here; the
  // runtime_error of Fail passes through and so keeps the innermost place.
  void Run(Statement statement) {
    static const std::map<QString, void (Interpreter::*)(Statement&)> kCommands = {
        {"colour", &Interpreter::NameColour},
        {"picture", &Interpreter::BeginPicture},
        {"cut", &Interpreter::Cut},
        {"box", &Interpreter::Box},
        {"text", &Interpreter::Text},
        {"icon", &Interpreter::Icon},
        {"art", &Interpreter::Art},
        {"swatches", &Interpreter::Swatches},
        {"repeat", &Interpreter::Repeat},
        {"block", &Interpreter::BeginBlock},
        {"use", &Interpreter::UseBlock},
        {"look", &Interpreter::NameLook},
        {"layout", &Interpreter::BeginLayout},
        {"button", &Interpreter::Button},
        {"faces", &Interpreter::Faces},
    };
    try {
      (this->*LookUp(kCommands, statement))(statement);
    } catch (const std::logic_error& error) {
      statement.Fail(error.what());
    }
  }

  Canvas& canvas() {
    if (!canvas_) throw std::logic_error("no picture is begun");
    return *canvas_;
  }

  QRect Rect(Statement& statement) const { return statement.Rect().translated(origin_); }

  static QPoint Pair(Statement& statement) {
    const int x = statement.Number();
    return {x, statement.Number()};
  }

  // A defined name wins over hex digits: ff0000 is red unless something else is named so. The
  // digits come without a hash, as a word that starts with one is read as a comment.
  QColor Colour(Statement& statement) const {
    const QString name = statement.Word();
    const QColor colour = colours_.contains(name) ? colours_.at(name) : QColor("#" + name);
    if (!colour.isValid()) statement.Fail(name + " is no colour");
    return colour;
  }

  ButtonFace Face(Statement& statement) const {
    const auto unless_none = [](const QString& word) { return word == "-" ? QString() : word; };
    return {Rect(statement), LookUp(looks_, statement), unless_none(statement.Word()),
            unless_none(statement.Word())};
  }

  // Id 0 marks an image that is not kept; another id can be used only once in the whole skin.
  void AddBitmap(int id, const QImage& image) {
    if (id != 0 && !resources_.bitmaps.emplace(id, image).second) {
      throw std::logic_error("bitmap " + std::to_string(id) + " is drawn twice");
    }
  }

  // Draws on a copy of the canvas, so the face is cut out with its background while the picture
  // itself stays unchanged.
  void AddFace(int id, const ButtonFace& face, ButtonState state) {
    Canvas copy = canvas();
    DrawButton(copy, face, state);
    AddBitmap(id, copy.image().copy(face.rect));
  }

  void EndPicture() {
    if (canvas_) AddBitmap(picture_id_, canvas_->image());
  }

  void NameColour(Statement& statement) {
    const QString name = statement.Word();
    colours_[name] = Colour(statement);
  }

  void BeginPicture(Statement& statement) {
    // The old picture must be stored before picture_id_ changes, or it would go under the new id.
    EndPicture();
    picture_id_ = statement.Number();
    const QPoint size = Pair(statement);
    canvas_.emplace(folder_, QSize(size.x(), size.y()), Colour(statement));
  }

  void Cut(Statement& statement) {
    const int id = statement.Number();
    AddBitmap(id, canvas().image().copy(Rect(statement)));
  }

  void Box(Statement& statement) {
    const QRect rect = Rect(statement);
    const QColor fill = Colour(statement);
    const int radius = statement.HasMore() ? statement.Number() : 0;
    canvas().Box(rect, fill, radius, statement.HasMore() ? Colour(statement) : Qt::transparent);
  }

  void Text(Statement& statement) {
    static const std::map<QString, Qt::Alignment> kAlignments = {
        {"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
    const QRect rect = Rect(statement);
    // The braces fix the order of reading, colour before size, which function arguments would not.
    TextStyle style{Colour(statement), statement.Number()};
    const Qt::Alignment alignment = LookUp(kAlignments, statement);
    const QString text = statement.Word();
    style.bold = statement.HasMore() && statement.Word() == "bold";
    canvas().Text(rect, style, alignment, text);
  }

  void Icon(Statement& statement) {
    const QString name = statement.Word();
    const QPoint centre = origin_ + Pair(statement);
    const int size = statement.Number();
    canvas().Icon(name, centre, size, Colour(statement));
  }

  void Art(Statement& statement) {
    const QString file = statement.Word();
    canvas().Art(file, Rect(statement));
  }

  // Draws one cell for each colour, side by side. With size 20 20 from x 10, the cells begin at 10
  // and 30, and the inset of 1 leaves boxes 18 wide with a gap of 2.
  void Swatches(Statement& statement) {
    const QPoint corner = origin_ + Pair(statement);
    const QPoint size = Pair(statement);
    for (QRect cell(corner, QSize(size.x(), size.y())); statement.HasMore();
         cell.translate(size.x(), 0)) {
      canvas().Box(cell.adjusted(1, 1, -1, -1), Colour(statement), 2);
    }
  }

  // The rest of the line is the statement to repeat. With count 3 and step 10 0 it runs at offsets
  // 0, 10 and 20, and then the 30 is taken off the origin again.
  void Repeat(Statement& statement) {
    const int count = statement.Number();
    const QPoint step = Pair(statement);
    for (int i = 0; i < count; ++i, origin_ += step) Run(statement);
    origin_ -= step * count;
  }

  void BeginBlock(Statement& statement) { open_block_ = &blocks_[statement.Word()]; }

  void UseBlock(Statement& statement) {
    const std::vector<Statement>& block = LookUp(blocks_, statement);
    const QPoint offset = Pair(statement);
    origin_ += offset;
    for (const Statement& line : block) Run(line);
    origin_ -= offset;
  }

  void NameLook(Statement& statement) {
    static const std::map<QString, ButtonShape> kShapes = {
        {"plate", ButtonShape::Plate},     {"tile", ButtonShape::Tile},
        {"diagram", ButtonShape::Diagram}, {"tab", ButtonShape::Tab},
        {"radio", ButtonShape::Radio},     {"switch", ButtonShape::Switch}};
    ButtonLook& look = looks_[statement.Word()];
    look.shape = LookUp(kShapes, statement);
    look.text_size = statement.Number();
    for (ButtonLook::Colors& colors : look.colors) colors = {Colour(statement), Colour(statement)};
  }

  void BeginLayout(Statement& statement) { layout_id_ = statement.Number(); }

  // Each state gets the next free bitmap id, starting at 20000 for the first button, and the
  // state's value is its index in bitmaps.
  void Button(Statement& statement) {
    LayoutButton button;
    button.id = statement.Number();
    const ButtonFace face = Face(statement);
    button.rect = face.rect;
    button.is_toggle = face.look.shape == ButtonShape::Switch;
    button.tip = statement.Word().toStdString();
    for (const ButtonState state : kButtonStates) {
      button.bitmaps[static_cast<int>(state)] = next_layout_bitmap_;
      AddFace(next_layout_bitmap_++, face, state);
    }
    resources_.layouts[layout_id_].push_back(button);
  }

  void Faces(Statement& statement) {
    QStringList ids;
    while (ids.size() < std::ssize(kButtonStates)) ids.append(statement.Word());
    const ButtonFace face = Face(statement);
    for (const ButtonState state : kButtonStates) {
      const QString& id = ids[static_cast<int>(state)];
      // A state marked under is drawn on the picture itself, so the states after it have it in
      // their background. A word that is no number becomes 0, whose face AddBitmap does not keep.
      if (id == "under") {
        DrawButton(canvas(), face, state);
      } else {
        AddFace(id.toInt(), face, state);
      }
    }
  }

  QString folder_;
  SkinResources resources_;
  std::map<QString, QColor> colours_{{"none", Qt::transparent}};
  std::map<QString, ButtonLook> looks_;
  std::map<QString, std::vector<Statement>> blocks_;
  std::vector<Statement>* open_block_ = nullptr;
  std::optional<Canvas> canvas_;
  QPoint origin_;
  int picture_id_ = 0;
  int layout_id_ = 0;
  int next_layout_bitmap_ = kFirstLayoutBitmap;
};

}  // namespace

// The files are read in order of name by the same interpreter, so names, and even the picture in
// progress, carry over from one file to the next.
SkinResources DrawSkin(const QString& artwork_folder) {
  Interpreter interpreter(artwork_folder);
  for (const QString& name : QDir(artwork_folder).entryList({"*.skin"}, QDir::Files, QDir::Name)) {
    for (const Statement& statement : ReadStatements(artwork_folder + "/" + name)) {
      interpreter.Read(statement);
    }
  }
  return interpreter.Finish();
}

}  // namespace companions
