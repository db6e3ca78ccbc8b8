/*
 * Maps StringId values to fixed texts, and reads and writes registry values whose names are among
 * those texts. Both registry helpers look the name up through LoadString first, then hand it to
 * the os functions.
 */
#include "editor/protocol/string_table.h"

#include <utility>

namespace editor {
namespace {

using enum StringId;

// Message 4 becomes id 1004. Codes 9 to 11 would land on the Associated ids 1009 to 1011, so they
// cannot serve as messages.
constexpr StringId MessageText(int code) { return StringId{static_cast<int>(MessageBase) + code}; }

// Other programs know the drag formats by these exact names, misspellings included.
constexpr std::pair<StringId, std::string_view> kStrings[] = {
    {MovieFormat, "QuelVendaroMovieForamt"},
    {TitlePictureFormat, "QuelVendaroTitolForamt"},
    {TvRecordingFormat, "QuelVendaroTelvaraFormat"},
    {EffectFormat, "QuelVendaroEffectFormat"},
    {StoryListFormat, "QuelVendaroStoryListFormat"},
    {InstanceName, "Quelmar Vendaro Programming by Orlindo"},
    {SettingsKey, "Software\\QUELMAR\\QUELDV"},
    {AlbumRootValue, "ZANDIR PATH"},
    {LastAlbumValue, "LastAlbum"},
    {AssociatedExtension, ".vds"},
    {AssociatedClass, "QuelVendaro"},
    {AssociatedIconKey, "QuelVendaro\\DefaultIcon"},
    {MessageText(1), "ファイルの登録は30件までです"},
    {MessageText(2), "ファイルの書きこみに失敗しました"},
    {MessageText(3), "ファイルの読み込みに失敗しました"},
    {MessageText(4), "メモリがたりません"},
    {MessageText(8), "このフォルダにはアクセス禁止フォルダです。"},
    {MessageText(12),
     "他のアプリケーションが起動されます。正常に動作\n"
     "しない可能性があります。［はい］：処理中止　\n"
     "［いいえ］：処理続行　を選択してください。"},
    {MessageText(13),
     "ファイルの書き込みに失敗しました。\nもしくは選ばれた圧縮がサポートできません。"},
    {MessageText(14), "ファイル作成中にエラーが発生しました。"},
    {MessageText(15), "ここまでの結果を削除しますか？"},
    {MessageText(16), "指定されたファイルは登録されています。\nもう一度指定してください。"},
    {MessageText(17), "変更点が保存されていません。\nこのまま処理を実行しますか？"},
};

}  // namespace

std::string LoadString(StringId id) {
  // The search is linear and the first match wins, so a second entry with the same id would never
  // be reached.
  for (const auto& [known_id, text] : kStrings) {
    if (known_id == id) return std::string(text);
  }
  return {};
}

// An id that is not in the table reaches the os call as an empty name, so a new value name needs
// its table entry first.
void ReadRegString(std::string& value, const os::RegKey& key, StringId name) {
  os::ReadRegStringByName(value, key, LoadString(name));
}

void WriteRegString(std::string_view value, const os::RegKey& key, StringId name) {
  os::WriteRegStringByName(value, key, LoadString(name));
}

}  // namespace editor
