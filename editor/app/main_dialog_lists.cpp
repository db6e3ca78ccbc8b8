// The main dialog's left panel: its four lists, and the albums behind two of them.

#include <algorithm>

#include "companions/album_store/album_store.h"
#include "companions/album_store/thumbnails.h"
#include "editor/app/main_dialog.h"
#include "editor/lists/album_list.h"
#include "editor/lists/album_name_list.h"
#include "editor/lists/effect_palette.h"
#include "editor/protocol/string_table.h"
#include "platform/os/file.h"
#include "platform/os/module.h"
#include "platform/os/text.h"

namespace editor {
namespace {

using companions::AlbumStore;

// The four lists share one id and one rectangle, which works because ShowList makes at most one of
// them visible.
constexpr int kListId = 101;
constexpr char kTitlePictureFolder[] = "/ｶｽﾀﾑﾃﾝﾌﾟﾚｰﾄ/Title";

os::RegKey SettingsKey() {
  return os::RegKey::Create(os::RegRoot::LocalMachine, LoadString(StringId::SettingsKey));
}

// An index outside the list, such as -1 for no selection, gives an empty text, so callers need not
// check first.
std::string TextAt(const std::vector<std::string>& texts, int index) {
  return index >= 0 && index < std::ssize(texts) ? texts[index] : "";
}

// Case only decides between keys that differ in nothing else. An unknown key gives the first album.
int IndexOfKey(const std::vector<std::string>& keys, const std::string& key) {
  // With the keys "ab" and "AB", looking for "AB" gives 1 by the exact search, while "Ab" gives 0
  // by the search without case. The result is also 0 for an empty list, so it is not proof that an
  // album exists.
  auto found = std::ranges::find(keys, key);
  if (found == keys.end()) found = std::ranges::find(keys, os::ToLower(key), os::ToLower);
  return found == keys.end() ? 0 : static_cast<int>(found - keys.begin());
}

}  // namespace

// The order matters: the album root must be read before the store is opened for the names, and an
// album must be selected before its contents are loaded. ShowList comes last and then finds the
// right album already loaded.
void CMainEditDlg::CreateLists() {
  album_names_ = ui::CreateChild<CImageTextListWnd>(this, layout_.lists, kListId);
  album_contents_ = ui::CreateChild<CMpegAlbumWnd>(this, layout_.lists, kListId);
  title_pictures_ = ui::CreateChild<CMpegChromakeyWnd>(this, layout_.lists, kListId);
  effects_ = ui::CreateChild<CEffectMgrWnd>(this, layout_.lists, kListId);

  std::string last_album;
  ReadRegString(album_root_, SettingsKey(), StringId::AlbumRootValue);
  ReadRegString(last_album, SettingsKey(), StringId::LastAlbumValue);
  FillAlbumNames(last_album);
  LoadSelectedAlbum();
  title_pictures_->LoadFolder(os::GetModuleDir() + kTitlePictureFolder);
  ShowList(kVideoAlbumButton);
}

// Names and keys are filled in step, so one index serves for both. A store that cannot be opened
// leaves both lists empty.
void CMainEditDlg::FillAlbumNames(const std::string& key_to_select) {
  const std::optional<AlbumStore> store = AlbumStore::Open(album_root_);
  std::vector<std::string> names;
  album_keys_.clear();
  for (int album = 0; store && album < store->AlbumCount(); ++album) {
    names.push_back(*store->AlbumName(album));
    album_keys_.push_back(*store->AlbumKey(album));
  }
  album_names_->SetItems(std::move(names));
  album_names_->SetSelection(IndexOfKey(album_keys_, key_to_select));
}

// The store numbers its albums anew when the user has added or removed one meanwhile.
int CMainEditDlg::FindSelectedAlbum() {
  // TextAt returns a copy, which matters here: FillAlbumNames clears album_keys_ before it looks
  // for the key. The selection thus follows the album's key, even if its number has changed.
  FillAlbumNames(TextAt(album_keys_, album_names_->GetSelection()));
  return album_names_->GetSelection();
}

void CMainEditDlg::ShowList(int button) {
  CheckDlgButtonRange(*this, kVideoAlbumButton, kAlbumNamesButton, button);
  // The user may have picked another name since the contents were loaded, and album_index_ still
  // tells which album those came from. Without a new pick, nothing is reloaded.
  if (button == kVideoAlbumButton && album_names_->GetSelection() != album_index_) {
    LoadSelectedAlbum();
  }
  album_contents_->setVisible(button == kVideoAlbumButton);
  title_pictures_->setVisible(button == kTitlePicturesButton);
  effects_->setVisible(button == kEffectsButton);
  album_names_->setVisible(button == kAlbumNamesButton);
}

void CMainEditDlg::LoadSelectedAlbum() {
  album_index_ = FindSelectedAlbum();
  album_contents_->FillFromAlbum(album_root_, album_index_);
  SetCaption(TextAt(album_names_->GetItems(), album_index_));
}

void CMainEditDlg::SaveLastAlbum() const {
  // The key is stored, not the index, because the index can mean another album by the next start.
  WriteRegString(TextAt(album_keys_, album_index_), SettingsKey(), StringId::LastAlbumValue);
}

// False only for a movie that cannot be read; one that merely finds no album is sound.
bool CMainEditDlg::RegisterFileInAlbum(const std::string& path) {
  std::optional<AlbumStore> store = AlbumStore::Open(album_root_);
  if (!store || !os::FileExists(path)) return true;
  const os::PackedDib thumbnail = companions::MakeThumbnail(path);
  if (thumbnail.empty()) return false;
  // The album is looked up again just before the file is added, so that the number fits the store
  // as it is now. LoadSelectedAlbum then shows the new entry.
  store->AddFile(FindSelectedAlbum(), path, thumbnail);
  LoadSelectedAlbum();
  return true;
}

}  // namespace editor
