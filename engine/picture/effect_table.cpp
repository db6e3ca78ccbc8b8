/*
 * Holds the fixed list of picture transitions and looks them up by position or by code. A position
 * runs from 0 to the count less one and is not checked, so a result of FindEffectIndex must be
 * tested for -1 before it goes into the other functions.
 */
#include "engine/picture/effect_table.h"

#include <array>

namespace engine {
namespace {

struct Effect {
  // The low 16 bits give the family, the bits from 16 up the variant within it, and the top bit
  // the reverse direction: 0x80010007 is family 7, variant 1, reversed. The top bit is why the
  // type is unsigned.
  uint32_t code;
  // Shown text; where there is a direction, it stands on a second line.
  const char* name;
  // Ends in _F for the forward direction and in _R for the reverse.
  const char* preview_file;
};

// The order fixes the index of each effect, so inserting a row shifts those after it. The first
// two effects have no reverse; each of the other forward rows has its reverse 22 places further
// on, as 0x3 at index 2 and 0x80000003 at index 24.
constexpr auto EffectCodeTable = std::to_array<Effect>({
    {0x1, "クロスフェード", "Fade_F.dat"},
    {0x2, "ピクセレート", "Quellate_F.dat"},
    {0x3, "ワイプ\n　　（左→右）", "Wipe(Vertical)_F.dat"},
    {0x10003, "ワイプ\n　　(上→下）", "Wipe(Horizontal)_F.dat"},
    {0x4, "開き戸\n　　（内→外）", "Barn_F.dat"},
    {0x5, "ブラインド\n　　(上→下）", "Blinds_F.dat"},
    {0x6, "割り込み\n　　（左上→右下）", "Inset_F.dat"},
    {0x7, "ワイプ（ひし形）\n　　（中→外）", "Iris(Diamond)_F.dat"},
    {0x10007, "ワイプ（円形）\n　　（中→外）", "Iris(Circle)_F.dat"},
    {0x20007, "ワイプ（斜十字）\n　　（中→外）", "Iris(Cross)_F.dat"},
    {0x30007, "ワイプ（十字）\n　　（中→外）", "Iris(Plus)_F.dat"},
    {0x40007, "ワイプ（正方形）\n　　（中→外）", "Iris(Square)_F.dat"},
    {0x50007, "ワイプ（星形）\n　　（中→外）", "Iris(Star)_F.dat"},
    {0x8, "ワイプ（クロック）\n　　（時計まわり）", "RadialWipe(Clock)_F.dat"},
    {0x10008, "ワイプ（くさび形）\n　　(上→下）", "RadialWipe(wedge)_F.dat"},
    {0x20008, "ワイプ（スイング）\n　　（時計まわり）", "RadialWipe(Radial)_F.dat"},
    {0x9, "スライド\n　　（右→左）", "Slide(Hide)_F.dat"},
    {0x10009, "押し出し\n　　（右→左）", "Slide(Push)_F.dat"},
    {0x20009, "スワップ\n　　（右まわり）", "Slide(Swap)_F.dat"},
    {0xA, "らせん\n　　（外→中）", "Spiral_F.dat"},
    {0xB, "スイングアウト\n　　（左→右）", "Stretch(Hide)_F.dat"},
    {0x1000B, "クロスストレッチ\n　　（左→右）", "Stretch(Push)_F.dat"},
    {0xC, "ワイプ（放射状）\n　　（時計まわり）", "Whell_F.dat"},
    {0xD, "ワイプ（ジグザグ）\n　　(上→下）", "Zigzag_F.dat"},
    {0x80000003, "ワイプ\n　　（右→左）", "Wipe(Vertical)_R.dat"},
    {0x80010003, "ワイプ\n　　(下→上）", "Wipe(Horizontal)_R.dat"},
    {0x80000004, "開き戸\n　　（外→内）", "Barn_R.dat"},
    {0x80000005, "ブラインド\n　　(下→上）", "Blinds_R.dat"},
    {0x80000006, "割り込み\n　　（右下→左上）", "Inset_R.dat"},
    {0x80000007, "ワイプ（ひし形）\n　　（外→中）", "Iris(Diamond)_R.dat"},
    {0x80010007, "ワイプ（円形）\n　　（外→中）", "Iris(Circle)_R.dat"},
    {0x80020007, "ワイプ（斜十字）\n　　（外→中）", "Iris(Cross)_R.dat"},
    {0x80030007, "ワイプ（十字）\n　　（外→中）", "Iris(Plus)_R.dat"},
    {0x80040007, "ワイプ（正方形）\n　　（外→中）", "Iris(Square)_R.dat"},
    {0x80050007, "ワイプ（星形）\n　　（外→中）", "Iris(Star)_R.dat"},
    {0x80000008, "ワイプ（クロック）\n　　（反時計まわり）", "RadialWipe(Clock)_R.dat"},
    {0x80010008, "ワイプ（くさび形）\n　　(下→上）", "RadialWipe(wedge)_R.dat"},
    {0x80020008, "ワイプ（スイング）\n　　（反時計まわり）", "RadialWipe(Radial)_R.dat"},
    {0x80000009, "スライド\n　　（左→右）", "Slide(Hide)_R.dat"},
    {0x80010009, "押し出し\n　　（左→右）", "Slide(Push)_R.dat"},
    {0x80020009, "スワップ\n　　（左まわり）", "Slide(Swap)_R.dat"},
    {0x8000000A, "らせん\n　　（中→外）", "Spiral_R.dat"},
    {0x8000000B, "スイングアウト\n　　（右→左）", "Stretch(Hide)_R.dat"},
    {0x8001000B, "クロスストレッチ\n　　（右→左）", "Stretch(Push)_R.dat"},
    {0x8000000C, "ワイプ（放射状）\n　　（反時計まわり）", "Whell_R.dat"},
    {0x8000000D, "ワイプ（ジグザグ）\n　　(下→上）", "Zigzag_R.dat"},
});

}  // namespace

int GetEffectCount() { return EffectCodeTable.size(); }

uint32_t GetEffectCode(int index) { return EffectCodeTable[index].code; }

std::string LoadEffectName(int index) { return EffectCodeTable[index].name; }

std::string GetEffectPreviewFile(int index) { return EffectCodeTable[index].preview_file; }

// Searches from the last row down, so an unknown code runs the index to -1, which is the answer
// for not found. Codes are unique in the table; if one were repeated, the later row would win. For
// example, 0x1 gives 0 and 0x8000000D gives 45.
int FindEffectIndex(uint32_t code) {
  int index = GetEffectCount() - 1;
  while (index >= 0 && GetEffectCode(index) != code) --index;
  return index;
}

}  // namespace engine
