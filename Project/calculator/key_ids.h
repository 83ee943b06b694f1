#pragma once
// The picture keys' ids: the value KeyEffectId holds while the key is lit. No key has
// 0 or a negative id; -1, -2 and -10 are the values that force a full refresh.
namespace key_ids {

// memory register selectors and memory operations
constexpr int picM1 = 11, picM2 = 12, picM3 = 13, picM4 = 14;
constexpr int picMemoPlus = 15, picMemoMinus = 16, picMemoUm = 17, picMemoDel = 18, picMemoMC = 19;
constexpr int picMemoMR = 101;
// tape tools
constexpr int PicRep = 201, ClearList = 202;
// window keys
constexpr int picExit = 300, picMinim = 301;
// keypad: digits 700 to 709, then point, equals, operators, clear, percent, backspace
constexpr int k0 = 700, Kzap = 710, krav = 711, kplus = 712, kmin = 713, kum = 714, kdel = 715;
constexpr int kc = 716, kce = 717, Kpr = 718, Kud = 719;
// function and tool keys
constexpr int PicPlusMin = 720, K1x = 721, Kx2 = 722, Ksqr = 723;
constexpr int picUndo = 724, picRedo = 725, PicTop = 726, PicCl = 727, PicCash = 728, PicKzn = 729;

// Values no key has: stored in KeyEffectId to make offAllPicturesEffect rest every key.
constexpr int RefreshAfterStart = -10;
constexpr int RefreshAfterSkinChooser = -2;
constexpr int RefreshAfterKeySleep = -1;

} // namespace key_ids
