// The main dialog's left panel: its four lists, and the albums behind two of them.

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

constexpr int kListId = 101;
constexpr char kTitlePictureFolder[] = "/ｶｽﾀﾑﾃﾝﾌﾟﾚｰﾄ/Title";

os::RegKey SettingsKey() {
  return os::RegKey::Create(os::RegRoot::LocalMachine, LoadString(StringId::SettingsKey));
}

}  // namespace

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

void CMainEditDlg::FillAlbumNames(const std::string& last_album) {
  const std::optional<AlbumStore> store = AlbumStore::Open(album_root_);
  if (!store) return;
  std::vector<std::string> names;
  std::optional<int> last;
  for (int album = 0; album < store->AlbumCount(); ++album) {
    names.push_back(*store->AlbumName(album));
    if (!last && os::EqualsIgnoringCase(*store->AlbumKey(album), last_album)) last = album;
  }
  album_names_->SetItems(std::move(names));
  album_names_->SetSelection(last.value_or(0));
}

void CMainEditDlg::ShowList(int button) {
  CheckDlgButtonRange(*this, kVideoAlbumButton, kAlbumNamesButton, button);
  if (button == kVideoAlbumButton && album_names_->GetSelection() != album_index_) {
    LoadSelectedAlbum();
  }
  album_contents_->setVisible(button == kVideoAlbumButton);
  title_pictures_->setVisible(button == kTitlePicturesButton);
  effects_->setVisible(button == kEffectsButton);
  album_names_->setVisible(button == kAlbumNamesButton);
}

void CMainEditDlg::LoadSelectedAlbum() {
  album_index_ = album_names_->GetSelection();
  album_contents_->FillFromAlbum(album_root_, album_index_);
  const bool named = album_index_ >= 0 && album_index_ < album_names_->GetCount();
  SetCaption(named ? album_names_->GetItems()[album_index_] : "");
}

void CMainEditDlg::SaveLastAlbum() const {
  const std::optional<AlbumStore> store = AlbumStore::Open(album_root_);
  const std::string key = store ? store->AlbumKey(album_index_).value_or("") : "";
  WriteRegString(key, SettingsKey(), StringId::LastAlbumValue);
}

// False only for a movie that cannot be read; one that merely finds no album is sound.
bool CMainEditDlg::RegisterFileInAlbum(const std::string& path) {
  std::optional<AlbumStore> store = AlbumStore::Open(album_root_);
  if (album_names_->GetSelection() < 0 || !store || !os::FileExists(path)) return true;
  const os::PackedDib thumbnail = companions::MakeThumbnail(path);
  if (thumbnail.empty()) return false;
  store->AddFile(album_names_->GetSelection(), path, thumbnail);
  LoadSelectedAlbum();
  return true;
}

}  // namespace editor
