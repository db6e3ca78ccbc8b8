/*
 * Ties the editor's panels to the story in one dialog. Construction only picks the layout;
 * OnInitDialog then loads the buttons and creates the panels, so the panel pointers are null until
 * it has run. Button presses arrive in OnSkinButton and messages in WindowProc. Leaving goes
 * through MayLoseChanges and then either straight to Quit or through the start of a sibling
 * program, and the destructor saves the album.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/app/main_layout.h"
#include "editor/protocol/drag_data.h"
#include "editor/protocol/records.h"
#include "editor/protocol/story_item_ref.h"
#include "editor/skin/skin_dialog.h"
#include "engine/story/story_project.h"

namespace editor {

class CEffectMgrWnd;
class CImageTextListWnd;
class CMpegAlbumWnd;
class CMpegChromakeyWnd;
class CPreviewPanelDlg;
class CStoryBoardWnd;
class CTrimPanelWnd;

// The editing window. It owns the story and the panels, answers the panels' questions and applies
// their edits (editor/protocol/messages.h). Its parent has the size of the screen, which chooses
// the layout, and is posted ui::WM_QUIT when the editor is to end.
class CMainEditDlg : public CSkinDialog {
 public:
  // Ids 1001 to 1004 are also passed as a range when the editor's button is marked, so they must
  // stay together with no unrelated button among them. The backdrop sends kQuitButton when the
  // desktop asks it to close.
  static constexpr int kCaptureButton = 1001;
  static constexpr int kArrangeAlbumsButton = 1002;
  static constexpr int kEditorButton = 1003;
  static constexpr int kDiscButton = 1004;
  static constexpr int kMinimiseButton = 1005;
  static constexpr int kHelpButton = 1006;
  static constexpr int kToolTipsButton = 1007;
  static constexpr int kQuitButton = 1008;
  static constexpr int kTapeButton = 1009;
  // This id and the next three are also what ShowList takes to choose a list.
  static constexpr int kVideoAlbumButton = 1011;
  static constexpr int kTitlePicturesButton = 1012;
  static constexpr int kEffectsButton = 1013;
  static constexpr int kAlbumNamesButton = 1014;

  explicit CMainEditDlg(QWidget* parent);
  ~CMainEditDlg() override;

  // Opening a project replaces the story.
  const engine::CStoryProject& story() const { return *story_; }
  const std::string& caption() const { return caption_; }

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnSkinButton(int id) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  using Time = media::Time;
  using Track = engine::Track;

  // main_dialog.cpp
  void SetCaption(const std::string& text);
  void EditToolTipOption();
  // It only asks and discards nothing; the caller must stop on false.
  bool MayLoseChanges() const;
  void SwitchToSibling(const std::string& name, const std::vector<std::string>& arguments = {});
  // Quits the editor once the program has started. SwitchToSibling asks about changes and saves
  // the album first, so a direct call skips both.
  void LaunchSibling(const std::string& program, const std::string& event_name,
                     const std::vector<std::string>& arguments);
  void Quit();

  // main_dialog_lists.cpp
  void CreateLists();
  void FillAlbumNames(const std::string& key_to_select);
  int FindSelectedAlbum();
  void ShowList(int button);
  void OnShowVideoAlbum() { ShowList(kVideoAlbumButton); }
  void LoadSelectedAlbum();
  // Called at destruction and also before a sibling starts, so it can run twice in one session.
  void SaveLastAlbum() const;
  bool RegisterFileInAlbum(const std::string& path);

  // main_dialog_messages.cpp
  std::optional<LRESULT> AnswerQuery(int message, WPARAM wparam, LPARAM lparam) const;
  void FillClipInfo(int clip, StoryItemInfo& info) const;

  // main_dialog_selection.cpp
  StoryItemRef Selection() const;
  std::optional<StoryItemRef> FindItem(StoryItemRef ref) const;
  engine::TrackItemInfo InfoOf(StoryItemRef item) const;
  void SelectStoryItem(StoryItemRef item);
  void SelectNothing() { SelectStoryItem({}); }
  void Refresh();
  void ShowMarks(const engine::TrackItemInfo& info);
  // The time is passed by reference, so the caller sees a change made to it.
  void OnStorySeek(Time& time);
  void OnPreviewPosition(Time position);
  void OnPreviewPause();
  void OnPreviewMarkMode(bool between_marks);
  void OnPreviewSeekMs(int64_t milliseconds);
  void OnStoryboardRefreshRequest() { Refresh(); }
  void OnStoryboardResetRequest();
  void OnStoryViewMode(bool timeline);
  Time PreviewedStoryTime() const;

  // main_dialog_edits.cpp
  std::optional<int> InsertFile(const std::string& path, StoryItemRef position);
  void OnStoryInsertClip(StoryItemRef position, const DragItemBlock& block);
  void OnStoryInsertTv(int column, const DragItemBlock& block);
  void OnStorySetPicture(int clip, const std::string& path);
  void OnStorySetTransition(int clip, const TransitionDropRecord& transition);
  void OnStoryMoveItem(int target, int clip);
  void OnStoryDeleteItem(StoryItemRef ref);
  void OnStorySetLevel(StoryItemRef ref, int level);
  void OnStorySetMarks(const ItemMarksRecord& marks);
  void OnStoryMarkFromPreview(bool in_mark);
  void OnStoryChanged();

  // main_dialog_settings.cpp
  void OnStoryEditPicture(int clip);
  void OnStoryEditTransition(int clip);
  void OnStoryEditItem(StoryItemRef ref);
  void OnStoryEditTitleItem(int title);

  // main_dialog_files.cpp
  void OnMovieOutput();
  void OnStoryPreview();
  void OnProjectOpen();
  void OnProjectSave();
  bool IsReadyToRender();
  // `file_left` as CStoryProject::Output gives it.
  engine::OutputResult Render(const engine::OutputSettings& settings,
                              std::optional<os::FileStatus>* file_left = nullptr);
  bool KeepMovie(const std::string& path);

  // Held by pointer so that the whole story can be swapped; the old one is destroyed then, and
  // references to it become invalid.
  std::unique_ptr<engine::CStoryProject> story_ = std::make_unique<engine::CStoryProject>();
  // Refers to one of the two layout constants, not to a copy, and stays the same after
  // construction.
  const MainLayout& layout_;
  CImageTextListWnd* album_names_ = nullptr;
  CMpegAlbumWnd* album_contents_ = nullptr;
  CMpegChromakeyWnd* title_pictures_ = nullptr;
  CEffectMgrWnd* effects_ = nullptr;
  // The panels are created with this dialog as their parent, and these plain pointers do not own
  // them.
  CPreviewPanelDlg* preview_ = nullptr;
  CStoryBoardWnd* storyboard_ = nullptr;
  CTrimPanelWnd* trim_panel_ = nullptr;
  int album_index_ = 0;
  std::string album_root_;
  std::vector<std::string> album_keys_;  // One for each of the names.
  // Set it through SetCaption, which also has the caption redrawn.
  std::string caption_;
  // Keeps its value when the option dialog is cancelled.
  bool tool_tips_on_ = true;
};

}  // namespace editor
